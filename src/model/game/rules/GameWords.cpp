/*
 * Chooses what fighters say before and after a fight and which enemies get last words. First words
 * and finale lines are read from the encounters table, last words from the fighter's own fields.
 * How often a fighter has been heard, kept as lastwordprogress on its template, selects the line,
 * and chatstyle decides what follows once the lines run out. This code only reads that progress,
 * so it has to be advanced elsewhere.
 */
#include <cstdlib>

#include "elements/dungeon/DungeonRun.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "lumenkit/Data.h"
#include "lumenkit/Random.h"

namespace {

using Table = lumenkit::Data::Table<std::string>;

Table encounters() { return lumenkit::Data::load2dcsv("cutscenes/specialenemyencounters"); }

// The table is indexed by column first, then row; a cell outside it reads as empty, so short
// columns need no test by the callers.
std::string cell(const Table& t, std::size_t column, std::size_t row) {
    return column < t.size() && row < t[column].size() ? t[column][row] : "";
}

// Cells cannot hold commas or double quotes.
std::string unescape(const std::string& text) {
    return Cells::replaceall(Cells::replaceall(text, "[;]", ","), "~", "\"");
}

// Text that does not start with a number gives 0 instead of an error.
std::int32_t number(const std::string& text) { return std::atoi(text.c_str()); }

// The loop of a chat style: word_START_..._END.
std::pair<std::int32_t, std::int32_t> loop(const std::string& style) {
    // The style "loop_1_3" gives 1 and 3; with a single number, as in "loop_2", both ends are 2.
    const auto first = style.find('_');
    if (first == std::string::npos) return {0, 0};
    const auto next = style.find('_', first + 1);
    return {number(style.substr(first + 1, next - first - 1)),
            number(style.substr(style.rfind('_') + 1))};
}

} // namespace

void Game::choosefirstwords(const std::shared_ptr<elements::Fighter>& f) {
    if (!f || !f->fightertemplate || !f->fightertemplate->boss) return;
    const std::int32_t progress = f->fightertemplate->lastwordprogress;
    const Table t = encounters();
    std::vector<std::string> lines;
    const std::size_t rows = t.empty() ? 0 : t[0].size();
    // Starts at 1 because row 0 is not treated as a line.
    for (std::size_t row = 1; row < rows; ++row)
        if (cell(t, 0, row) == f->name) lines.push_back(unescape(cell(t, 2, row)));
    if (static_cast<std::int32_t>(lines.size()) > progress) {
        f->firstwords = lines[static_cast<std::size_t>(progress)];
        return;
    }
    const auto [start, end] = loop(f->fightertemplate->chatstyle);
    std::int32_t index = 0;
    for (std::int32_t i = 0; i < progress; ++i) index = index + 1 <= end ? index + 1 : start;
    // The loop bounds come from the style and not from the number of lines, so the index is tested
    // before use.
    f->firstwords = index >= 0 && index < static_cast<std::int32_t>(lines.size())
                        ? lines[static_cast<std::size_t>(index)]
                        : "";
}

// Stores the name of the field, not the words themselves. It is cleared first, so a fighter
// without last words does not inherit the previous choice.
void Game::chooselastwords(const std::shared_ptr<elements::Fighter>& f) {
    std::string& chosen = state().selectedlastwords;
    chosen.clear();
    if (!f) return;
    if (f->alwaysspeaklastwords) {
        chosen = "lastwords1";
        return;
    }
    std::vector<std::string> options;
    for (auto [field, text] : {std::pair{"lastwords1", &f->lastwords1},
                               {"lastwords2", &f->lastwords2},
                               {"lastwords3", &f->lastwords3}})
        if (!text->empty()) options.emplace_back(field);
    // Once the endgame is unlocked, progress and style no longer matter: the endgame words win,
    // else the last filled field.
    if (ProgressTracking::isunlocked("endgame")) {
        if (!f->lastwords_endgame.empty())
            chosen = "lastwords_endgame";
        else if (!options.empty())
            chosen = options.back();
        return;
    }
    if (options.empty()) return;
    const std::int32_t progress = f->fightertemplate ? f->fightertemplate->lastwordprogress : 0;
    const auto n = static_cast<std::int32_t>(options.size());
    const std::string style = f->fightertemplate ? f->fightertemplate->chatstyle : "looping";
    // With two options and progress 5, "looping" takes 5 % 2 = 1, the second; "sequential" stays
    // on the last, and another style picks at random.
    if (n > progress)
        chosen = options[static_cast<std::size_t>(progress)];
    else if (style == "looping")
        chosen = options[static_cast<std::size_t>(progress % n)];
    else if (style == "sequential")
        chosen = options.back();
    else
        chosen = *lumenkit::Random::pick(options);
}

// A line of -1 accepts the speaker's first finale row whatever its number; no match gives an empty
// string.
std::string Game::getfinalewords(const std::string& speaker, std::int32_t line) {
    const Table t = encounters();
    const std::size_t rows = t.empty() ? 0 : t[0].size();
    for (std::size_t row = 1; row < rows; ++row)
        if (cell(t, 0, row) == speaker + "_finale" &&
            (line == -1 || number(cell(t, 1, row)) == line))
            return unescape(cell(t, 2, row));
    return "";
}

bool Game::haslastwords(const std::string& name) {
    auto t = Gamedata::getfightertemplate(name);
    return t && !t->lastwords1.empty();
}

bool Game::hasendlastwords(const std::string& name) {
    auto t = Gamedata::getfightertemplate(name);
    return t && !t->lastwords_endgame.empty();
}

std::vector<std::string> Game::getlastwordsenemies() {
    if (Rules::state().monstermode) return {};
    const bool endgame = ProgressTracking::isunlocked("endgame");
    std::vector<std::string> candidates;
    for (const auto& floor : elements::DungeonRun::state().floor)
        for (const auto& node : floor->nodes) {
            if (node->type != elements::DungeonBlockType::ENEMY || !node->enemytemplate) continue;
            const std::string& name = node->enemytemplate->name;
            // Enemies marked to always speak are left out, and the endgame decides which words an
            // enemy must have to qualify.
            if (!node->enemytemplate->alwayssaylastwords &&
                (endgame ? hasendlastwords(name) : haslastwords(name)))
                candidates.push_back(name);
        }
    if (candidates.empty()) return {};
    lumenkit::Random::shuffle(candidates);
    // After the shuffle the last two entries serve as the random pick; a single candidate is
    // returned alone.
    std::vector<std::string> out{candidates.back()};
    if (candidates.size() > 1) out.push_back(candidates[candidates.size() - 2]);
    return out;
}
