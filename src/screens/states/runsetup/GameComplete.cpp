#include "states/runsetup/GameComplete.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Value.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/LineFit.h"
#include "game/locale/Symbol.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/S.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Text.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/HeroSign.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

constexpr double MIDX = 1920, MIDY = 1080;
const std::string JSON = ".json";
constexpr double X0 = MIDX - 678, Y0 = MIDY / 2 - 140;
// The titles stand below the stage's row of ceiling bulbs (it reaches y 174) and above its
// floor's edge (y 1680); at 60, 120 and 1510 they were drawn over the bulbs or on the edge.
// The scorecard's dice: each 108 wide on its row, 72 apart, in the middle of the row's height.
// A row's plate and the hero's icon inside it: the icon stands in the plate's middle, clear
// of its top and bottom edges, where it stuck out over them. The plates a little lower than
// the icon's full size needs, the icon drawn nine tenths of it, so that a clear gap parts
// each row from the next, where they stood packed; the last row's foot clear above the
// stage floor's edge (y 1680), where it stood on it.
constexpr double ROWSTEP = 208, ROWPLATEX = -18, ROWPLATEY = 18, ROWPLATEWIDTH = 1356,
                 ROWPLATEHEIGHT = 184, ICONSCALE = 0.9, ICONHEIGHT = 180 * ICONSCALE, ICONX = 15,
                 ICONY = ROWPLATEY + (ROWPLATEHEIGHT - ICONHEIGHT) / 2;
constexpr double SCOREDIEX = 240, SCOREDIESTEP = 180, SCOREDIESCALE = 0.9,
                 SCOREDIESIZE = 120 * SCOREDIESCALE,
                 SCOREDIEY = ROWPLATEY + (ROWPLATEHEIGHT - SCOREDIESIZE) / 2, SCORELOCKEDY = 34;
// A locked row's heading says what the line under it is for, in one or two lines of the note
// face within the plate: the hint alone read as the row's own contestant's record.
constexpr double SCOREHINTY = 92, SCOREHINTPITCH = 46, SCOREHINTWIDTH = 1000,
                 SCORELOCKEDWIDTH = 1060, SCORELOCKEDSCALE = 1.2;
constexpr int LOCKEDCOLOUR = 0xE8E2F0, HINTCOLOUR = 0xE4DFF0;
constexpr double LOCKEDICONALPHA = 0.5;
// A locked hero's see-through disc a little smaller, on its plate's middle: as large as the
// others' it showed the plate's inner rim through its foot, as though cut off there.
constexpr double LOCKEDICONSCALE = 0.75;
// The row just played is framed as the others, its pink inside the frame: a frameless pink
// strip among framed plates read as another kind of thing.
constexpr double TINTINSET = 20, TINTALPHA = 0.6;
// Under the rows, what the dice are, on the stage's floor clear under its edge (y 1680):
// right under the rows it stood squeezed on the edge; "Next" below it.
constexpr double LEGENDY = 1740, BUTTONSY = MIDY + 800;
constexpr int LEGENDCOLOUR = 0xE4DFF0;
// The episode's line a little up under the heading, clear above the first row.
constexpr double BELOWBULBS = 186, EPISODETITLEY = 318;
// The unlocked hero stands in the middle with its feet on the stage's boards, the two lines
// of its news above it: drawn near half again its own size, it is the screen's centrepiece,
// its frame's top clear of the news.
constexpr double UNLOCKEDFEET = 1790, UNLOCKEDSCALE = 1.45, UNLOCKEDSECONDLINE = BELOWBULBS + 190;
// The soles stand this far above the figure's frame's foot at its own size: its pool of
// light and shadow, the line-up's, lies under them, as wide as the figure has grown.
constexpr double UNLOCKEDSOLES = 45 * UNLOCKEDSCALE, UNLOCKEDSPOT = 1.8 * UNLOCKEDSCALE;

double rowy(std::size_t row) { return Y0 + ROWSTEP * static_cast<double>(row); }

std::vector<std::string>& report() { return ProgressTracking::state().endgamereport; }

void fadeoutthen(std::function<void()> steps) {
    FadeControl::fadeout(FadeControl::completion(std::move(steps)));
}

void go(const std::string& name) {
    if (const dyn::Class* next = SceneSwitch::find(name)) GameComplete::changescene(*next);
}

