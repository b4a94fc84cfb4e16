#include "states/options/Editormode.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterName.h"
#include "elements/templates/FighterTemplate.h"
#include "game/state/StageSize.h"
#include "game/config/BuildConfig.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "states/fight/Combat.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "states/options/EditorRiser.h"
#include "game/locale/Symbol.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

constexpr int BLUE = 8;

double bw() { return ExtendedGui::state().buttonwidth; }

std::shared_ptr<elements::Fighter> player() { return Game::player(); }
std::shared_ptr<elements::Fighter> monster() { return Game::monster(); }

// A board's line naming its fighter (or that none is chosen), in the face of the fight's
// headings: it names what the board is about.
void printcentred(displayobjects::Print& p, double x, double y, const std::string& text) {
    p.drawtranslate(x, y, text, 0xFFFFFF, 1.0, MyLocale::state().headingfont,
                    lumenkit::Text::CENTER);
}

// A board of the page, made on its first show; centred on x.
displayobjects::TitledPanel& board(std::shared_ptr<displayobjects::TitledPanel>& held, double x,
                                   double y, double width, double height,
                                   const std::string& title) {
    if (!held) held = std::make_shared<displayobjects::TitledPanel>();
    held->draw(x - width / 2, y, width, height, title);
    return *held;
}

// The set-up page's two boards, each centred under its fighter, reaching down to the wall's
// foot, and the buttons' row on the floor below.
constexpr double SIDEWIDTH = 1040, SIDETOP = 270, SIDEHEIGHT = 1380, SIDEOFFSET = 540,
                 ACTIONROW = 1740;
// A chosen fighter's name under the board's title, above the figure; an empty board says
// there that none is chosen.
constexpr double NAMETOP = SIDETOP + 156;
// The boards' Change buttons below the middle, the enemy's random pick under its own.
constexpr double CHANGEDOWN = 150;
// The action row's plate reaches this far over and under its buttons.
constexpr double ACTIONPAD = 30;

std::vector<std::string> translated(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const auto& key : keys) out.push_back(MyLocale::translate(key));
    return out;
}

// Texts looked up and broken into lines no wider than width, kept under the id's fit.
const std::vector<std::string>& helplines(const std::string& id,
                                          const std::vector<std::string>& keys, double width,
                                          const std::shared_ptr<LocaleFont>& font) {
    return Editormode::state().helpfits[id].fitted(translated(keys), width, font);
}

// Texts looked up and broken into lines no wider than width, centred on x from y down.
constexpr double LINESTEP = 60;
double centredlines(const std::string& id, double x, double y, double width,
                    const std::vector<std::string>& keys, int colour,
                    const std::shared_ptr<LocaleFont>& font, double step = LINESTEP) {
    std::size_t i = 0;
    for (const auto& line : helplines(id, keys, width, font)) {
        Art::gettextfield(id + std::to_string(i++))
            .drawno_translate(x, y, line, colour, 1.0, font, lumenkit::Text::CENTER);
        y += step;
    }
    return y;
}

// The editor's help lines, in a light ink in the face of notes.
constexpr int HINTTEXT = 0xF4F0FA;
// What a board is for, in lines fitted to the board's width from y down.
double about(const displayobjects::TitledPanel& board, const std::string& id, double y,
             const std::vector<std::string>& keys) {
    return centredlines(id, board.centre(), y, board.width(), keys, HINTTEXT,
                        MyLocale::state().notefont);
}

// Where a fighter stands on a set-up board, chosen or not: a lit riser under a spotlight's
// cone, the picture's foot just over the Change button, the riser's top FEET down. A chosen
// fighter's soles stand on it; an empty board's cone stays empty, a stage waiting for one.
// The riser's top stands 515 of the picture's 600 down (tools/artmaker's plinth).
constexpr double STAGEMIDDLE = 1080, PLINTHSIZE = 600, PLINTHBOTTOM = STAGEMIDDLE + CHANGEDOWN - 12,
                 PLINTHTOP = PLINTHBOTTOM - PLINTHSIZE, FEET = PLINTHTOP + 515;
