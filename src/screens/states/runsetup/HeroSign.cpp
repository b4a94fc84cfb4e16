#include "states/runsetup/HeroSign.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Value.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

using Episode = elements::templates::EpisodeTemplate;

// The sign's cream face, in logical units: the width its lines fit in, their spacing and the
// band between the name and the difficulty they are centred in.
constexpr double WIDTH = 900, LINE = 62, GAP = 40, TOP = 80, BOTTOM = 690;
// More rows than any sign holds: the rows a longer sign left are taken off up to it.
constexpr std::size_t MOSTROWS = 16;
// Inks that read on the cream face: the description darkest, the figures and the cards a
// shade lighter; the light brown of the plaques' wood washed out on it.
constexpr int INK = 0x3B2414, DARKBROWN = 0x6B3A14;

struct Row {
    std::string text;
    int colour;
    double before; // the extra space above it
};

// The sign's type: its face, the width its lines wrap at and their spacing.
struct Type {
    std::shared_ptr<LocaleFont> font;
    double width, line;
};

Type smalltype() { return {MyLocale::state().legiblefont, WIDTH, LINE}; }
// The finale's door tells only its story and its rules, in few lines: a larger face across
// the face, where six short lines stood small in its middle, a margin inside its rim kept
// (at 990 a long line ran to 3 pixels of it).
Type largetype() { return {MyLocale::state().choicefont, 900, 76}; }

void add(std::vector<Row>& rows, const std::vector<std::string>& lines, int colour, double before,
         const Type& type) {
    for (const auto& line : LineFit::wrapped(lines, type.width, type.font)) {
        rows.push_back({line, colour, before});
        before = 0;
    }
}

std::shared_ptr<Episode> firstepisode(const elements::templates::CharacterTemplate& hero) {
    std::shared_ptr<Episode> first;
    for (const auto& e : hero.episodes)
        if (e && (!first || e->level < first->level)) first = e;
    return first;
}

std::string filled(const std::string& text, const char* key, std::int32_t n) {
    auto vars = std::make_shared<dyn::Dict>();
    vars->set(key, dyn::Value(std::to_string(n)));
    return MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(vars));
}

// The names in order, as many to a line as width takes, a name never cut.
std::vector<std::string> packed(const std::vector<std::string>& names, double width) {
    const auto& font = MyLocale::state().legiblefont;
    std::vector<std::string> out;
    std::string line;
    for (const auto& name : names) {
        const std::string longer = line.empty() ? name : line + ", " + name;
        if (!line.empty() && Symbol::bounds(longer, font).width > width) {
            out.push_back(line);
            line = name;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

// The cards, the skill cards last, in as few lines as the sign's width takes and those as
// even as they can be: the narrowest width that needs no more lines.
std::vector<std::string> cardlines(const elements::templates::FighterTemplate& t, double width) {
    std::vector<std::string> names;
    for (const auto* list : {&t.equipment, &t.skills})
        for (const auto& n : *list) names.push_back(MyLocale::translate(n));
    std::vector<std::string> best = packed(names, width);
    double low = 0, high = width;
    for (int step = 0; step < 8 && best.size() > 1; ++step) {
        const double mid = (low + high) / 2;
        auto tried = packed(names, mid);
        if (tried.size() <= best.size())
            high = mid, best = std::move(tried);
        else
            low = mid;
    }
    return best;
}

// What the hero's first episode starts it with; the finale's door, whose party is every
// contestant, tells its rules.
void addstart(std::vector<Row>& rows, const elements::templates::CharacterTemplate& hero,
              const Type& type) {
    const auto episode = firstepisode(hero);
    if (!episode) return;
    if (!episode->fightertemplate || hero.name == "Backstage") {
        std::vector<std::string> rules;
        for (const auto& r : episode->rulesdescription) rules.push_back(MyLocale::translate(r));
        add(rows, rules, DARKBROWN, GAP, type);
        return;
    }
    const HeroSign::Start start = HeroSign::start(hero, WIDTH);
    add(rows, {start.stats}, DARKBROWN, GAP, type);
    add(rows, {MyLocale::translate("Starting cards")}, lumenkit::Col::RED, GAP / 2, type);
    add(rows, start.cards, DARKBROWN, 0, type);
}

void hidefrom(std::size_t first) {
    for (std::size_t i = first; i < MOSTROWS; ++i)
        Art::gettextfield("hero" + std::to_string(i)).remove();
}

std::vector<Row> rowsof(const elements::templates::CharacterTemplate& hero,
                        const std::string& progress, const Type& type) {
    std::vector<Row> rows;
    add(rows, Game::splittrimandtranslate(hero.initialdescription, "|"), INK, 0, type);
    if (progress != hero.initialdescription)
        add(rows, Game::splittrimandtranslate(progress, "|"), DARKBROWN, GAP / 2, type);
    addstart(rows, hero, type);
    return rows;
}

double heightof(const std::vector<Row>& rows, const Type& type) {
    double height = 0;
    for (const Row& r : rows) height += r.before + type.line;
    return height;
}

// The sign as last laid out, and what it was laid out for: the sign is drawn every frame, its
// lines wrapped and its cards packed only when the hero, its progress line, the language or
// the faces change.
struct Layout {
    const elements::templates::CharacterTemplate* hero = nullptr;
    std::string name, progress, language;
    std::shared_ptr<LocaleFont> small, large;
    Type type;
    std::vector<Row> rows;
    double height = 0;
};

Layout& lastlayout() {
    static Layout last;
    return last;
}

const Layout& layout(const elements::templates::CharacterTemplate& hero,
                     const std::string& progress) {
    Layout& last = lastlayout();
    const auto& l = MyLocale::state();
    if (last.hero == &hero && last.name == hero.name && last.progress == progress &&
        last.language == l.currentlanguage && last.small == l.legiblefont &&
        last.large == l.choicefont)
        return last;
    Type type = hero.name == "Backstage" ? largetype() : smalltype();
    std::vector<Row> rows = rowsof(hero, progress, type);
    // A longer translation that the larger face cannot fit keeps the small one.
    if (heightof(rows, type) > BOTTOM - TOP) {
        type = smalltype();
        rows = rowsof(hero, progress, type);
    }
    const double height = heightof(rows, type);
    last = {&hero, hero.name,       progress, l.currentlanguage, l.legiblefont, l.choicefont,
            type,  std::move(rows), height};
    return last;
}

} // namespace

void HeroSign::draw(const elements::templates::CharacterTemplate& hero, const std::string& progress,
                    double x, double y) {
    const Layout& sign = layout(hero, progress);
    const Type& type = sign.type;
    const std::vector<Row>& rows = sign.rows;
    const double height = sign.height;
    double at = y + TOP + (BOTTOM - TOP - height) / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        at += rows[i].before;
        Art::gettextfield("hero" + std::to_string(i))
            .drawno_translate(x, at, rows[i].text, rows[i].colour, 1.0, type.font,
                              lumenkit::Text::CENTER);
        at += type.line;
    }
    hidefrom(rows.size());
}

void HeroSign::hide() { hidefrom(0); }

HeroSign::Start HeroSign::start(const elements::templates::CharacterTemplate& hero, double width) {
    const auto episode = firstepisode(hero);
    if (!episode || !episode->fightertemplate) return {};
    const auto& t = *episode->fightertemplate;
    return {filled("[heart] {hp} health", "hp", t.health) + "      " +
                filled("{dice} dice", "dice", t.dice),
            cardlines(t, width)};
}

void HeroSign::forget() { lastlayout() = Layout(); }

} // namespace states