void print(const std::string& id, double y, const std::string& text, int colour,
           const std::shared_ptr<LocaleFont>& font) {
    Art::gettextfield(id).drawno_translate(MIDX, y, text, colour, 1.0,
                                           font ? font : MyLocale::state().headerfont,
                                           lumenkit::Text::CENTER);
}

void print(const std::string& id, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font = nullptr) {
    print(id, y, text, lumenkit::Col::WHITE, font);
}

// The text with its first letter a capital.
std::string capitalised(const std::string& text) {
    auto letters = kit::display::Utf8::decode(text);
    for (char32_t& c : letters) {
        const std::string one = kit::display::Utf8::encode(c);
        const std::string upper = MyLocale::uppercase(one);
        // Past the marks before the first letter ("¡", quotes).
        if (upper == MyLocale::lowercase(one)) continue;
        const auto up = kit::display::Utf8::decode(upper);
        if (up.size() == 1) c = up.front();
        break;
    }
    return kit::display::Utf8::encode(letters);
}

// A heading the tables write in capitals, as the display face's other titles read: in the
// language's small letters, its first letter a capital.
std::string sentencecase(const std::string& capitals) {
    return capitalised(MyLocale::lowercase(capitals));
}

// "THE {newcharacter}!" in small letters around the name as it is written.
std::string newcomerline(const std::string& who) {
    dyn::Value fields = dyn::Value::object();
    fields.asDict().set("newcharacter", dyn::Value(who));
    return MyLocale::variablestring(MyLocale::lowercase(MyLocale::translate("THE {newcharacter}!")),
                                    fields);
}

// The new contestant's name in the gold a newcomer's name reads in under a headline.
constexpr int NEWCOMERGOLD = 0xFFD54A;
// Either side of the hero, in the stage's wings between the hero and the curtains, a plate:
// on the left its description from its table and its health and dice, on the right what its
// first fight starts it with, as its sign on character select tells it. One plate on the right
// left the stage's left wing empty. Their lines in the readable face, a little larger than the
// face's own size (14 pixels at 1280 x 720 read small from the stage), centred on the plate's
// middle; both plates one height, level with each other.
constexpr double NEWCOMERX = 2280, NEWCOMERW = 750, NEWCOMERMID = 1140, NEWCOMERPAD = 48,
                 NEWCOMERLINE = 80, NEWCOMERGAP = 36, NEWCOMERSCALE = 1.2;
const char* const NEWCOMERSIZE = "[120%]";
constexpr std::size_t NEWCOMERROWS = 6, NEWCOMERTEXT = 3;
constexpr int NEWCOMERSTATS = 0xFFE36A, NEWCOMERHEAD = 0xF07AB8, NEWCOMERCARDS = 0xE4DFF0;

using NewcomerRow = GameComplete::NewcomerRow;
using NewcomerSides = std::array<std::vector<NewcomerRow>, 2>;

NewcomerSides newcomerrows(const elements::templates::CharacterTemplate& hero) {
    const MyLocale::State& l = MyLocale::state();
    const double width = (NEWCOMERW - 2 * NEWCOMERPAD) / NEWCOMERSCALE;
    NewcomerSides sides;
    auto& who = sides[0];
    auto& cards = sides[1];
    auto text = LineFit::wrapped(Game::splittrimandtranslate(hero.initialdescription, "|"), width,
                                 l.readablefont);
    if (text.size() > NEWCOMERTEXT) text.resize(NEWCOMERTEXT);
    for (const auto& t : text) who.push_back({t, lumenkit::Col::WHITE, l.readablefont, 0});
    const HeroSign::Start start = HeroSign::start(hero, width);
    if (!start.stats.empty()) {
        who.push_back({start.stats, NEWCOMERSTATS, l.legiblefont, who.empty() ? 0 : NEWCOMERGAP});
        cards.push_back({MyLocale::translate("Starting cards"), NEWCOMERHEAD, l.legiblefont, 0});
        for (const auto& c : start.cards) cards.push_back({c, NEWCOMERCARDS, l.legiblefont, 0});
    }
    for (auto& side : sides) {
        if (side.size() > NEWCOMERROWS) side.resize(NEWCOMERROWS);
        // A line too long for the plate at the larger size (a language's long health and dice)
        // keeps the face's own size, inside the plate.
        for (auto& row : side)
            if (Symbol::width(NEWCOMERSIZE + row.text, row.font) <= width * NEWCOMERSCALE)
                row.text = NEWCOMERSIZE + row.text;
    }
    return sides;
}

