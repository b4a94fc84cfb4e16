// The episode selection screen: six doors, the dice under them, the hovered episode's
// description and rules, and the click that starts it.
#include <algorithm>
#include <cstddef>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "game/ui/GameDisplayView.h"
#include "displayobjects/widgets/Button.h"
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
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Tooltips = displayobjects::TooltipManager;

constexpr double DOORX[Episodestate::DOORS] = {124, 694, 1255, 1825, 2388, 2960};
// The doors stand on the stage's boards, their feet on its front edge, where they floated
// high with the floor bare under them.
constexpr double DOORY = 860;
// A door's mouse area from its picture's corner.
constexpr double SPOTX = 120, SPOTY = 85, SPOTW = 478, SPOTH = 747;
// The row of doors' outer edges: no panel is wider than the row. A panel under an end door
// stands as near its middle as the screen's margin lets it: from the door's edge inwards it
// hung far to one side of its door. The margin is the back button's, where 18 pixels pressed the
// panel to the screen's edge.
constexpr double ROWLEFT = DOORX[0] + SPOTX,
                 ROWRIGHT = DOORX[Episodestate::DOORS - 1] + SPOTX + SPOTW, SCREENMARGIN = 105;
// The middle of a door's opening from its picture's corner: a closed door's leaf and a won
// one's night both fill it, so its die or lock stands there.
constexpr double OPENINGMIDX = 359, OPENINGMIDY = 491;
// An open door's plate and die hang in its opening on cords: two from the opening's top to the
// plate, one from the plate down to the die, where the two hung in the night with nothing
// holding them. The opening's top from the picture's corner; the plate's cords in from its ends.
constexpr double OPENINGTOP = 160, CORDIN = 60, CORDW = 9;
constexpr int CORDINK = 0xC89212;
// Where the backdrop's sign sits; the title is drawn 75 below it, in the board's middle.
constexpr double SIGNY = 264;
// The description panel under the hovered door: its gap below the doors' feet, the room
// under its last line (a line's own height, then the rim's padding), and the room inside its
// rim left and right and between its two columns.
constexpr double INFOGAP = 12, INFOFOOT = 66 + 54, INFOPAD = 70, INFOCOLUMNS = 110;
// The panel's top, its gap under the doors' feet.
constexpr double INFOTOP = DOORY + SPOTY + SPOTH + INFOGAP;
// A lock's panel is its door's width, its lines wrapped inside a narrower rim; wider, step by
// step, only where they would take more than LOCKROWS lines: it stood twice its door's width.
constexpr double LOCKPAD = 40, LOCKWIDEN = 60, LOCKWIDEST = 1200;
// Two rows under the lock: in three its panel ran down to the screen's bottom edge.
constexpr std::size_t LOCKROWS = 2;
// Its header's and its first line's tops under the panel's top, one line a row: the
// description's and the rules' lines on the same rows.
constexpr double HEADTOP = 46, LINETOP = 132, LINEPITCH = 80;
// The stats box's foot above its door's mouse area.
constexpr double TIPGAP = 30;
// The back button under the valance's lights, where it covered them.
constexpr double BACKX = 100, BACKY = 204;
// A door's name plate on its leaf's upper panel, above its die: its width and height, its top
// under the door picture's, the pitch of its lines and the room left and right of them.
constexpr double PLATEW = 372, PLATEH = 228, PLATETOP = 180, PLATELINE = 50, PLATEPAD = 24;
constexpr std::uint32_t PLATEGOLD = 0xFFD84A;
// "Episode N" over the name a size up, its pitch with it: at the header face's own size it
// stood 13 pixels tall.
constexpr const char* PLATENUMBER = "[125%]";
constexpr double PLATENUMBERLINE = 64;
// The most lines a plate prints: the number and three of a long name.
constexpr std::size_t PLATEROWS = 4;
const char* const LOCKKINDS[] = {"eliminationround", "paralleluniverse", "remix"};
constexpr std::uint32_t SIGNRED = 0xA9283B;
constexpr double UNEARNEDALPHA = 0.65;
// A won episode's star on its door's lintel, the select screen's mark of a win: the door art
// starred every door, the locked ones too.
constexpr const char* STAR = "[140%][star]";
constexpr double STARY = 74;
// With no door hovered the floor tells what the dice mean, as the scorecard does; a hovered
// door's panel takes the legend's place.
constexpr double LEGENDTOP = 52, LEGENDH = 170;
constexpr int LEGENDINK = 0xE4DFF0;

