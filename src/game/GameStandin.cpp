/*
 * Cuts data texts into trimmed pieces and pulls the quoted texts out of a script. The translating
 * split hands its translated text to the plain split, so both follow the same separator rules. The
 * only shared state is the set of dice-stacking flags behind state().
 */
#include "game/GameStandin.h"

#include "game/Cells.h"
#include "game/MyLocale.h"
#include "lumenkit/S.h"

GameStandin::State& GameStandin::state() {
    static State s;
    return s;
}

std::vector<std::string> GameStandin::splitandtrim(std::string_view text,
                                                   std::string_view separator) {
    // The empty separator is tested first, because find would report it at position 0 and the text
    // would go on to the split.
    if (separator.empty() || text.find(separator) == std::string_view::npos)
        return {lumenkit::S::trimspaces(text)};
    std::vector<std::string> out = Cells::split(text, separator);
    for (std::string& piece : out) piece = lumenkit::S::trimspaces(piece);
    return out;
}

std::vector<std::string> GameStandin::splittrimandtranslate(std::string_view text,
                                                            std::string_view separator) {
    return splitandtrim(MyLocale::translate(lumenkit::S::trimspaces(text)), separator);
}

std::vector<std::string> GameStandin::getstringsfromscript(std::string_view script) {
    std::vector<std::string> out;
    std::size_t open = script.find('"');
    while (open != std::string_view::npos) {
        std::size_t close = script.find('"', open + 1);
        if (close == std::string_view::npos) {
            out.emplace_back(script.substr(open + 1));
            break;
        }
        out.emplace_back(script.substr(open + 1, close - open - 1));
        // The search resumes behind the closing quote, so for say("a", "b") the pieces are a and b
        // and the comma between them is skipped.
        open = script.find('"', close + 1);
    }
    return out;
}