// A plate's height round its lines.
double newcomerheight(const std::vector<NewcomerRow>& rows) {
    double h = 2 * NEWCOMERPAD;
    for (const auto& r : rows) h += r.before + NEWCOMERLINE;
    return h;
}

// A scorecard row's plate of the image (the default framed one when empty), inset on each side.
GameComplete::SpritePtr rowplate(const std::string& image, double y, double inset, double alpha) {
    GameComplete::SpritePtr panel(GameDisplayView::createbackingpanel(image).release());
    panel->x = X0 + ROWPLATEX + inset;
    panel->y = y + ROWPLATEY + inset;
    panel->set_width(ROWPLATEWIDTH - 2 * inset);
    panel->set_height(ROWPLATEHEIGHT - 2 * inset);
    panel->set_alpha(alpha);
    return panel;
}

// Does the work of a reward at once, or behind a fade when the player asked for it.
void withfade(bool immediate, std::function<void()> work) {
    if (immediate) return work();
    fadeoutthen([work = std::move(work)] {
        work();
        FadeControl::fadein();
    });
}

bool activeon(const GameComplete::EpisodePtr& e, const std::string& row) {
    const auto& active = RunEpisode::state().activeepisode;
    return active && e && active == e && active->character == row;
}

std::string translated(const std::string& text, const std::string& key, const std::string& value) {
    dyn::Value fields = dyn::Value::object();
    fields.asDict().set(key, dyn::Value(value));
    return MyLocale::variablestring(MyLocale::translate(text), fields);
}

} // namespace

const std::array<const char*, GameComplete::ROWS> GameComplete::CHARACTERS = {
    "Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"};

void GameComplete::openfromloss() {
    screeninit();
    state().endtext.clear();
    getnextreward(true);
}

void GameComplete::newopengamecomplete() { openfromloss(); }

void GameComplete::oldopengamecomplete() {
    state().state = "endgame";
    screeninit();
    ProgressTracking::episodecompletechecks();
    state().endtext = {"Congratulations! Episode complete!", "(to do: episode complete cutscenes)"};
}

void GameComplete::screeninit() {
    State& s = state();
    // The run is over whichever way it ended.
    if (Game::state().continuesave) Savedata::deletesave("continuesave");
    s.scorecard_created = false;
    Art::initdisplayobjects();
    s.background = Art::gettwoframebackground("spotlightstage");
    s.alphabox = std::make_shared<displayobjects::FillRect>();
    s.redstarbacking = Art::makeredstarbacking();
    s.challengebacking.clear();
    for (int i = 0; i < 3; ++i) s.challengebacking.push_back(GameDisplayView::createbackingpanel());
    const auto atlas = Art::getwinepisodeatlas();
    s.winanimation_loop = displayobjects::AnimatedAESprite::loadFromJSON(
        "data/graphics/ui/win_episode/loop" + JSON, atlas);
    if (s.winanimation_loop) s.winanimation_loop->paused = true;
    s.winanimationstate = 0;
    Game::delaycall([] { state().winanimationstate = 1; }, 0.5 / BuildConfig::state().speed);
    s.winanimation_intro = displayobjects::AnimatedAESprite::loadFromJSON(
        "data/graphics/ui/win_episode/intro" + JSON, atlas);
    if (s.winanimation_intro) {
        s.winanimation_intro->set_loop(false);
        s.winanimation_intro->manager->onComplete = [] {
            state().winanimationstate = 2;
            if (state().winanimation_loop) state().winanimation_loop->paused = false;
        };
    }
}

void GameComplete::getnextreward(bool immediate) {
    auto& list = report();
    if (list.empty()) return;
    const std::string first = list.front();
    if (first == "completedepisode") {
        list.erase(list.begin());
        return withfade(immediate, &showcompletedepisodes);
    }
    if (first.find("newcharacter_") != std::string::npos) {
        list.erase(list.begin());
        const std::string name = lumenkit::S::getbranch(first, "_");
        return withfade(immediate, [name, immediate] {
            if (!immediate) audio::AudioControl::play("characterunlocked");
            showunlockedcharacter(name);
        });
    }
    if (first.rfind("c_", 0) == 0) withfade(immediate, &showunlockedchallenges);
}