Episodestate::AnimatedPtr animation(const std::string& file, const Art::AtlasPtr& atlas) {
    return displayobjects::AnimatedAESprite::loadFromJSON("data/graphics/episodeselect/" + file,
                                                          atlas);
}

std::int32_t progress(const Episodestate::EpisodePtr& e, const char* key) {
    return e && e->progress ? e->progress->get(key).toInt() : 0;
}

void fadeoutthen(std::function<void()> steps) {
    FadeControl::fadeout(FadeControl::completion(std::move(steps)));
}

void go(const std::string& name) {
    if (const dyn::Class* next = SceneSwitch::find(name)) Episodestate::changescene(*next);
}

void print(const std::string& id, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font, int align = lumenkit::Text::CENTER,
           std::uint32_t col = lumenkit::Col::WHITE) {
    Art::gettextfield(id).drawno_translate(x, y, text, static_cast<int>(col), 1.0, font, align);
}

// The door's own sprites, which may be missing when its art is.
template <typename T>
void each(const std::vector<T>& list, const std::function<void(T&)>& f) {
    for (const T& p : list)
        if (p) f(const_cast<T&>(p));
}

// The plate's lines: "Episode N", then the episode's name in as many lines as the plate takes
// it in; a locked door keeps its name back.
std::vector<std::string> platelines(std::int32_t i, bool open) {
    dyn::Value number = dyn::Value::object();
    number.asDict().set("number", dyn::Value(i + 1));
    std::vector<std::string> lines = {
        MyLocale::variablestring(MyLocale::translate("Episode {number}"), number)};
    const auto episode = Episodestate::getepisodebehinddoor(i);
    if (!open || !episode) return lines;
    for (const auto& line : LineFit::wrapped({MyLocale::translate(episode->episodename)},
                                             PLATEW - 2 * PLATEPAD, MyLocale::state().legiblefont))
        lines.push_back(line);
    return lines;
}

// A heading, then a text wrapped as narrow as a door lets it stand in LOCKROWS lines, wider
// only where it must.
std::vector<std::string> doorlines(const std::string& heading, const std::string& text) {
    const auto& font = MyLocale::state().readablefont;
    std::vector<std::string> lines;
    for (double w = SPOTW - 2 * LOCKPAD;; w += LOCKWIDEN) {
        lines = LineFit::wrapped({text}, w, font);
        if (lines.size() <= LOCKROWS || w >= LOCKWIDEST) break;
    }
    if (!heading.empty()) lines.insert(lines.begin(), heading);
    return lines;
}

// A locked door's lines: the lock, then how it opens; none for an open one.
std::vector<std::string> lockedlines(std::int32_t door, bool open) {
    if (open || door < 3) return {};
    std::string joined;
    for (const auto& line : elements::Locked::getconditiontext(LOCKKINDS[door - 3]))
        joined += (joined.empty() ? "" : " ") + line;
    return doorlines(MyLocale::translate("[lock] Locked"), joined);
}

void makeplate(std::int32_t i, bool open) {
    Episodestate::State& s = Episodestate::state();
    auto plate = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/titleplate");
    plate->scale9grid(20, 10, 260, 20);
    plate->x = DOORX[i] + OPENINGMIDX - PLATEW / 2;
    plate->y = DOORY + PLATETOP;
    plate->set_width(PLATEW);
    plate->set_height(PLATEH);
    s.plates.push_back(plate);
    s.platelines.push_back(platelines(i, open));
    s.lockedlines.push_back(lockedlines(i, open));
}

void makedoor(std::int32_t i, const Art::AtlasPtr& atlas) {
    Episodestate::State& s = Episodestate::state();
    const double x = DOORX[i];
    auto door = animation("door.json", atlas), back = animation("spacedoor.json", atlas);
    const bool open = Episodestate::dooropen(i, s.numepisodes);
    auto die = std::make_shared<displayobjects::LumenkitSprite>(
        -1, -1, open ? "ui/dice/dice" + std::to_string(i + 1) : "ui/dice/locked");
    auto slot = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/diceslots/diceslot");
    if (door) door->x = x, door->y = DOORY;
    if (back) back->x = x + 40, back->y = DOORY;
    die->x = x + OPENINGMIDX - die->get_width() / 2;
    die->y = DOORY + OPENINGMIDY - die->get_height() / 2;
    slot->x = die->x - Game::ui().dicexoffset;
    slot->y = die->y - Game::ui().diceyoffset;
    const auto episode = Episodestate::getepisodebehinddoor(i);
    const bool complete = !open || progress(episode, "win") >= 1;
    // An episode not yet won shows the die its win earns, faint in its slot: the bare slot
    // read as a black square.
    die->set_alpha(complete ? 1.0 : UNEARNEDALPHA);
    slot->set_visible(!complete);
    if (door) {
        door->paused = true;
        door->set_loop(false);
    }
    s.episodeavailable.push_back(open);
    s.episodecomplete.push_back(complete);
    s.doorshotspots.push_back({x + SPOTX, DOORY + SPOTY, SPOTW, SPOTH});
    s.doors.push_back(door);
    s.spacedoors.push_back(back);
    s.dice.push_back(die);
    s.diceslot.push_back(slot);
    makeplate(i, open);
}

