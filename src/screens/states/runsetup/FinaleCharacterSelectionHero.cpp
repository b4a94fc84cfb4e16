// The chosen hero alone: its words in speech boxes one after another, then the rules and
// the way into the run.
#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/Dict.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Selection = FinaleCharacterSelection;

struct Look {
    std::string name;
    int col;
    std::string sound;
};

// The hero's speech title colour and typing sound.
Look look(const std::string& name) {
    using lumenkit::Col;
    // Each row pairs a hero's exact name with its look. Jester and Thief take the palette's red
    // and green at 1.25 times the lightness.
    const Look looks[] = {{"Inventor", 0xFFE48D, "chat_inventor"},
                          {"Jester", Col::multiplylightness(Col::RED, 1.25), "chat_jester"},
                          {"Robot", 0xDDDDDD, "chat_robot"},
                          {"Thief", Col::multiplylightness(Col::GREEN, 1.25), "chat_thief"},
                          {"Warrior", Col::LIGHTBLUE, "chat_warrior"},
                          {"Witch", 0xB496EC, "chat_witch"}};
    for (const Look& l : looks)
        if (l.name == name) return l;
    // A name outside the table still gets a usable look: a white title under its own name and the
    // Warrior's typing sound. The match above is case-sensitive, so "witch" would land here too.
    return {name, Col::WHITE, "chat_warrior"};
}

// The hero stands on the stage's boards left of the rules, on the line-up's pool of light
// and shadow under its soles (they stand that far above its frame's foot).
constexpr double HEROSCALE = 0.75, HEROFEET = 1850, HEROLEFTOFMIDDLE = 1050, HEROSOLES = 34,
                 SPOTSCALE = 1.35;

// Read afresh on each call. choosehero() writes the same field, so the speech, the rules and the
// run agree on one name.
std::string hero() { return elements::Monstermode::state().selectedplayer; }

// The hero's name is translated on its own before it fills {selectedcharacter}. drawrules() calls
// this every frame.
std::vector<std::string> rulelines() {
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("selectedcharacter", dyn::Value(MyLocale::translate(hero())));
    return {"- " + MyLocale::translate("Find a way to rescue everyone and escape the dungeons."),
            "- " +
                MyLocale::variablestring(
                    MyLocale::translate("If {selectedcharacter} is knocked out[;] it's game over."),
                    dyn::Value::object(vars))};
}

void leftprint(const std::string& id, double x, double y, const std::string& text,
               const std::shared_ptr<LocaleFont>& font) {
    Art::gettextfield(id).drawno_translate(x, y, text, lumenkit::Col::WHITE, 1.0, font,
                                           lumenkit::Text::LEFT);
}

void fadeoutthen(void (*then)()) { FadeControl::fadeout(FadeControl::completion(then)); }

// The last of the character templates for the episode's character, by name in any case.
std::shared_ptr<elements::templates::CharacterTemplate> charactertemplate(const std::string& c) {
    std::shared_ptr<elements::templates::CharacterTemplate> found;
    for (const auto& t : Gamedata::state().charactertemplates)
        if (t && lumenkit::S::lowercase(t->name) == lumenkit::S::lowercase(c)) found = t;
    // Null when no template matches; makeplayer() then leaves the player's own template in place
    // and logs a warning.
    return found;
}

// The stop comes first, so that it cannot cut off the sounds started after it. Without a first
// floor, only the stop and the selection sound play.
void playfirstfloor() {
    audio::AudioControl::play("stopallmusic");
    audio::AudioControl::play("selectcharacter");
    const auto& floors = Dungeon::state().floor;
    if (floors.empty() || !floors.front()) return;
    const auto& floor = *floors.front();
    // A floor without a style counts as style 0 for its atmosphere.
    audio::AudioControl::play(
        Dungeon::getatmosphereeventname(floor.style ? static_cast<std::int32_t>(*floor.style) : 0));
    audio::AudioControl::play(floor.theme);
}

} // namespace