void GameComplete::showcompletedepisodes() {
    audio::AudioControl::play("cutscene_audience");
    state().state = "completedepisode";
}

void GameComplete::showunlockedchallenges() {
    State& s = state();
    s.challengelist.clear();
    auto& list = report();
    for (auto it = list.begin(); it != list.end();) {
        if (it->rfind("c_", 0) != 0) {
            ++it;
            continue;
        }
        s.challengelist.push_back(lumenkit::S::getbranch(*it, "_"));
        it = list.erase(it);
    }
    s.state = "unlockedchallenges";
}

void GameComplete::showunlockedcharacter(const std::string& name) {
    State& s = state();
    s.unlockedcharacter = name;
    s.state = "unlockedcharacter";
    const auto hero = Gamedata::getchar(name);
    s.newcomerrows = hero ? newcomerrows(*hero) : NewcomerSides{};
    dropplayersprite();
    const std::string asset = lumenkit::S::lowercase(name);
    const std::string folder = "data/graphics/cutscenes/" + asset + "/" + asset;
    s.playersprite = std::make_shared<displayobjects::CutsceneSprite>();
    auto& p = *s.playersprite;
    p.addanimatedsprite(asset, "idle", folder + "_idle.json", folder + ".pck", true, 1.0);
    p.show("idle");
    p.scale = UNLOCKEDSCALE;
    p.x = MIDX - UNLOCKEDSCALE * p.getwidth("idle") / 2;
    p.y = UNLOCKEDFEET - UNLOCKEDSCALE * p.getheight("idle");
}

void GameComplete::drawnewcomer() {
    State& s = state();
    const double h = std::max(newcomerheight(s.newcomerrows[0]), newcomerheight(s.newcomerrows[1]));
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& rows = s.newcomerrows[side];
        // The left plate mirrors the right one about the stage's middle.
        const double left = side == 1 ? NEWCOMERX : 2 * MIDX - NEWCOMERX - NEWCOMERW;
        auto& plate = s.newcomerplates[side];
        if (!rows.empty()) {
            if (!plate) plate.reset(GameDisplayView::createbackingpanel().release());
            GameDisplayView::showbackingpanel(*plate, left, NEWCOMERMID - h / 2, NEWCOMERW, h);
        }
        // The lines stand in the middle of the plate's height.
        double at = NEWCOMERMID - newcomerheight(rows) / 2 + NEWCOMERPAD;
        for (std::size_t i = 0; i < NEWCOMERROWS; ++i) {
            auto& line =
                Art::gettextfield("newcomer" + std::to_string(side) + "_" + std::to_string(i));
            if (i >= rows.size()) {
                line.remove();
                continue;
            }
            at += rows[i].before;
            line.drawno_translate(left + NEWCOMERW / 2, at, rows[i].text, rows[i].colour, 1.0,
                                  rows[i].font, lumenkit::Text::CENTER);
            at += NEWCOMERLINE;
        }
    }
}

void GameComplete::dropplayersprite() {
    auto& p = state().playersprite;
    if (!p) return;
    p->dispose();
    p.reset();
}

double GameComplete::challengey(std::int32_t index, std::int32_t layout) {
    if (layout == 1) return MIDY - 180;
    if (layout == 2) return index == 0 ? MIDY - 420 : MIDY + 60;
    return MIDY - 600 + 420.0 * index;
}

void GameComplete::showchallenge(std::int32_t index, std::int32_t layout) {
    State& s = state();
    const auto k = static_cast<std::size_t>(index);
    if (k >= s.challengebacking.size() || k >= s.challengelist.size()) return;
    auto& panel = *s.challengebacking[k];
    const double y = challengey(index, layout);
    panel.x = MIDX - 600;
    panel.y = y;
    panel.set_width(1200);
    panel.set_height(360);
    // Solid, as the challenge screen's own panel: its light lines stand on the dark.
    panel.set_alpha(1.0);
    panel.draw();
    elements::Locked::showchallengecondition(MIDX - 600, y, 1200, 360, s.challengelist[k], true,
                                             "t" + std::to_string(index));
}

bool GameComplete::episodewon(const EpisodePtr& episode) {
    return episode && episode->progress && episode->progress->get("win").toInt() > 0;
}