// Shows or hides what a door shows on its leaf while closed and not won: its slot and the
// faint die in it. Its name plate stays: an open door that put it away lost its title.
void showunearned(std::int32_t i, bool shown) {
    const auto k = static_cast<std::size_t>(i);
    Episodestate::State& s = Episodestate::state();
    if (s.episodecomplete[k]) return;
    s.diceslot[k]->set_visible(shown);
    s.dice[k]->set_visible(shown);
}

void tooltip(const Episodestate::Rect& r, const std::vector<std::string>& lines,
             const std::string& style) {
    const MyLocale::State& l = MyLocale::state();
    Tooltips::addtooltip("episodedesc", lines, style, l.legiblefont, lumenkit::Col::WHITE,
                         lumenkit::Text::CENTER);
    Tooltips::updatehotspot("episodedesc", r.x, r.y, r.width, r.height);
    Tooltips::setpositiontype("episodedesc", 1, r.x + r.width / 2, r.y - TIPGAP,
                              lumenkit::Text::CENTER, lumenkit::Text::BOTTOM);
    // The title in the buttons' display face, where the header face's letters stood 11 pixels.
    Tooltips::updatetooltipline("episodedesc", 0, lines[0], lumenkit::Col::WHITE, l.labelfont,
                                lumenkit::Text::CENTER);
}

double widest(const std::vector<std::string>& lines, const std::shared_ptr<LocaleFont>& font) {
    double w = 0;
    for (const auto& line : lines) w = std::max(w, Symbol::width(line, font));
    return w;
}

// The panel under the hovered door, as wide as its text and as tall as its rows, its middle
// under the door's as far as the screen's margin lets it: solid, the
// floor's lines ran through the description standing on it, and under the first door it ran
// out past the door's left edge to the screen's. Gives its left edge.
double showinfopanel(std::int32_t door, double textwidth, std::size_t rows, double pad = INFOPAD) {
    const auto& panel = Episodestate::state().infopanel;
    if (!panel) return 0;
    const double w = std::min(std::max(textwidth + 2 * pad, SPOTW), ROWRIGHT - ROWLEFT);
    const double doorx = DOORX[std::clamp(door, 0, Episodestate::DOORS - 1)];
    const double mid = doorx + OPENINGMIDX;
    panel->x = std::clamp(mid - w / 2, SCREENMARGIN, StageSize::current().width - SCREENMARGIN - w);
    panel->y = INFOTOP;
    panel->set_width(w);
    const double last =
        LINETOP + LINEPITCH * (static_cast<double>(std::max<std::size_t>(rows, 1)) - 1);
    panel->set_height(last + INFOFOOT);
    panel->set_alpha(1.0);
    panel->draw();
    return panel->x;
}

// With no door pointed the floor's panel tells what the dice mean, in the description's face
// and on its panel across the stage's middle: a small grey line alone on the bare floor read
// as a note left behind.
void drawlegend(std::int32_t hovered) {
    const auto& panel = Episodestate::state().infopanel;
    const auto& font = MyLocale::state().readablefont;
    const std::string legend =
        hovered == -1
            ? MyLocale::translate("Each die is one episode. It turns white when you win it.")
            : "";
    const double mid = StageSize::current().widthmid;
    if (!legend.empty() && panel) {
        const double w = Symbol::width(legend, font) + 2 * INFOPAD;
        panel->x = mid - w / 2;
        panel->y = INFOTOP;
        panel->set_width(w);
        panel->set_height(LEGENDH);
        panel->set_alpha(1.0);
        panel->draw();
    }
    print("doorlegend", mid, INFOTOP + LEGENDTOP, legend, font, lumenkit::Text::CENTER, LEGENDINK);
}

void hideinfopanel() {
    if (const auto& panel = Episodestate::state().infopanel) panel->remove();
}