void FinaleCharacterSelection::makehero(const std::string& name) {
    State& s = state();
    const std::string n = lumenkit::S::lowercase(name);
    // Picking a hero again after "Back" comes through here, so the earlier sprite is disposed
    // before its pointer is overwritten.
    if (s.playersprite) s.playersprite->dispose();
    s.playersprite = std::make_shared<displayobjects::CutsceneSprite>();
    auto& p = *s.playersprite;
    const std::string folder = "data/graphics/cutscenes/" + n + "/" + n;
    p.addanimatedsprite(n, "idle", folder + "_idle.json", folder + ".pck", true, 1.0);
    p.show("idle", true);
    p.scale = HEROSCALE;
    s.playeroffset =
        utils::Point::make(-HEROLEFTOFMIDDLE, HEROFEET - StageSize::current().heightmid);
    // Centres the scaled picture on the hero's spot. With a stage middle of 1920 the spot is 870;
    // an idle picture 800 wide is drawn 600 wide, so its left edge goes to 570.
    p.x = StageSize::current().widthmid + s.playeroffset->x - HEROSCALE * p.getwidth("idle") / 2;
    // Puts the frame's foot at HEROFEET: a picture 1600 high is drawn 1200 high and starts at y
    // 650.
    p.y = HEROFEET - HEROSCALE * p.getheight("idle");
}

// Prepares everything drawhero() reads before the timer lets the speech begin. Until then the
// phase is ENTERING and the hero stands there silent.
void FinaleCharacterSelection::changetoconfirmationscreen() {
    State& s = state();
    const std::string name = hero();
    makehero(name);
    // The whole speech is translated first and then cut at "||", one part per speech box.
    // drawspeech() cuts each part again at a single "|", so "a|b||c" gives a box of two lines and
    // a box of one.
    s.translatedwords =
        Game::splitandtrim(MyLocale::translate(Game::getfinalewords(name, -1)), "||");
    // drawspeech() finds boxes by index and reuses what is there, so boxes of an earlier speech
    // have to go or they would carry their state into this one.
    for (const auto& box : s.textboxes) box->dispose();
    s.textboxes.clear();
    s.textboxprogress = 0;
    s.phase = ENTERING;
    audio::AudioControl::play("chat_" + lumenkit::S::lowercase(name) + "_voice", "personality");
    // The rules start half a stage height below their resting place; showrules() slides this
    // offset to 0.
    s.uioffset = utils::Point::make(0, StageSize::current().heightmid);
    // The wait shrinks as the game speed grows: at speed 2 it is 0.25 seconds.
    Game::delaycall([] { state().phase = SPEAKING; }, WAIT / BuildConfig::state().speed);
}

void FinaleCharacterSelection::drawhero() {
    State& s = state();
    // The pool is drawn with the backdrop, under the hero, centred on its soles: the
    // alignment counts the picture's unscaled size.
    if (s.playersprite)
        Art::getdrawimage("finaleheroshadow")
            .show(StageSize::current().widthmid + s.playeroffset->x, HEROFEET - HEROSOLES,
                  "cutscenes/stagespot", nullptr, 1.0, SPOTSCALE, SPOTSCALE / 2, SPOTSCALE / 2);
    Screen::endupdate();
    Screen::startrender();
    if (s.playersprite) {
        s.playersprite->update();
        s.playersprite->draw();
    }
    // Relies on the order of Phase: RULES comes after SPEAKING, so the speech stays up beside the
    // rules.
    if (s.phase >= SPEAKING) drawspeech();
    if (s.phase == RULES) drawrules();
    // Checked after drawspeech(), which may have finished the last box in this same frame. An
    // empty speech passes at once, as 0 >= 0. showrules() changes the phase, so this fires once
    // per speech, and the rules are first drawn on the next frame.
    if (s.phase == SPEAKING &&
        s.textboxprogress >= static_cast<std::int32_t>(s.translatedwords.size()))
        showrules();
    Screen::endrender();
}

void FinaleCharacterSelection::drawspeech() {
    State& s = state();
    const std::string name = hero();
    const std::string n = lumenkit::S::lowercase(name);
    const Look l = look(name);
    for (std::size_t i = 0; i < s.translatedwords.size(); ++i) {
        // Boxes are made for every part, even those still waiting, so that index i in textboxes
        // matches index i in translatedwords.
        if (s.textboxes.size() <= i)
            s.textboxes.push_back(std::make_shared<displayobjects::Textbox>());
        const auto at = static_cast<std::int32_t>(i);
        // Parts up to the current one are drawn every frame, so finished boxes stay visible; later
        // ones wait their turn.
        if (at > s.textboxprogress) continue;
        const bool done = s.textboxes[i]->displaytitle(
            StageSize::current().widthmid, 480, name, l.col,
            Game::splitandtrim(s.translatedwords[i], "|"), true, lumenkit::Gfx::CENTER,
            lumenkit::Gfx::BOTTOM, l.sound, "characters/" + n + "/charicon_" + n, true);
        // Only the current box moves the count on, so a finished box that reports done again is
        // not counted twice. The loop then reaches the next part with the raised count, and that
        // box starts in the same frame.
        if (done && at == s.textboxprogress) ++s.textboxprogress;
    }
}