// The hero's offsets that put its soles on the riser's top, and an enemy's whose figure
// could not be measured.
constexpr double PLAYERDOWN = 563, ENEMYDOWN = 735;
void plinth(const std::string& id, double centre) {
    Art::getdrawimage(id + "plinth").show(centre - PLINTHSIZE / 2, PLINTHTOP, "ui/editor/plinth");
}

// The row under the boards' Change buttons: the enemy's random pick, and level with it the
// player board's hint, so that neither board has a bare foot.
double underchange() {
    return StageSize::current().heightmid + CHANGEDOWN + 30 + ExtendedGui::state().buttonheight;
}

// The hint's lines in the notes' face, centred on that row's middle, closer when a long
// translation's lines would not stay within the board.
constexpr double HINTROOM = 210;
void boardhint(const displayobjects::TitledPanel& board, const std::string& id,
               const std::vector<std::string>& keys) {
    const auto& font = MyLocale::state().notefont;
    const auto lines = static_cast<double>(helplines(id, keys, board.width(), font).size());
    const double step = std::min(LINESTEP, HINTROOM / std::max(lines, 1.0));
    const double middle = underchange() + ExtendedGui::state().buttonheight / 2;
    centredlines(id, board.centre(), middle - lines * step / 2 - 6, board.width(), keys, HINTTEXT,
                 font, step);
}

// The editor's name on a plate in the middle of the top bar, on every page, level with its
// buttons: the bar stood without a title.
constexpr double TITLEPLATEWIDTH = 900;
void titleplate() {
    const auto& g = ExtendedGui::state();
    const double x = StageSize::current().widthmid - TITLEPLATEWIDTH / 2, y = 60;
    Art::getplate("editortitle").show(x, y, TITLEPLATEWIDTH, g.buttonheight);
    const auto& font = MyLocale::state().labelfont;
    Art::gettextfield("editortitle")
        .drawtranslate(StageSize::current().widthmid,
                       y + (g.buttonheight - MyLocale::LABELSIZE * 1.2) / 2, "Editor", 0xFFFFFF,
                       1.0, font, lumenkit::Text::CENTER);
}

// Until both sides are chosen, the row says what "Fight!" waits for, in the gold of the
// game's notes, the line and "Mods" after it centred together; where "Mods" then stands.
constexpr int WAITINGTEXT = 0xF2D27A;
constexpr double ROWGAP = 60;
double notreadyline(double middle, double most) {
    const auto& font = MyLocale::state().notefont;
    const std::vector<std::string> keys = {"Choose a player and an enemy to fight."};
    const auto& lines = helplines("editorwaiting", keys, most, font);
    double width = 0;
    for (const auto& line : lines) width = std::max(width, Symbol::width(line, font));
    const double left = StageSize::current().widthmid - (width + ROWGAP + bw()) / 2;
    const auto count = static_cast<double>(lines.size());
    centredlines("editorwaiting", left + width / 2, middle - count * LINESTEP / 2 - 6, most, keys,
                 WAITINGTEXT, font);
    return left + width + ROWGAP;
}

// The warning's box to tick, large, on a plate round it and its label so that the two read
// as one control, centred on x from top down; whether it is ticked.
constexpr double TICKPAD = 36;
bool understandtick(double x, double top, bool ticked) {
    const auto& font = MyLocale::state().headingfont;
    const auto [width, height] = displayobjects::GuiComponent::radiosize("I understand!", font);
    // The label's room past it is hit area, not ink: the plate hugs what shows.
    const double shown = width - 0.75 * font->size;
    Art::getplate("editortick")
        .show(x - shown / 2 - TICKPAD, top, shown + 2 * TICKPAD, height + 2 * TICKPAD);
    Gui::moveto(x - shown / 2, top + TICKPAD);
    return Art::getgui().radio("I understand!", ticked, font);
}

// Whether a control switched page or screen this frame: the rest of the frame is skipped.
bool& leftframe() { return Editormode::state().leftframe; }

} // namespace