// Lines centred on the panel, one a row, the first a heading: a locked door's lock and how it
// opens, or a door with no episode behind it.
void drawcentred(std::int32_t door, const std::vector<std::string>& lines) {
    const auto& font = MyLocale::state().readablefont;
    const double w = widest(lines, font);
    const double left = showinfopanel(door, w, lines.size() - 1, LOCKPAD);
    const double top = Episodestate::state().infopanel->y;
    const double mid = left + std::max(LOCKPAD + w / 2, SPOTW / 2);
    for (std::size_t k = 0; k < lines.size(); ++k)
        print("lockedline" + std::to_string(k), mid,
              top + (k == 0 ? HEADTOP : LINETOP + LINEPITCH * static_cast<double>(k - 1)), lines[k],
              font);
}

void drawdescription(std::int32_t door, const Episodestate::EpisodePtr& e) {
    const MyLocale::State& l = MyLocale::state();
    const int left = lumenkit::Text::LEFT;
    const std::string name = "[120%]" + MyLocale::translate(e->episodename);
    const std::string rules = "[120%]" + MyLocale::translate("Rules");
    const auto lines = Game::splittrimandtranslate(e->description, "|");
    std::vector<std::string> rulelines;
    for (const auto& line : e->rulesdescription) rulelines.push_back(MyLocale::translate(line));
    const double descw = std::max(Symbol::width(name, l.headerfont), widest(lines, l.readablefont));
    const double rulesw =
        std::max(Symbol::width(rules, l.headerfont), widest(rulelines, l.readablefont));
    const double x0 = showinfopanel(door, descw + INFOCOLUMNS + rulesw,
                                    std::max(lines.size(), rulelines.size())) +
                      INFOPAD;
    const double top = Episodestate::state().infopanel->y;
    const double rx = x0 + descw + INFOCOLUMNS;
    print("episodename", x0, top + HEADTOP, name, l.headerfont, left);
    print("episoderules", rx, top + HEADTOP, rules, l.headerfont, left);
    for (std::size_t k = 0; k < lines.size(); ++k)
        print("episodedesc" + std::to_string(k), x0, top + LINETOP + LINEPITCH * k, lines[k],
              l.readablefont, left);
    for (std::size_t k = 0; k < rulelines.size(); ++k)
        print("episoderulesdesc" + std::to_string(k), rx, top + LINETOP + LINEPITCH * k,
              rulelines[k], l.readablefont, left);
}

// Takes away all the set-up made: a visit that enters the screen again without leaving it
// first piled its doors, dice and plates on the last visit's, which stayed on the stage.
void dropscene() {
    Episodestate::State& s = Episodestate::state();
    for (const auto& a : {s.intro, s.loop})
        if (a) a->dispose();
    for (auto* list : {&s.doors, &s.spacedoors})
        each<Episodestate::AnimatedPtr>(*list, [](Episodestate::AnimatedPtr& a) { a->dispose(); });
    for (auto* list : {&s.dice, &s.diceslot, &s.plates})
        each<Episodestate::SpritePtr>(*list, [](Episodestate::SpritePtr& p) { p->dispose(); });
    if (s.infopanel) s.infopanel->dispose();
    const auto character = s.character;
    const auto won = s.numepisodes;
    s.reset();
    s.character = character;
    s.numepisodes = won;
}

} // namespace

bool Episodestate::dooropen(std::int32_t door, std::int32_t won) {
    return door < 3 || won >= door - 1;
}

