#include "displayobjects/cards/RulesText.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "starling/text/TextLocale.h"

namespace displayobjects {

namespace {

using elements::DiceSlotType;

// What an empty card's value tag composes to: a die of no value yet.
const char* const EMPTYDIE = "[d6]";
constexpr std::size_t EMPTYDIELENGTH = 4;
// A space the line is never broken at, narrow in every face: between two symbols.
const char* const SYMBOLGAP = "\xC2\xA0";

bool between(DiceSlotType t, DiceSlotType first, DiceSlotType last) {
    return static_cast<int>(t) >= static_cast<int>(first) &&
           static_cast<int>(t) <= static_cast<int>(last);
}

// A slot a rolled die is put on, whose value the card adds.
bool takesadie(DiceSlotType t) {
    return t == DiceSlotType::NORMAL || t == DiceSlotType::EVEN || t == DiceSlotType::ODD ||
           between(t, DiceSlotType::REQUIRE1, DiceSlotType::MIN5) ||
           between(t, DiceSlotType::RANGE23, DiceSlotType::RANGE45);
}

// The empty die once a die added up: "[d6]+[d6]"; a multiple of it in brackets ("2x(...)").
std::string dicesum(const std::string& line, int dice) {
    if (dice < 2) return line;
    std::string sum = EMPTYDIE;
    for (int i = 1; i < dice; ++i) sum.append("+").append(EMPTYDIE);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = line.find(EMPTYDIE); at != std::string::npos;
         at = line.find(EMPTYDIE, from)) {
        out.append(line, from, at - from);
        const bool multiple = at > 0 && line[at - 1] == 'x';
        out.append(multiple ? "(" + sum + ")" : sum);
        from = at + EMPTYDIELENGTH;
    }
    return out.append(line, from, std::string::npos);
}

bool symbol(const std::string& name) {
    const auto& tiles = starling::text::TextLocale::state().symboltile;
    std::string lowered = name;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = tiles.find(lowered);
    return it != tiles.end() &&
           (it->second >= 0 || it->second == starling::text::TextLocale::IMAGE);
}

// A narrow gap wherever one symbol's bracket closes where the next one's opens.
std::string spaced(const std::string& line) {
    std::string out;
    std::string previous;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '[') {
            out += line[i];
            continue;
        }
        const std::size_t close = line.find(']', i);
        if (close == std::string::npos) return out.append(line, i, std::string::npos);
        const std::string name = line.substr(i + 1, close - i - 1);
        if (!previous.empty() && symbol(previous) && symbol(name) && out.back() == ']')
            out.append(SYMBOLGAP);
        out.append(line, i, close - i + 1);
        previous = name;
        i = close;
    }
    return out;
}

} // namespace

RulesText::Lines RulesText::balanced(const Lines& lines, double width,
                                     const std::shared_ptr<LocaleFont>& font) {
    Lines out;
    for (const std::string& line : lines) {
        Lines best = LineFit::wrapped({line}, width, font);
        // Narrowed by halves while it takes no more lines: the last break moves forward.
        double fits = width, fails = width * 0.5;
        for (int i = 0; best.size() > 1 && i < 6; ++i) {
            const double trial = 0.5 * (fits + fails);
            Lines narrower = LineFit::wrapped({line}, trial, font);
            if (narrower.size() > best.size()) {
                fails = trial;
                continue;
            }
            fits = trial;
            best = std::move(narrower);
        }
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

const std::shared_ptr<LocaleFont>& RulesText::font() { return MyLocale::state().rulesfont; }

std::string RulesText::shown(const std::string& line, int dice) {
    return spaced(dicesum(line, dice));
}

int RulesText::summed(const elements::Equipment& card) {
    if (card.needsdoubles) return 1;
    return static_cast<int>(std::count_if(card.slots.begin(), card.slots.end(), takesadie));
}

} // namespace displayobjects