void FinaleCharacterSelection::showrules() {
    State& s = state();
    s.phase = RULES;
    // Zero tells drawrules() to measure the lines again, since their width depends on the hero's
    // name and the language.
    s.twidth = 0;
    audio::AudioControl::play("_whoosh");
    // The tween's functions hold their own reference to the point, so it stays alive for them even
    // if the state is given a new one.
    const auto p = s.uioffset;
    kit::tween::Tweens::Spec spec;
    spec.seconds = SLIDE / BuildConfig::state().speed;
    kit::tween::Tweens::shared().to(
        p, {{"y", [p] { return p->y; }, [p](double v) { p->y = v; }, 0.0}}, spec);
}

void FinaleCharacterSelection::drawrules() {
    State& s = state();
    const auto& fonts = MyLocale::state();
    // The rules are read at 720p: the game's face a fifth larger, 12 px there.
    std::vector<std::string> lines = rulelines();
    // The size mark goes on before the measuring below, so that the width found is the width
    // drawn.
    for (std::string& line : lines) line = "[120%]" + line;
    if (s.twidth == 0)
        for (const std::string& line : lines)
            s.twidth = std::max(s.twidth, Symbol::bounds(line, fonts.gamefont).width);
    // The lines are left-aligned, but the block as a whole is centred by its widest line: 1400
    // wide on a middle of 1920 starts at 1220.
    const double x = StageSize::current().widthmid - s.twidth / 2.0;
    // With a half height of 1080 the block starts at y 2560, below the stage, and comes to rest at
    // 1480.
    const double y0 = s.uioffset->y + StageSize::current().heightmid + 400;
    leftprint("", x, y0 - 30, "[120%]" + MyLocale::translate("Rules"), fonts.headerfont);
    for (std::size_t i = 0; i < lines.size(); ++i)
        leftprint("episoderulesdesc" + std::to_string(i), x, y0 + 92 + 100.0 * i, lines[i],
                  fonts.gamefont);
    const double half = ExtendedGui::state().halfbuttonwidth;
    Gui::moveto(half * 0.2, 120);
    if (Art::getbutton().showanddraw("Back")) fadeoutthen(&changetoselectionscreen);
    // Placed from y0, so "Start" slides in with the rules; "Back" has a fixed place. Two lines put
    // it 400 under y0.
    Gui::moveto(StageSize::current().widthmid - half, y0 + 100.0 * (lines.size() + 2));
    if (Art::getbutton().showanddraw("Start")) fadeoutthen(&startfinale);
}

void FinaleCharacterSelection::makeplayer(const std::string& name) {
    if (const auto old = Game::player()) old->dispose();
    const auto episode = RunEpisode::state().activeepisode;
    // The hero leads alone from a copy: the episode's template keeps its party list for the
    // next finale started in this session.
    const auto ft =
        episode && episode->fightertemplate ? episode->fightertemplate->clone() : nullptr;
    // Without an episode or its template, ft stays null and Fighter::make gets no template.
    if (ft) {
        ft->name = name;
        ft->equipment.clear();
    }
    const auto player = elements::Fighter::make(name, false, ft);
    Game::set_player(player);
    const std::string character = episode ? episode->character : "";
    // Looked up by the episode's character and not by the chosen hero, whose name the fighter
    // itself bears.
    if (auto t = charactertemplate(character))
        player->charactertemplate = t;
    else
        kit::log::Log::warning("FinaleCharacterSelection: no character template \"" + character +
                               "\"; the player keeps its own");
}

void FinaleCharacterSelection::choosehero(const std::string& name) {
    // A start that skipped the line-up (the quick start) still names the hero whose fall ends
    // the run.
    elements::Monstermode::state().selectedplayer = name;
    makeplayer(name);
    elements::Monstermode::add("The " + name, true);
}

// The player must exist before the dungeon scene takes over, and the scene changes before the
// fade-in, so that the dungeon is what the fade reveals.
void FinaleCharacterSelection::startfinale() {
    choosehero(hero());
    playfirstfloor();
    changescene(Dungeon::reflection());
    FadeControl::fadein();
}

} // namespace states