std::int32_t Episodestate::doorat(double x, double y) {
    const auto& spots = state().doorshotspots;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Rect& r = spots[i];
        if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

void Episodestate::reset() {
    State& s = state();
    s.numepisodes = s.character ? ProgressTracking::numepisodeswon(s.character->name) : 0;
    screeninit();
}

void Episodestate::screeninit() {
    Art::initdisplayobjects();
    dropscene();
    State& s = state();
    const auto atlas = Art::getepisodeselectatlas();
    s.intro = animation("intro.json", atlas);
    s.loop = animation("loop.json", atlas);
    for (const auto& a : {s.intro, s.loop})
        if (a) a->forcelayerhide("EPISODES"), a->paused = true;
    if (s.intro) {
        s.intro->set_loop(false);
        s.intro->manager->onComplete = [] {
            State& st = state();
            st.backdrop = 1;
            if (st.loop) st.loop->paused = false, st.loop->forcelayerhide("EPISODES");
        };
    }
    for (std::int32_t i = 0; i < DOORS; ++i) makedoor(i, atlas);
    s.infopanel = GameDisplayView::createbackingpanel();
}

void Episodestate::updatedoor(std::int32_t i, bool hovered) {
    State& s = state();
    const auto k = static_cast<std::size_t>(i);
    const auto& door = s.doors[k];
    if (hovered) {
        if (s.episodeavailable[k] && door) {
            // A won episode keeps its die in sight while its door stands open.
            showunearned(i, false);
            door->speedFactor = 1;
            door->paused = false;
            door->manager->onComplete = [d = door.get()] { d->paused = true; };
        }
        if (!lumenkit::Mouse::leftclick() || s.opendoor != -1 || !getepisodebehinddoor(i)) return;
        s.opendoor = i;
        if (s.episodeavailable[k]) clickondoor(i);
        return;
    }
    if (!door || !s.episodeavailable[k] || !door->get_completed() || door->speedFactor <= 0) return;
    door->reset(true);
    door->speedFactor = -3;
    door->paused = false;
    door->manager->onComplete = [i, d = door.get()] {
        showunearned(i, true);
        d->reset();
        d->speedFactor = 1;
        d->paused = true;
        d->set_loop(false);
    };
}

void Episodestate::update() {
    Screen::startupdate();
    State& s = state();
    const int fade = FadeControl::state().fademode;
    if (s.intro && (fade == FadeControl::NONE || (fade == FadeControl::BLACK && s.intro->paused)))
        s.intro->paused = false;
    const auto& backdrop = s.backdrop == 0 ? s.intro : s.loop;
    if (backdrop) backdrop->update();
    for (const auto* list : {&s.spacedoors, &s.doors})
        each<AnimatedPtr>(*list, [](AnimatedPtr& a) { a->update(); });
    const Screen::State& sc = Screen::state();
    const std::int32_t under = doorat(sc.mousex, sc.mousey);
    const std::int32_t hovered = s.opendoor != -1 ? s.opendoor : under;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(s.doors.size()); ++i)
        updatedoor(i, i == hovered);
    Screen::endupdate();
    Screen::startrender();
    const auto& hidden = s.backdrop == 0 ? s.loop : s.intro;
    if (hidden) hidden->remove();
    if (backdrop) backdrop->draw();
    print("signheader", StageSize::current().widthmid, SIGNY + 75,
          "[300%]" + MyLocale::translate("Episodes"), MyLocale::state().headerfont,
          lumenkit::Text::CENTER, SIGNRED);
    for (const auto* list : {&s.spacedoors, &s.doors})
        each<AnimatedPtr>(*list, [](AnimatedPtr& a) { a->draw(); });
    drawhangers(hovered);
    for (const auto* list : {&s.diceslot, &s.dice})
        each<SpritePtr>(*list, [](SpritePtr& p) { p->draw(); });
    drawplates();
    drawstars();
    drawactiveepisode(hovered);
    Gui::moveto(BACKX, BACKY);
    if (Art::getbutton("back").showanddraw("Back"))
        fadeoutthen([] {
            go("states.CharacterSelect");
            FadeControl::fadein();
        });
    drawlegend(hovered);
    Tooltips::draw();
    Screen::endrender();
}

// Each door's plate and its lines, the block of them in the plate's middle, an open door's
// too: the door keeps its title while its stats hang above it.
void Episodestate::drawplates() {
    State& s = state();
    const MyLocale::State& l = MyLocale::state();
    for (std::size_t i = 0; i < s.plates.size(); ++i) {
        auto& plate = *s.plates[i];
        const bool shown = plate.get_visible();
        shown ? plate.draw() : plate.remove();
        const auto& lines = s.platelines[i];
        const auto n = static_cast<double>(lines.size());
        const double gap = lines.size() > 1 ? PLATELINE / 4 : 0;
        const double top = plate.y + (PLATEH - PLATELINE * (n - 1) - PLATENUMBERLINE - gap) / 2;
        for (std::size_t k = 0; k < PLATEROWS; ++k) {
            const bool header = k == 0;
            const double y = top + (header ? 0 : PLATENUMBERLINE + gap) +
                             PLATELINE * static_cast<double>(k == 0 ? 0 : k - 1);
            const std::string text = shown && k < lines.size() ? lines[k] : "";
            print("doorplate" + std::to_string(i) + "_" + std::to_string(k), plate.x + PLATEW / 2,
                  y, header && !text.empty() ? PLATENUMBER + text : text,
                  header ? l.headerfont : l.legiblefont, lumenkit::Text::CENTER,
                  header ? PLATEGOLD : lumenkit::Col::WHITE);
        }
    }
}

