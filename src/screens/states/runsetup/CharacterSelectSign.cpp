// The episodes sign beside the figure: one plaque per episode level, two to a row, each with
// its level and title; a won one starred, a locked one (every one of a locked contestant)
// closed with its lock and no title; the one under the pointer lit. Each open one has its
// tooltip.
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Value.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Text.h"
#include "states/runsetup/CharacterSelect.h"

namespace states {

namespace {

using Tooltips = displayobjects::TooltipManager;
using Episode = elements::templates::EpisodeTemplate;

// The plaques' grid inside the sign's cream face, in logical units from the stage's right
// edge and the sign's top: three rows of two, clear of the heading and of the face's rim.
constexpr double LEFT = 1320, TOP = 630, WIDTH = 450, HEIGHT = 252, COLUMN = 490, ROW = 280;
constexpr double RIM = 10, PAD = 26, LINE = 48, LIGHT = 12, BEVEL = 12, DROP = 9;
constexpr std::size_t NAMELINES = 3;
// The name stands centred in the plaque's room under its number's row, one line or three:
// set at the top left it left the plaque's lower half an empty slab. NAMETOP is that room's
// top, NAMEH a line's letters.
constexpr double NAMETOP = 84, NAMEH = 42;
// A won plaque's star: its size, and how far further in than the level it stands from the
// corner, clear of the frame it touched and above the name's line.
constexpr const char* STAR = "[140%][star]";
constexpr double MARKINX = 6, MARKINY = 10;
// A plaque's level is set larger than the header face's letters, which stood 11 pixels.
constexpr double LEVELSCALE = 1.4;
// A closed plaque's chain: its height, and how far above the plaque's middle its lock's top
// stands so that the lock hangs across the chain.
constexpr double CHAINH = 30, LOCKRISE = 66;
// The ribbon tied across a locked contestant's middle row, under the row's levels and locks:
// how far out past the row it reaches, its height, its drop from the row's top, its gold edges, its
// folded tails' length and drop, and its word's line.
constexpr double SEALOUT = 18, RIBBONH = 120, RIBBONDROP = 116, RIBBONEDGE = 8, RIBBONTAIL = 26,
                 RIBBONFOLD = 18, SEALWORD = 84, SEALSCALE = 1.4;
constexpr int RIBBON = 0xB8263A, RIBBONDARK = 0x7A1526, RIBBONGOLD = 0xF2C230;
// A locked plate's lock in its corner, where an open one has its star.
constexpr const char* SMALLLOCK = "[140%][lock]";
const char* const LOCKKINDS[] = {"eliminationround", "paralleluniverse", "remix"};

// A plaque's colours: its frame, its face and its writing.
struct Look {
    int frame, face, text;
};
constexpr Look OPEN{0x5A3314, 0x8A5528, 0xFFF1D6};
constexpr Look WON{0xC89212, 0x8A5528, 0xFFF1D6};
constexpr Look LOCKED{0x3C3C44, 0x5C5C66, 0xD8D8E0};
constexpr int LIT = 0xFFE36A;

struct Plaque {
    double x, y;
    std::string id;
    // The grid's top: the tooltips and the foot's mark hang a fixed drop under it.
    double top = 0;
    double w = WIDTH, h = HEIGHT;
};

// The sign's foot under the plaques' grid: the pointed plaque's tooltip hangs a little under
// it, centred under that plaque's column, on the boards' dark under the sign, where no plaque's
// line is: right under it, its top read as the sign's rim run into it.
constexpr double SIGNFOOT = 2 * ROW + HEIGHT + 109, TIPDROP = SIGNFOOT + 27;

std::shared_ptr<Episode> episodeoflevel(const elements::templates::CharacterTemplate& c,
                                        std::int32_t level) {
    std::shared_ptr<Episode> found;
    for (const auto& e : c.episodes)
        if (e && e->level == level) found = e;
    return found;
}

std::int32_t count(const Episode& e, const char* key) {
    return e.progress ? e.progress->get(key).toInt() : 0;
}

void addtip(const Plaque& p, const std::vector<std::string>& lines, const std::string& style,
            bool titled) {
    const MyLocale::State& l = MyLocale::state();
    const std::string id = "episodedesc" + p.id;
    // Its lines in the notes' size: at the legible one the tally read 14 pixels.
    Tooltips::addtooltip(id, lines, style, l.notefont, lumenkit::Col::WHITE,
                         lumenkit::Text::CENTER);
    Tooltips::updatehotspot(id, p.x, p.y, WIDTH, HEIGHT);
    // Under the sign's foot, under the pointed plaque's column: under the plaque it covered the
    // one below, following the pointer it reached past the sign over the arrow, and centred
    // under the sign it hung apart from its plaque.
    Tooltips::setpositiontype(id, 1, p.x + WIDTH / 2, p.top + TIPDROP, lumenkit::Text::CENTER,
                              lumenkit::Text::TOP);
    // The title in the buttons' display face, where the header face's letters stood 12 pixels.
    if (titled)
        Tooltips::updatetooltipline(id, 0, lines[0], lumenkit::Col::WHITE, l.labelfont,
                                    lumenkit::Text::CENTER);
}

// hoverable: lit under the pointer; a locked contestant's places and seal are not.
void drawframe(const Plaque& p, const Look& look, bool hoverable = true) {
    const auto& screen = Screen::state();
    const bool lit =
        hoverable && lumenkit::Geom::inbox(screen.mousex, screen.mousey, p.x, p.y, p.w, p.h);
    // Lifted off the sign's face by its shadow.
    Art::getfillrect("episodedrop" + p.id)
        .show(p.x + DROP, p.y + DROP, p.w, p.h, lumenkit::Col::BLACK, 0.25);
    auto& light = Art::getfillrect("episodelight" + p.id);
    if (lit)
        light.show(p.x - LIGHT, p.y - LIGHT, p.w + 2 * LIGHT, p.h + 2 * LIGHT, LIT);
    else
        light.remove();
    Art::getfillrect("episodeframe" + p.id).show(p.x, p.y, p.w, p.h, look.frame);
    const double fx = p.x + RIM, fy = p.y + RIM, fw = p.w - 2 * RIM, fh = p.h - 2 * RIM;
    Art::getfillrect("episodeface" + p.id).show(fx, fy, fw, fh, look.face);
    // A board's bevel: lit along its top, shaded along its foot.
    Art::getfillrect("episodegleam" + p.id).show(fx, fy, fw, BEVEL, lumenkit::Col::WHITE, 0.18);
    Art::getfillrect("episodeshade" + p.id)
        .show(fx, fy + fh - BEVEL, fw, BEVEL, lumenkit::Col::BLACK, 0.22);
}

// The level at the plaque's top left, its mark (a star, a lock) at the top right, and below
// them the lines, each of the pool's prints by its place.
void drawwriting(const Plaque& p, const Look& look, std::int32_t level, const std::string& mark,
                 const std::vector<std::string>& lines) {
    const MyLocale::State& l = MyLocale::state();
    Art::gettextfield("episodelevel" + p.id)
        .drawno_translate(p.x + PAD, p.y + PAD - 8, std::to_string(level), look.text, 1.0,
                          l.headerfont ? l.headerfont->scaled(LEVELSCALE) : l.headerfont,
                          lumenkit::Text::LEFT);
    Art::gettextfield("episodemark" + p.id)
        .drawno_translate(p.x + WIDTH - PAD - MARKINX, p.y + PAD - 14 + MARKINY, mark, look.text,
                          1.0, l.headerfont, lumenkit::Text::RIGHT);
    const double rows = static_cast<double>(std::max<std::size_t>(lines.size(), 1) - 1),
                 top =
                     p.y + NAMETOP + std::floor((HEIGHT - RIM - NAMETOP - LINE * rows - NAMEH) / 2);
    // Fields of their own: a pooled field keeps the alignment it was made with, and the
    // party's names stand left-aligned on the same plaques.
    for (std::size_t n = 0; n < NAMELINES; ++n)
        Art::gettextfield("episodetitle" + p.id + "_" + std::to_string(n))
            .drawno_translate(p.x + WIDTH / 2, top + LINE * static_cast<double>(n),
                              n < lines.size() ? lines[n] : "", look.text, 1.0, l.readablefont,
                              lumenkit::Text::CENTER);
}

std::vector<std::string> fitted(const std::string& text) {
    auto lines = LineFit::wrapped({text}, WIDTH - 2 * PAD, MyLocale::state().readablefont);
    if (lines.size() > NAMELINES) lines.resize(NAMELINES);
    return lines;
}

// A closed plaque's chain across its face and the large lock hung on it; taken off an open one.
void drawchain(const Plaque& p, bool shown) {
    auto& chain = Art::getfillrect("episodechain" + p.id);
    auto& lock = Art::gettextfield("episodelock" + p.id);
    if (!shown) {
        chain.remove();
        lock.remove();
        return;
    }
    chain.show(p.x + RIM, p.y + (p.h - CHAINH) / 2, p.w - 2 * RIM, CHAINH, LOCKED.frame);
    const bool large = p.h > HEIGHT;
    lock.drawno_translate(p.x + p.w / 2, p.y + p.h / 2 - LOCKRISE * (large ? 1.55 : 1),
                          large ? "[400%][lock]" : "[260%][lock]", LOCKED.text, 1.0,
                          MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

// A locked plaque: its level and a lock hung on a chain across it, no title: six grey boxes
// each saying "Locked" read as placeholders.
void drawclosed(const Plaque& p, std::int32_t level) {
    drawframe(p, LOCKED);
    drawwriting(p, LOCKED, level, "", {});
    drawchain(p, true);
}

void hidewriting(const std::string& id) {
    for (const char* text : {"episodelevel", "episodemark"}) Art::gettextfield(text + id).remove();
    for (std::size_t n = 0; n < NAMELINES; ++n)
        for (const char* text : {"episodename", "episodetitle"})
            Art::gettextfield(text + id + "_" + std::to_string(n)).remove();
}

void hideplaque(const std::string& id) {
    for (const char* rect : {"episodedrop", "episodelight", "episodeframe", "episodeface",
                             "episodegleam", "episodeshade", "episodechain", "episodefoot"})
        Art::getfillrect(rect + id).remove();
    Art::gettextfield("episodelock" + id).remove();
    hidewriting(id);
}

void hideshutter() {
    Art::gettextfield("episodeshutter").remove();
    for (const char* part : {"taill", "tailr", "ink", "", "top", "foot"})
        Art::getfillrect(std::string("episoderibbon") + part).remove();
}

// A locked contestant's episodes: six dark plates, each its level and a small lock in its
// corners, and a red ribbon with gold edges tied across the middle row, "Locked" on it. Carved
// cream places under a grey slab read as empty placeholders.
void drawshutter(double left, double top) {
    for (std::int32_t j = 0; j < CharacterSelect::EPISODES; ++j) {
        const Plaque p{left + COLUMN * (j % 2), top + ROW * (j / 2), std::to_string(j)};
        drawframe(p, LOCKED, false);
        drawwriting(p, LOCKED, j + 1, SMALLLOCK, {});
        drawchain(p, false);
    }
    const double w = COLUMN + WIDTH + 2 * SEALOUT, x = left - SEALOUT;
    const double y = top + ROW + RIBBONDROP;
    for (int side : {-1, 1}) {
        const std::string end = side < 0 ? "l" : "r";
        Art::getfillrect("episoderibbontail" + end)
            .show(side < 0 ? x - RIBBONTAIL : x + w, y + RIBBONFOLD, RIBBONTAIL, RIBBONH,
                  RIBBONDARK);
    }
    Art::getfillrect("episoderibbonink").show(x - 4, y - 4, w + 8, RIBBONH + 8, 0x1B1A22);
    Art::getfillrect("episoderibbon").show(x, y, w, RIBBONH, RIBBON);
    Art::getfillrect("episoderibbontop").show(x, y + RIBBONEDGE, w, RIBBONEDGE, RIBBONGOLD);
    Art::getfillrect("episoderibbonfoot")
        .show(x, y + RIBBONH - 2 * RIBBONEDGE, w, RIBBONEDGE, RIBBONGOLD);
    // A long translation set smaller to stay on the ribbon.
    const std::string word = "[lock] " + MyLocale::translate("Locked");
    const auto& label = MyLocale::state().labelfont;
    Art::gettextfield("episodeshutter")
        .drawno_translate(
            x + w / 2, y + (RIBBONH - SEALWORD) / 2, word, OPEN.text, 1.0,
            LineFit::shrunk(word, w - 2 * PAD, label ? label->scaled(SEALSCALE) : label),
            lumenkit::Text::CENTER);
}

// One plaque of the sign; the tooltip only on the frame that rebuilds the set.
void drawplaque(const Episode& ep, const Plaque& p, std::int32_t won, bool tips) {
    const std::int32_t wins = count(ep, "win");
    // A won episode was open once: it keeps its star and title whatever the count says now.
    if (wins <= 0 && CharacterSelect::episodelocked(ep.level, won)) {
        drawclosed(p, ep.level);
        if (!tips) return;
        auto lines = elements::Locked::getconditiontext(LOCKKINDS[ep.level - 4]);
        lines.insert(lines.begin(), MyLocale::translate("[lock] Locked"));
        addtip(p, lines, "lockeddetails", false);
        return;
    }
    const std::string name = MyLocale::translate(ep.episodename);
    const Look& look = wins > 0 ? WON : OPEN;
    drawframe(p, look);
    drawchain(p, false);
    drawwriting(p, look, ep.level, wins > 0 ? STAR : "", fitted(name));
    if (!tips) return;
    if (wins <= 0) {
        addtip(p, {name, MyLocale::translate("Not Yet Won")}, "episodedetails", true);
        return;
    }
    dyn::Value counts = dyn::Value::object();
    counts.asDict().set("victorycount", dyn::Value(wins));
    counts.asDict().set("losscount", dyn::Value(count(ep, "loss")));
    addtip(p,
           {name, MyLocale::variablestring(
                      MyLocale::translate("Wins: {victorycount}[;] Losses: {losscount}"), counts)},
           "episodedetails", true);
}

// Off the stage while the sign flies or shows no plaques.
void hideplaques() {
    for (std::int32_t k = 0; k < CharacterSelect::EPISODES; ++k) hideplaque(std::to_string(k));
    hideshutter();
}

// The finale's sign: the party that goes behind the door, every contestant on a plaque of
// the episodes' grid, its portrait beside its name.
struct PartyPlaque {
    double portrait, portraitsize, namex, nameline;
    std::shared_ptr<LocaleFont> font;
};

// The portrait fills most of the plaque's height, the name past it at the options' size,
// where a small face sat beside a small name; when a name is too long for one line there
// (the Russian inventor's) every plaque keeps the small face and the small type, wrapped.
PartyPlaque partyplaque(const std::vector<std::string>& names) {
    const MyLocale::State& l = MyLocale::state();
    const PartyPlaque large{2.0, 180, 214, 62, l.choicefont};
    for (const std::string& name : names)
        if (Symbol::bounds(name, large.font).width > WIDTH - large.namex - RIM)
            return {1.25, 107, 140, LINE, l.legiblefont};
    return large;
}

void drawparty(double left, double top) {
    const CharacterSelect::State& s = CharacterSelect::state();
    constexpr double PORTRAITX = 18;
    std::vector<std::shared_ptr<elements::templates::CharacterTemplate>> party;
    std::vector<std::string> names;
    for (const auto& c : s.availablecharactertemplates)
        if (c && c->name != "Backstage" &&
            party.size() < static_cast<std::size_t>(CharacterSelect::EPISODES)) {
            party.push_back(c);
            names.push_back(MyLocale::translate(c->name));
        }
    const PartyPlaque look = partyplaque(names);
    for (std::size_t k = 0; k < party.size(); ++k) {
        const auto j = static_cast<std::int32_t>(k);
        const Plaque p{left + COLUMN * (j % 2), top + ROW * (j / 2), std::to_string(j)};
        drawframe(p, OPEN);
        Art::getdrawimage("partyportrait" + p.id)
            .show(p.x + PORTRAITX, p.y + (HEIGHT - look.portraitsize) / 2, party[k]->icon, nullptr,
                  1.0, look.portrait);
        const auto lines = LineFit::wrapped({names[k]}, WIDTH - look.namex - RIM, look.font);
        const double y = p.y + (HEIGHT - look.nameline * static_cast<double>(lines.size())) / 2 - 8;
        for (std::size_t n = 0; n < NAMELINES; ++n)
            Art::gettextfield("episodename" + p.id + "_" + std::to_string(n))
                .drawno_translate(p.x + look.namex, y + look.nameline * static_cast<double>(n),
                                  n < lines.size() ? lines[n] : "", OPEN.text, 1.0, look.font,
                                  lumenkit::Text::LEFT);
    }
}

void hideparty() {
    for (std::int32_t k = 0; k < CharacterSelect::EPISODES; ++k) {
        const std::string id = std::to_string(k);
        Art::getdrawimage("partyportrait" + id).remove();
        for (std::size_t n = 0; n < NAMELINES; ++n)
            Art::gettextfield("episodename" + id + "_" + std::to_string(n)).remove();
    }
}

} // namespace

bool CharacterSelect::episodelocked(std::int32_t level, std::int32_t won) {
    return level >= 4 && won < level - 2;
}

void CharacterSelect::drawepisodessign() {
    State& s = state();
    SelectElement& sign = s.tempsign;
    if (sign.animating && sign.animated) {
        hideplaques();
        hideparty();
        sign.animated->draw();
        if (sign.base) sign.base->remove();
        return;
    }
    const auto k = static_cast<std::size_t>(s.selectedcharacter);
    if (k >= s.availablecharactertemplates.size()) return;
    const auto& t = *s.availablecharactertemplates[k];
    const double sx = s.sign.base ? s.sign.base->x : 0, sy = sign.base ? sign.base->y : 0;
    const bool finale = s.showfinaledoor && t.name == "Backstage";
    if (sign.animated) sign.animated->remove();
    if (sign.base) sign.base->draw();
    const bool tips = !s.tooltipsset;
    if (tips) Tooltips::dispose();
    const double w = StageSize::current().width;
    Art::gettextfield("episodessign")
        .drawno_translate(w - 833 + sx, sy + 525,
                          MyLocale::translate(finale ? "Party" : "Episodes"), lumenkit::Col::RED,
                          1.0, MyLocale::state().labelfont, lumenkit::Text::CENTER);
    if (finale) {
        hideplaques();
        drawparty(w - LEFT + sx, TOP + sy);
        s.tooltipsset = true;
        return;
    }
    hideparty();
    // A locked contestant's episodes stand behind one shutter: the box below tells how it opens.
    s.tooltipsset = true;
    if (!s.charavailable[k]) return drawshutter(w - LEFT + sx, TOP + sy);
    hideshutter();
    for (std::int32_t j = 0; j < EPISODES; ++j) {
        const auto ep = episodeoflevel(t, j + 1);
        const Plaque p{w - LEFT + COLUMN * (j % 2) + sx, TOP + ROW * (j / 2) + sy,
                       std::to_string(j), TOP + sy};
        if (ep)
            drawplaque(*ep, p, s.numepisodes[k], tips);
        else
            hideplaque(p.id);
    }
}

} // namespace states