double GameComplete::diealpha(const EpisodePtr& episode, bool unlocked) {
    if (episodewon(episode)) return 1.0;
    return unlocked ? 0.3 : 0.15;
}

void GameComplete::buildscorecard() {
    State& s = state();
    const double scale = Screen::get_scale4kto1080();
    for (std::size_t i = 0; i < ROWS; ++i) {
        const auto c = Gamedata::getchar(CHARACTERS[i]);
        // A row without its character reads as locked, its dice as not won.
        const bool unlocked = c && ProgressTracking::isunlocked(CHARACTERS[i]);
        s.scorecard_unlocked.push_back(unlocked);
        const double y = rowy(i);
        const double iconscale = unlocked ? ICONSCALE : LOCKEDICONSCALE,
                     inset = 180 * (ICONSCALE - iconscale) / 2;
        auto icon = std::make_shared<displayobjects::LumenkitSprite>(
            -1, -1, unlocked ? c->icon : "characters/charicon_unknown", X0 + ICONX + inset,
            y + ICONY + inset);
        icon->set_scale(scale * iconscale);
        // A locked hero's face stands back behind what unlocks it: three bright copies of it
        // read as the rows' subject.
        icon->set_alpha(unlocked ? 1.0 : LOCKEDICONALPHA);
        for (std::size_t j = 0; j < EPISODES; ++j)
            s.scorecard_episode.push_back(c && j < c->episodes.size() ? c->episodes[j] : nullptr);
        const auto active = RunEpisode::state().activeepisode;
        // Solid, so that a row reads as one framed line and not as a strip over the stage.
        s.scorecard_backing.push_back(rowplate("", y, 0, 1.0));
        s.scorecard_tint.push_back(
            active && active->character == CHARACTERS[i]
                ? rowplate("ui/panels/borderless_pink", y, TINTINSET, TINTALPHA)
                : nullptr);
        s.scorecard_charicons.push_back(icon);
    }
    s.scorecard_created = true;
}

void GameComplete::showscorecard() {
    State& s = state();
    if (!s.scorecard_created) buildscorecard();
    for (std::size_t i = 0; i < ROWS; ++i) {
        s.scorecard_backing[i]->draw();
        if (s.scorecard_tint[i]) s.scorecard_tint[i]->draw();
        s.scorecard_charicons[i]->draw();
        if (s.scorecard_unlocked[i])
            showscorerow(i);
        else
            showlockedrow(i);
    }
}

// Each episode a die: white with its pips once won, a dark empty slot with the pips faint
// on it while not, the one just played pulsing.
void GameComplete::showscorerow(std::size_t i) {
    State& s = state();
    const double t = lumenkit::Core::get_time();
    for (std::size_t j = 0; j < EPISODES; ++j) {
        const std::size_t k = i * EPISODES + j;
        const auto& e = s.scorecard_episode[k];
        const bool active = activeon(e, CHARACTERS[i]);
        const double scale = active ? 1.1 + 0.2 * std::sin(t / 200) : 1.0;
        const double x = X0 + SCOREDIEX + SCOREDIESTEP * static_cast<double>(j),
                     y = rowy(i) + SCOREDIEY;
        auto& slot = Art::getdrawimage("scoreslot" + std::to_string(k));
        if (active || episodewon(e))
            slot.remove();
        else
            slot.show(x, y, "ui/dice/lildie_empty", nullptr, 1.0, SCOREDIESCALE);
        // The pulse grows the die about its slot's middle, so it stays in line with its row.
        const double grown = SCOREDIESIZE * (scale - 1) / 2;
        Art::getdrawimage("scoredie" + std::to_string(k))
            .show(x - grown, y - grown, "ui/dice/dice" + std::to_string(j + 1), nullptr,
                  active ? 1.0 : diealpha(e, true), scale * SCOREDIESCALE);
    }
}