void Episodestate::drawhangers(std::int32_t hovered) {
    const State& s = state();
    const auto k = static_cast<std::size_t>(hovered);
    const bool open =
        hovered >= 0 && k < s.plates.size() && k < s.dice.size() && s.episodeavailable[k];
    const char* const cords[] = {"doorcordleft", "doorcordright", "doorcorddie"};
    if (!open) {
        for (const char* c : cords) Art::getfillrect(c).remove();
        return;
    }
    const auto& plate = *s.plates[k];
    const double top = DOORY + OPENINGTOP, foot = plate.y + PLATEH;
    Art::getfillrect(cords[0]).show(plate.x + CORDIN, top, CORDW, plate.y - top, CORDINK);
    Art::getfillrect(cords[1]).show(plate.x + PLATEW - CORDIN - CORDW, top, CORDW, plate.y - top,
                                    CORDINK);
    Art::getfillrect(cords[2]).show(DOORX[k] + OPENINGMIDX - CORDW / 2, foot, CORDW,
                                    s.dice[k]->y - foot + CORDW, CORDINK);
}

void Episodestate::drawstars() {
    const State& s = state();
    for (std::size_t i = 0; i < s.episodecomplete.size(); ++i) {
        const bool won = s.episodeavailable[i] && s.episodecomplete[i];
        print("doorstar" + std::to_string(i), DOORX[i] + OPENINGMIDX, DOORY + STARY,
              won ? STAR : "", MyLocale::state().legiblefont);
    }
}

void Episodestate::drawactiveepisode(std::int32_t hovered) {
    State& s = state();
    EpisodePtr& active = RunEpisode::state().activeepisode;
    if (s.opendoor == -1) active = hovered == -1 ? nullptr : getepisodebehinddoor(hovered);
    const EpisodePtr e = active;
    if (!e) {
        if (hovered == -1) return hideinfopanel();
        const std::string notready =
            MyLocale::translate("This episode isn't ready yet. Check back in a later version!");
        return drawcentred(hovered, doorlines("", notready));
    }
    Tooltips::dispose();
    const std::int32_t door = e->level - 1;
    if (door < 0 || door >= static_cast<std::int32_t>(s.doorshotspots.size()))
        return hideinfopanel();
    const Rect& r = s.doorshotspots[static_cast<std::size_t>(door)];
    const std::string name = MyLocale::translate(e->episodename);
    if (dooropen(door, s.numepisodes)) {
        const std::int32_t won = progress(e, "win");
        dyn::Value counts = dyn::Value::object();
        counts.asDict().set("victorycount", dyn::Value(won));
        counts.asDict().set("losscount", dyn::Value(progress(e, "loss")));
        const std::string record =
            won >= 1
                ? MyLocale::variablestring(
                      MyLocale::translate("Wins: {victorycount}[;] Losses: {losscount}"), counts)
                : MyLocale::translate("Not Yet Won");
        tooltip(r, {name, record}, "episodedetails");
        drawdescription(door, e);
        return;
    }
    // The panel under the door tells the lock once; a box over the door repeated it.
    drawcentred(door, s.lockedlines[static_cast<std::size_t>(door)]);
}

void Episodestate::clickondoor(std::int32_t door) {
    RunEpisode::state().activeepisode = getepisodebehinddoor(door);
    audio::AudioControl::play("selectcharacter");
    fadeoutthen([] {
        const EpisodePtr e = RunEpisode::state().activeepisode;
        const std::string flag = e ? "cutscene_" + e->cutscene : "";
        if (e && !ProgressTracking::isunlocked("endgame") && !e->cutscene.empty() &&
            !Savedata::checkflag(flag)) {
            Savedata::setflag(flag);
            if (!startorreport(e, false)) return;
            audio::AudioControl::play("stopallmusic");
            Game::delaycall(
                [name = e->cutscene] {
                    go("states.ViewCutscene");
                    SceneSwitch::call("states.ViewCutscene", "playcutscene", {dyn::Value(name)});
                },
                0.5);
            return;
        }
        if (!startorreport(e)) return;
        go("states.ViewCutscene");
        SceneSwitch::call("states.ViewCutscene", "playintroduction");
    });
}

void Episodestate::decompose() {
    Art::clearupdisplayobjects();
    Tooltips::dispose();
    dropscene();
}

} // namespace states