void Editormode::init() {
    auto& s = state();
    screeninit();
    s.animated_overworld.clear();
    s.intromessage = {"Welcome to the Rollmire Editor!", "", "Beware. This spoils THE WHOLE game.",
                      "Proceed at your own peril!"};
    s.accepteditorwarning = BuildConfig::state().debug_disableeditorwarning;
    Game::set_player(nullptr);
    s.currentscreen = "intro";
    if (s.accepteditorwarning) {
        s.currentscreen = "combat";
        choosecharacter("Warrior");
    }
    Game::set_monster(nullptr);
    s.equipmentselectionstate.clear();
    clearselection();
    s.enemylevel = 0;
    s.supermode = false;
    s.levelenemies.clear();
    for (int level = 1; level <= 6; ++level) {
        auto names = Gamedata::completeenemylist(level);
        std::sort(names.begin(), names.end());
        s.levelenemies.push_back(names);
    }
    s.playeroptions = {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"};
}

void Editormode::screeninit() {
    auto& s = state();
    s.animated_overworld.clear();
    clearalltempdisplayobjects();
    Art::initdisplayobjects();
    s.background = Art::geteditorbackground();
    s.spellbacking = GameDisplayView::createbackingpanel();
}

void Editormode::clearalltempdisplayobjects() {
    auto& s = state();
    Art::clearupdisplayobjects();
    s.animated_overworld.clear(); // its widgets were the pool's
    if (s.button.empty()) {
        for (int i = 0; i < 30; ++i) {
            s.button.push_back(std::make_shared<displayobjects::Button>());
            s.textfield.push_back(std::make_shared<displayobjects::Print>());
        }
        return;
    }
    for (auto& b : s.button) b->remove();
    for (auto& p : s.textfield) p->remove();
    for (auto* b : {&s.welcome, &s.playerboard, &s.enemyboard})
        if (*b) (*b)->remove();
}

void Editormode::changecurrentscene(const std::string& page) {
    state().currentscreen = page;
    clearalltempdisplayobjects();
    // The old page's later widgets would be drawn again after the clearing and stay.
    leftframe() = true;
}

void Editormode::changescene(const dyn::Class& next) {
    decompose();
    leftframe() = true;
    SceneSwitch::to(next);
}

void Editormode::decompose() {
    Art::clearupdisplayobjects();
    clearalltempdisplayobjects();
    if (state().spellbacking) state().spellbacking->dispose();
    state().spellbacking = nullptr;
    Screen::forcestageclear();
    if (state().background) state().background->remove();
}

bool Editormode::backbutton(const std::string& page) {
    Gui::moveto(StageSize::current().width - 1.25 * bw(), 60);
    if (!Art::getbutton().showanddraw("Back")) return false;
    // The page behind "Back" goes on drawing this frame.
    const bool left = leftframe();
    changecurrentscene(page);
    leftframe() = left;
    return true;
}

void Editormode::update() {
    auto& s = state();
    leftframe() = false;
    Screen::startupdate();
    Screen::align(0, 0);
    if (s.background) s.background->draw();
    Gui::moveto(0.25 * bw(), 60);
    if (s.button[0]->show("Back to Title", BLUE))
        FadeControl::fadeout(FadeControl::completion(backtotitle));
    s.button[0]->draw();
    titleplate();
    const std::string page = s.currentscreen;
    if (page == "combat")
        combatscreen();
    else if (page == "enemyselect")
        enemyselectscreen();
    else if (page == "intro")
        introscreen();
    else if (page == "playerselect")
        playerselectscreen();
    else if (page == "giveitem")
        giveitemscreen();
    else if (page == "learnspell")
        learnspellscreen();
    if (leftframe()) return;
    closeframe();
}

void Editormode::backtotitle() {
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    Game::state().continuesave = nullptr;
    Title::state().testingmode = false;
    audio::AudioControl::play("music_titlescreen");
    changescene(Title::reflection());
    FadeControl::fadein();
}

// The warning on a board in the middle of the stage, its first line the board's title, the
// rest in the choice face; the checkbox and "Start" below them.
void Editormode::introscreen() {
    auto& s = state();
    const auto& stage = StageSize::current();
    const auto& fonts = MyLocale::state();
    if (!s.welcome) s.welcome = std::make_shared<displayobjects::TitledPanel>();
    auto& board = *s.welcome;
    // Just under the top bar and down to the wall's foot, as the set-up page's boards stand,
    // where it stood low with a wide gap under the bar.
    const double width = 2100;
    board.draw(stage.widthmid - width / 2, SIDETOP, width, SIDEHEIGHT,
               s.intromessage.empty() ? "" : s.intromessage.front());
    double y = board.top() + 100;
    for (std::size_t i = 1; i < s.intromessage.size(); ++i) {
        if (s.intromessage[i].empty()) continue;
        s.textfield[i]->drawtranslate(board.centre(), y, s.intromessage[i], 0xFFFFFF, 1.0,
                                      fonts.choicefont, lumenkit::Text::CENTER);
        y += 100;
    }
    s.accepteditorwarning = understandtick(board.centre(), y + 80, s.accepteditorwarning);
    about(board, "editorabout", y + 320,
          {"Here you set up any fight: pick a hero and an enemy[;] give them cards[;] items and "
           "levels[;] then play it.",
           "Mods opens the mod manager[;] where you make and load mods."});
    Gui::moveto(board.centre() - bw() / 2, board.bottom() - ExtendedGui::state().buttonheight - 60);
    if (!s.accepteditorwarning) {
        // Locked until the box is ticked, the line under it saying so.
        auto& start = Art::getbutton("iunderstand");
        start.largereason = true;
        start.unavailableshow("Start", "Tick the box above to begin.");
        start.draw();
    } else if (Art::getbutton().showanddraw("Start", BLUE)) {
        changecurrentscene("combat");
    }
}

void Editormode::combatscreen() {
    playerside();
    if (leftframe()) return;
    enemyside();
    if (leftframe()) return;
    auto& s = state();
    const double wm = StageSize::current().widthmid;
    // On the stage's floor, clear below the line where the back wall meets it.
    const double row = ACTIONROW;
    // "Fight!" once both are chosen, left of "Mods" in one row centred under the boards.
    const bool ready = player() && monster();
    // The row on a plate as wide as the boards over it, so its buttons read as the page's
    // actions, where "Mods" stood alone on the bare floor.
    const double bh = ExtendedGui::state().buttonheight;
    Art::getplate("editoractions")
        .show(wm - SIDEOFFSET - SIDEWIDTH / 2, row - ACTIONPAD, 2 * SIDEOFFSET + SIDEWIDTH,
              bh + 2 * ACTIONPAD);
    double mods = wm + ROWGAP / 2;
    if (ready) {
        Gui::moveto(wm - bw() - ROWGAP / 2, row);
        if (s.button[3]->showanddraw("Fight!"))
            FadeControl::fadeout(FadeControl::completion(startfight));
    } else {
        mods = notreadyline(row + bh / 2, 2 * (SIDEOFFSET - ACTIONPAD) + SIDEWIDTH - ROWGAP - bw());
    }
    Gui::moveto(mods, row);
    // In the boards' own violet: a red button alone on the floor read as a warning.
    if (s.button[4]->showanddraw("Mods")) {
        FadeControl::fadeout(FadeControl::completion([] {
            if (const dyn::Class* modmode = SceneSwitch::find("states.Modmode"))
                changescene(*modmode);
            FadeControl::fadein();
        }));
    }
}

void Editormode::playerside() {
    auto& s = state();
    const double wm = StageSize::current().widthmid, hm = StageSize::current().heightmid;
    auto& side = board(s.playerboard, wm - SIDEOFFSET, SIDETOP, SIDEWIDTH, SIDEHEIGHT, "Player");
    plinth("editorplayer", side.centre());
    if (const auto p = player()) {
        if (!p->graphic) Art::changeplayer(*p);
        elements::FighterView::show(*p, 0, wm - 880, PLAYERDOWN);
        printcentred(*s.textfield[0], wm - SIDEOFFSET, NAMETOP, p->name);
    } else {
        printcentred(*s.textfield[0], wm - SIDEOFFSET, NAMETOP, "No player chosen");
    }
    boardhint(side, "editorplayerabout",
              {"Pick one of the six heroes[;] then give them cards[;] items[;] spells or levels."});
    Gui::moveto(wm - SIDEOFFSET - bw() / 2, hm + CHANGEDOWN);
    if (s.button[1]->showanddraw("Change")) {
        changecurrentscene("playerselect");
        return;
    }
}

void Editormode::enemyside() {
    auto& s = state();
    const double wm = StageSize::current().widthmid, hm = StageSize::current().heightmid;
    auto& side = board(s.enemyboard, wm + SIDEOFFSET, SIDETOP, SIDEWIDTH, SIDEHEIGHT, "Enemy");
    plinth("editorenemy", side.centre());
    if (const auto m = monster()) {
        if (!m->graphic) Art::changemonster(*m);
        // Its figure as tall as a hero's on the same riser, whatever its art's size.
        const auto at = EditorRiser::fit(*m, side.centre(), FEET, {wm + 20, ENEMYDOWN});
        elements::FighterView::show(*m, 0, at.x, at.y);
        m->update();
        s.textfield[1]->drawno_translate(wm + SIDEOFFSET, NAMETOP, elements::FighterName::shown(*m),
                                         0xFFFFFF, 1.0, MyLocale::state().headingfont,
                                         lumenkit::Text::CENTER);
    } else {
        printcentred(*s.textfield[1], wm + SIDEOFFSET, NAMETOP, "No enemy chosen");
    }
    Gui::moveto(wm + SIDEOFFSET - bw() / 2, hm + CHANGEDOWN);
    if (s.button[2]->showanddraw("Change")) {
        changecurrentscene("enemyselect");
        return;
    }
    // A button under Change: the word by a die at the board's top read as the chosen enemy.
    Gui::moveto(wm + SIDEOFFSET - bw() / 2, underchange());
    if (Art::getbutton("randomenemy").showanddraw("Random enemy")) randomenemy();
}

bool Editormode::randomenemy() {
    const auto& enemies = Gamedata::state().fighterlist_enemies;
    if (enemies.empty()) return false;
    const auto name = lumenkit::Random::pick(enemies.vector());
    if (!name || !Gamedata::getfightertemplate(*name)) return false;
    const auto m = elements::Fighter::make(*name, false);
    Game::set_monster(m);
    return true;
}

void Editormode::chooseenemy(const std::string& name) {
    if (!Gamedata::getfightertemplate(name)) return;
    Game::set_monster(elements::Fighter::make(name, state().supermode && Game::hassuper(name)));
}

void Editormode::startfight() {
    const auto songs = Game::getsonglist(-1);
    const auto song = lumenkit::Random::pick(songs);
    const std::string track = song ? *song : "";
    audio::AudioControl::prepareforevent({track});
    audio::AudioControl::oneventsready([track] {
        const auto m = monster();
        if (!m) return;
        audio::AudioControl::play("stopallmusic");
        if (!track.empty()) audio::AudioControl::play(track);
        Rules::reset();
        Combat::startcombat(m);
        changescene(Combat::reflection());
        FadeControl::fadein();
    });
}

const dyn::Class& Editormode::reflection() {
    auto& s = state();
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<Editormode>("states.Editormode"))
            .staticMethod("changecurrentscene", [](std::string page) { changecurrentscene(page); })
            .staticMethod("backbutton", [](std::string page) { return backbutton(page); })
            .staticField("currentscreen", &s.currentscreen)
            .staticField("currentscreenmode", &s.currentscreenmode)
            .staticField("accepteditorwarning", &s.accepteditorwarning)
            .staticField("enemylevel", &s.enemylevel)
            .staticField("supermode", &s.supermode)
            .build();
    return cls;
}

} // namespace states