// A locked hero's row says where its dice would stand what unlocks it, and under that how:
// four rows of the same "Locked" read as copies. The secret one is only locked.
void GameComplete::showlockedrow(std::size_t i) {
    const MyLocale::State& l = MyLocale::state();
    const std::string row = std::to_string(i);
    const double y = rowy(i);
    const bool secret = std::string(CHARACTERS[i]) == "Jester";
    const std::string heading = secret ? "[lock] " + MyLocale::translate("Locked")
                                       : MyLocale::translate("[lock] To unlock this contestant:");
    Art::gettextfield("scorelocked" + row)
        .drawno_translate(X0 + SCOREDIEX, y + SCORELOCKEDY, heading, LOCKEDCOLOUR, 1.0,
                          l.headerfont ? LineFit::shrunk(heading, SCORELOCKEDWIDTH,
                                                         l.headerfont->scaled(SCORELOCKEDSCALE))
                                       : l.headerfont,
                          lumenkit::Text::LEFT);
    const auto lines = LineFit::wrapped({unlockhint(i)}, SCOREHINTWIDTH, l.notefont);
    const double first = lines.size() > 1 ? SCOREHINTY : SCOREHINTY + SCOREHINTPITCH / 2;
    for (std::size_t k = 0; k < 2; ++k)
        Art::gettextfield("scorehint" + row + "_" + std::to_string(k))
            .drawno_translate(X0 + SCOREDIEX, y + first + SCOREHINTPITCH * static_cast<double>(k),
                              k < lines.size() ? lines[k] : "", HINTCOLOUR, 1.0, l.notefont,
                              lumenkit::Text::LEFT);
}

std::string GameComplete::unlockhint(std::size_t row) {
    if (row >= ROWS) return "";
    if (std::string(CHARACTERS[row]) == "Jester") return MyLocale::translate("A secret contestant");
    return elements::Locked::unlockhint("unlock" + lumenkit::S::lowercase(CHARACTERS[row]));
}

void GameComplete::drawstate(double& buttons) {
    State& s = state();
    const MyLocale::State& l = MyLocale::state();
    if (s.state == "endgame") {
        const auto& anim = s.winanimationstate == 1 ? s.winanimation_intro : s.winanimation_loop;
        if (s.winanimationstate > 0 && anim) anim->update(), anim->draw();
        const auto n = static_cast<double>(s.endtext.size());
        for (std::size_t i = 0; i < s.endtext.size(); ++i)
            print("endtext" + std::to_string(i), MIDY + 216 - 48 * n + 120.0 * i, s.endtext[i],
                  l.gamefont);
        buttons = MIDY + 396 + 72 * n;
    } else if (s.state == "unlockedcharacter") {
        if (s.redstarbacking) {
            s.redstarbacking->update();
            s.redstarbacking->x = -30;
            s.redstarbacking->draw();
        }
        if (s.playersprite) {
            // Centred on the soles: the alignment counts the picture's unscaled size.
            Art::getdrawimage("unlockedshadow")
                .show(MIDX, UNLOCKEDFEET - UNLOCKEDSOLES, "cutscenes/stagespot", nullptr, 1.0,
                      UNLOCKEDSPOT, UNLOCKEDSPOT / 2, UNLOCKEDSPOT / 2);
            s.playersprite->update(), s.playersprite->draw();
        }
        drawnewcomer();
        // The tables' capitals set as the display face's other titles, the name as it is
        // written, in gold under the line that announces it.
        const std::string who = MyLocale::translate(s.unlockedcharacter);
        std::vector<std::string> lines;
        if (l.currentlanguage == "ko")
            lines = Game::splitandtrim(
                translated("YOU'VE UNLOCKED|THE {newcharacter}", "newcharacter", who), "|");
        else
            lines = {MyLocale::translate("YOU'VE UNLOCKED"), newcomerline(who)};
        if (!lines.empty()) print("unlocked0", BELOWBULBS, "[250%]" + sentencecase(lines[0]));
        if (lines.size() > 1)
            print("unlocked1", UNLOCKEDSECONDLINE, "[350%]" + capitalised(lines[1]), NEWCOMERGOLD,
                  nullptr);
        buttons = MIDY + 850;
    } else if (s.state == "unlockedchallenges") {
        const auto n = static_cast<std::int32_t>(s.challengelist.size());
        const std::int32_t layout = std::min(n, 3);
        for (std::int32_t i = 0; i < layout; ++i) showchallenge(i, layout);
        print("challengeheading", BELOWBULBS,
              "[350%]" +
                  MyLocale::translate(n == 1 ? "CHALLENGE COMPLETE!" : "CHALLENGES COMPLETE!"));
        buttons = MIDY + (n == 1 ? 240 : n == 2 ? 480 : 660);
        if (n > 3) {
            print("andmore", MIDY + 660, MyLocale::translate("...and more!"));
            buttons = MIDY + 780;
        }
    } else if (s.state == "completedepisode") {
        print("episodecomplete", BELOWBULBS, "[250%]" + MyLocale::translate("Episode complete!"));
        if (const auto& e = RunEpisode::state().activeepisode) {
            dyn::Value f = dyn::Value::object();
            f.asDict().set("character", dyn::Value(MyLocale::translate(e->character)));
            f.asDict().set("number", dyn::Value(e->level));
            f.asDict().set("episodename", dyn::Value(MyLocale::translate(e->episodename)));
            print("episodetitle", EPISODETITLEY,
                  "[120%]" +
                      MyLocale::variablestring(
                          MyLocale::translate("{character} episode {number}: {episodename}"), f));
        }
        showscorecard();
        print("scorelegend", LEGENDY,
              MyLocale::translate("Each die is one episode. It turns white when you win it."),
              LEGENDCOLOUR, l.notefont);
        buttons = BUTTONSY;
    } else {
        buttons = -1;
    }
}

void GameComplete::button(double y) {
    Gui::moveto(MIDX - ExtendedGui::state().halfbuttonwidth, y);
    auto& b = Art::getbutton("gamecompletebutton");
    if (!report().empty()) {
        if (b.showanddraw("Next")) getnextreward();
        return;
    }
    if (state().state == "unlockedchallenges") {
        if (b.showanddraw("View"))
            fadeoutthen([] {
                audio::AudioControl::play("music_challengescreen");
                const std::string first =
                    state().challengelist.empty() ? "" : state().challengelist.front();
                go("states.ChallengeScreen");
                SceneSwitch::call("states.ChallengeScreen", "setcursorto", {dyn::Value(first)});
                FadeControl::fadein();
            });
        return;
    }
    if (b.showanddraw("Continue"))
        fadeoutthen([] {
            audio::AudioControl::play("music_characterselect");
            go("states.CharacterSelect");
            FadeControl::fadein();
        });
}

void GameComplete::update() {
    Screen::startupdate();
    State& s = state();
    if (s.background) {
        s.background->changeimageframe(
            static_cast<std::int64_t>(lumenkit::Core::get_time()) % 600 > 300 ? 0 : 1);
        s.background->draw();
    }
    if (s.alphabox) {
        s.alphabox->show(0, 0, StageSize::current().width, StageSize::current().height, 0x000000,
                         0.5);
        s.alphabox->draw();
    }
    double buttons = -1;
    drawstate(buttons);
    if (buttons >= 0) button(buttons);
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
}

void GameComplete::decompose() {
    Art::clearupdisplayobjects();
    State& s = state();
    if (s.background) s.background->dispose();
    if (s.alphabox) s.alphabox->dispose();
    for (const auto& a : {s.redstarbacking, s.winanimation_intro, s.winanimation_loop})
        if (a) a->dispose();
    dropplayersprite();
    for (auto& plate : s.newcomerplates) {
        if (plate) plate->dispose();
        plate.reset();
    }
    for (auto* list :
         {&s.challengebacking, &s.scorecard_backing, &s.scorecard_charicons, &s.scorecard_tint}) {
        for (const auto& p : *list)
            if (p) p->dispose();
        list->clear();
    }
    s.scorecard_episode.clear();
    s.scorecard_unlocked.clear();
    s.scorecard_created = false;
    s.background.reset();
    s.alphabox.reset();
    s.redstarbacking.reset();
    s.winanimation_intro.reset();
    s.winanimation_loop.reset();
}

const dyn::Class& GameComplete::reflection() {
    State& s = state();
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<GameComplete>("states.GameComplete"))
            .staticField("state", &s.state)
            .staticField("unlockedcharacter", &s.unlockedcharacter)
            .staticField("challengelist", &s.challengelist)
            .staticMethod("openfromloss", &openfromloss)
            .staticMethod("newopengamecomplete", &newopengamecomplete)
            .staticMethod("oldopengamecomplete", &oldopengamecomplete)
            .staticMethod("getnextreward",
                          [](const dyn::Value& immediate) { getnextreward(immediate.truth()); })
            .build();
    return cls;
}

} // namespace states
