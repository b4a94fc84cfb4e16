#include "states/runsetup/CharacterSelect.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/data/Gamedata.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/HeroSign.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Templates = elements::templates::CharacterTemplate;

// The stage's own folder: its atlas and documents.
const std::string FOLDER = std::string("data/graphics/") + "characterselect";
constexpr double ARROWLEFTX = 24, ARROWRIGHTX = 3484, ARROWY = 950;
// The left arrow's picture stands as far in from the screen's edge as the right one's, where
// it touched the edge; its click box stays where it was.
constexpr double ARROWLEFTIN = 45;
// The cursor's brackets frame the icon with a margin all round, where they sat lower and
// right of it from the click point they are kept at.
constexpr double CURSORINX = 18, CURSORINY = 52;
// The cursor's brackets shrink with the icons about the same middle to stay inside the icon's
// step: at full size the portraits' rims touched and the brackets lay over the neighbours.
// The cursor's picture's side on the stage at full size.
constexpr double CURSORSIDE = 210;
// The shadow wider than the figures' feet, its core about as wide as them.
constexpr double SHADOWSCALE = 0.9, SHADOWCORE = 0.5;
// The unknown face on a locked contestant's sign, twice an icon's size.
// How far under the stage's foot the box saying how a contestant unlocks stands.
constexpr double LOCKBOXDROP = 48;
constexpr double LOCKEDFACE = 2.2, LOCKEDFACEY = 820, ICONSIZE = 90;
// A locked sign's name stands under its face and its difficulty closer under the name, the
// group centred in the cream: at the open signs' places a dead band parted them.
constexpr double LOCKEDNAMEY = 1035, LOCKEDRAISE = 60;
// The last icon's "New!" tab over its foot, centred on the icon so it reads as the icon's:
// beside it the tag ran into the right sign's rope, pushed left of the sign's corner it hung
// apart from the icon, and under it the bare word lay over the sign's top corner. The tab's
// top under the icon's, its height, its room beside the word and the word's line in it.
constexpr double NEWTAGFOOTY = 108, NEWTAGH = 60, NEWTAGPADX = 15, NEWTAGINSET = -12;
constexpr int NEWTAGGOLD = 0xFFD84A, NEWTAGINK = 0x2A2238;
// The Start button's top, close under the contestant's feet, where a dead band lay between.
constexpr double STARTY = 1845;

double artscale() { return Screen::get_scale4kto1080(); }

// An element's animation plays once; its end shows the still look again.
void oneshot(CharacterSelect::SelectElement& e, bool pauses) {
    if (!e.animated) return;
    e.animated->set_loop(false);
    e.animated->paused = pauses;
    e.animated->manager->onComplete = [&e, pauses] {
        e.animating = false;
        if (pauses && e.animated) e.animated->paused = true;
    };
}

void fadeoutthen(std::function<void()> steps) {
    FadeControl::fadeout(FadeControl::completion(std::move(steps)));
}

void go(const std::string& name) {
    if (const dyn::Class* next = SceneSwitch::find(name)) CharacterSelect::changescene(*next);
}

CharacterSelect::SpritePtr sprite(const std::string& image, double x, double y) {
    auto s = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, image, x, y);
    s->set_scale(artscale());
    return s;
}

const std::string UNKNOWNICON = "characters/charicon_unknown";

// An icon's picture: its own once the character can be played, a question mark before.
std::string iconimage(const Templates& c, bool playable) { return playable ? c.icon : UNKNOWNICON; }

void print(const std::string& id, double x, double y, const std::string& text, int col,
           const std::shared_ptr<LocaleFont>& font, int align = lumenkit::Text::CENTER) {
    Art::gettextfield(id).drawno_translate(x, y, text, col, 1.0, font, align);
}

// Icon i's "New!", bob lower; in the buttons' display face, where the header face's letters
// stood 11 pixels, kept to the icon's width, clear of its neighbours' frames. Above the icon,
// or on a gold tab over the last one's foot as a new challenge card has its own.
void drawnewtag(std::size_t i, const displayobjects::LumenkitSprite& icon, bool last, double bob) {
    const std::string id = "charicon" + std::to_string(i);
    const std::string tag = MyLocale::translate("New!");
    const double mid = icon.x + CharacterSelect::ICONSTEP * CharacterSelect::ICONSHRINK / 2;
    const auto font = LineFit::shrunk(tag, CharacterSelect::ICONSTEP * CharacterSelect::ICONSHRINK,
                                      MyLocale::state().labelfont);
    if (last) {
        const double width = Symbol::width(tag, font) + 2 * NEWTAGPADX;
        Art::getfillrect(id).show(mid - width / 2, icon.y + NEWTAGFOOTY + bob, width, NEWTAGH,
                                  NEWTAGGOLD);
    }
    print(id, mid, icon.y + (last ? NEWTAGFOOTY + NEWTAGINSET : -35) + bob, tag,
          last ? NEWTAGINK : lumenkit::Col::WHITE, font, lumenkit::Text::CENTER);
}

void clicksounds(std::int32_t target) {
    audio::AudioControl::play("characterselect_sequence");
    const auto k = static_cast<std::size_t>(target);
    const bool playable = k < CharacterSelect::state().charavailable.size() &&
                          CharacterSelect::state().charavailable[k];
    audio::AudioControl::play(playable ? "characterselect_click_unlocked"
                                       : "characterselect_click_locked");
    audio::AudioControl::play(playable ? "audience_cheer" : "audience_ohhhhh");
}

std::string description(const Templates& c, std::size_t i) {
    const CharacterSelect::State& s = CharacterSelect::state();
    if (!s.episodesavailable) return c.initialdescription;
    if (s.charpostendgame[i]) return c.postendgamedescription;
    if (s.charatendgame[i]) return c.endgamedescription;
    return c.middledescription;
}

// Starts the active episode, through its opening cutscene the first time.
void startrun() {
    const auto e = RunEpisode::state().activeepisode;
    if (!e) return;
    const std::string flag = "cutscene_" + e->cutscene;
    const bool finale = e->character == "Backstage";
    if (finale || (!e->cutscene.empty() && !Savedata::checkflag(flag))) {
        const std::string scene =
            finale ? (ProgressTracking::isunlocked("endgame") ? "endingintro_afterwinning"
                                                              : "endingintro")
                   : e->cutscene;
        if (!finale) Savedata::setflag(flag);
        if (!Episodestate::startorreport(e, false)) return;
        audio::AudioControl::play("stopallmusic");
        Game::delaycall(
            [scene] {
                go("states.ViewCutscene");
                SceneSwitch::call("states.ViewCutscene", "playcutscene", {dyn::Value(scene)});
            },
            0.5);
        return;
    }
    if (!Episodestate::startorreport(e)) return;
    go("states.ViewCutscene");
    SceneSwitch::call("states.ViewCutscene", "playintroduction");
}

} // namespace

double CharacterSelect::iconstep(std::size_t n) {
    return n == 0 ? ICONSTEP : std::min(ICONSTEP, ICONROWROOM / static_cast<double>(n));
}

void CharacterSelect::reset() {
    State& s = state();
    s.tooltipsset = false;
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c) c->available = ProgressTracking::isunlocked(c->name);
    s.episodesavailable = ProgressTracking::isunlocked("episodes");
    screeninit();
}

void CharacterSelect::buildlist() {
    State& s = state();
    s.availablecharactertemplates.clear();
    for (auto* list : {&s.charavailable, &s.charnew, &s.charatendgame, &s.charpostendgame})
        list->clear();
    s.numepisodes.clear();
    const bool endgame = ProgressTracking::isunlocked("endgame");
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (!c || c->name == "Bear" || (c->name == "Backstage" && !s.showfinaledoor)) continue;
        s.availablecharactertemplates.push_back(c);
        const bool playable =
            c->name == "Backstage" ? s.playfinaledoor : (c->available || c->playedas);
        s.charavailable.push_back(playable);
        s.numepisodes.push_back(ProgressTracking::numepisodeswon(c->name));
        const bool atremix = ProgressTracking::isunlocked(c->name + "_atremix");
        s.charatendgame.push_back(atremix && !endgame);
        s.charpostendgame.push_back(atremix && endgame);
        s.charnew.push_back(!Savedata::hasplayedas(c->name));
    }
}

void CharacterSelect::screeninit() {
    Art::initdisplayobjects();
    HeroSign::forget();
    State& s = state();
    s.camerapanpercent = 0;
    s.showchallengebutton = ProgressTracking::isunlocked("challenges");
    s.showfinaledoor = ProgressTracking::isunlocked("backstageisvisible");
    s.playfinaledoor = ProgressTracking::isunlocked("backstageisavailable");
    buildlist();
    makestage();
    makefigures();
    const auto n = static_cast<std::int32_t>(s.availablecharactertemplates.size());
    if (s.selectedcharacter < 0 || s.selectedcharacter >= n ||
        s.availablecharactertemplates[static_cast<std::size_t>(s.selectedcharacter)]->name ==
            "Backstage")
        s.selectedcharacter = 0;
    s.charselect.clear();
    s.charselectpositions.clear();
    const double step = iconstep(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = step * i + 1920 - static_cast<int>(n * step * 0.5);
        const double inset = ICONSTEP * (1 - ICONSHRINK) / 2;
        auto icon = sprite(iconimage(*s.availablecharactertemplates[k], s.charavailable[k]),
                           x + inset, ICONY + inset);
        icon->set_scale(artscale() * ICONSHRINK);
        s.charselect.push_back(icon);
        s.charselectpositions.push_back({x + 6, ICONY + 40});
    }
    const Point first = s.charselectpositions.empty() ? Point{} : s.charselectpositions.front();
    s.charselectrect = {first.x - 40, first.y - 40, std::max(0, n - 1) * step + 150 + 80,
                        197.0 + 80};
    s.charselectcursor =
        n > 0 ? s.charselectpositions[static_cast<std::size_t>(s.selectedcharacter)] : Point{};
    changecurrentcharacter(s.selectedcharacter);
}

void CharacterSelect::makestage() {
    State& s = state();
    s.textureatlas = Art::gettextureatlaspck(FOLDER + "/pack.pck");
    const auto load = [&s](const std::string& file) {
        return displayobjects::AnimatedAESprite::loadFromJSON(FOLDER + file, s.textureatlas);
    };
    s.finalebackground = sprite("characterselect/final_background", StageSize::current().width, 0);
    s.background = load("/background.json");
    for (SelectElement* e : {&s.sign, &s.tempsign}) {
        *e = SelectElement{load("/signturn.json"), load("/sign.json"), false};
        oneshot(*e, false);
    }
    for (const auto& a : {s.tempsign.animated, s.tempsign.base})
        if (a) a->x += StageSize::current().widthmid + 240.0;
    if (!s.episodesavailable)
        for (const auto& a : {s.tempsign.animated, s.tempsign.base})
            if (a) a->y = SIGNAWAY, a->set_visible(false);
    s.leftarrow = SelectElement{load("/leftarrow_press.json"), nullptr, false};
    s.rightarrow = SelectElement{load("/rightarrow_press.json"), nullptr, false};
    oneshot(s.leftarrow, true);
    oneshot(s.rightarrow, true);
    for (auto [a, x] : {std::pair{s.leftarrow.animated, ARROWLEFTX},
                        std::pair{s.rightarrow.animated, ARROWRIGHTX}})
        if (a) a->x = x, a->y = ARROWY;
    if (s.leftarrow.animated) s.leftarrow.animated->x += ARROWLEFTIN;
}

void CharacterSelect::makefigures() {
    State& s = state();
    s.currentcharacters.clear();
    s.currentcharacter.reset();
    for (std::size_t i = 0; i < s.availablecharactertemplates.size(); ++i) {
        const Templates& c = *s.availablecharactertemplates[i];
        if (!s.charavailable[i]) {
            s.currentcharacters.push_back(stillfigure("characterselect/silhouette", 25, 0));
            continue;
        }
        const bool endgame = s.charatendgame[i];
        const std::string& file = endgame ? c.selectendgamesprite : c.selectnormalsprite;
        const utils::Point& offset =
            *(endgame ? c.selectendgamespriteoffset : c.selectnormalspriteoffset);
        FigurePtr figure;
        if (file.ends_with(".json"))
            figure = animatedfigure(c.name, file, offset.x, offset.y);
        else if (!file.empty())
            figure = stillfigure(file, offset.x, offset.y);
        s.currentcharacters.push_back(figure);
    }
}

// The figure turns and scales about its middle moved by the offset, standing at the
// screen's middle.
CharacterSelect::FigurePtr CharacterSelect::stillfigure(const std::string& image, double dx,
                                                        double dy) {
    auto still =
        sprite(image, StageSize::current().widthmid, StageSize::current().heightmid + FIGUREDROP);
    if (still->image) {
        const kit::gpu::Rect box = still->image->localBounds();
        still->image->setPivotX(static_cast<float>(box.width / 2 + dx));
        still->image->setPivotY(static_cast<float>(box.height / 2 + dy));
    }
    return still;
}

// The stage animation with its character's own pack beside it, which it owns; none when the
// file is not found.
CharacterSelect::FigurePtr CharacterSelect::animatedfigure(const std::string& character,
                                                           const std::string& file, double dx,
                                                           double dy) {
    const Game::FinalPath found = Game::getfinalpath("data/graphics/" + file);
    if (!found.found) return nullptr;
    const std::string pack = found.folder + "/" + lumenkit::S::lowercase(character) + ".pck";
    auto atlas = Art::gettextureatlaspck(pack, "charselect_" + character);
    auto a = displayobjects::AnimatedAESprite::loadFromJSON(found.text(), atlas);
    if (!a) return nullptr;
    a->externalTextureAtlas = atlas == nullptr;
    const kit::gpu::Rect box = a->root->localBounds();
    a->root->setPivotX(static_cast<float>(box.x + box.width / 2 + dx));
    a->root->setPivotY(static_cast<float>(box.y + box.height / 2 + dy));
    a->x = StageSize::current().widthmid;
    a->y = StageSize::current().heightmid + FIGUREDROP;
    a->set_scale(0.75);
    return a;
}

std::int32_t CharacterSelect::getnextcharacter(std::int32_t side) {
    const State& s = state();
    const auto count = static_cast<std::int32_t>(s.availablecharactertemplates.size());
    std::int32_t n = s.selectedcharacter + (side != 0 ? 1 : -1);
    if (n < 0) n = count - 1;
    if (n > count - 1) n = 0;
    return n;
}

std::int32_t CharacterSelect::hoveredicon(double x, double y) {
    const State& s = state();
    const Rect& r = s.charselectrect;
    if (!(x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)) return -1;
    const auto& p = s.charselectpositions;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double right = i + 1 < p.size() ? p[i + 1].x : r.x + r.width;
        if (x >= p[i].x && x <= right) return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool CharacterSelect::startable() {
    const State& s = state();
    const auto k = static_cast<std::size_t>(s.selectedcharacter);
    return k < s.charavailable.size() && s.charavailable[k] &&
           !s.availablecharactertemplates[k]->episodes.empty();
}

void CharacterSelect::clicks() {
    State& s = state();
    const double mx = Screen::state().mousex, my = Screen::state().mousey;
    const bool click = lumenkit::Mouse::leftclick();
    const auto inbox = [mx, my](double x, double y) {
        return mx >= x && my >= y && mx < x + 329 && my < y + 377;
    };
    for (std::int32_t side : {0, 1}) {
        if (!click || !inbox(side == 0 ? ARROWLEFTX : ARROWRIGHTX, ARROWY)) continue;
        const std::int32_t n = getnextcharacter(side);
        startanimation(side);
        clicksounds(n);
    }
    const std::int32_t hovered = hoveredicon(mx, my);
    s.drawcharselectmouse = hovered != -1;
    if (hovered == -1) return;
    const Point& p = s.charselectpositions[static_cast<std::size_t>(hovered)];
    s.charselectcursormouse = p;
    if (!click || hovered == s.selectedcharacter) return;
    clicksounds(hovered);
    startanimation(hovered > s.selectedcharacter ? 1 : 0, hovered);
}

void CharacterSelect::drawelement(SelectElement& e) {
    if (e.animating && e.animated) {
        e.animated->draw();
        if (e.base) e.base->remove();
        return;
    }
    if (e.animated) e.animated->remove();
    if (e.base) e.base->draw();
}

void CharacterSelect::drawarrows() {
    State& s = state();
    const double scale = artscale();
    for (auto [e, x, id, mirror] :
         {std::tuple{&s.leftarrow, ARROWLEFTX + ARROWLEFTIN + 289, "leftarrow", true},
          std::tuple{&s.rightarrow, ARROWRIGHTX, "rightarrow", false}}) {
        if (e->animating && e->animated) {
            e->animated->draw();
            Art::getdrawimage(id).remove();
            continue;
        }
        if (e->animated) e->animated->remove();
        // The left arrow is the right one turned about its corner, so lowered by its height to
        // stand level with the right one and with its press and click box.
        auto& image = Art::getdrawimage(id);
        const double lower = mirror && image.img ? image.height * -image.img->get_scale() : 0;
        image.show(x, ARROWY + 40 + lower, "arrow_2_charselect_new", s.textureatlas, 1.0,
                   mirror ? -scale : scale);
    }
}

void CharacterSelect::drawcursors() {
    const State& s = state();
    const double scale = artscale() * ICONSHRINK;
    const double inset = CURSORSIDE * (1 - ICONSHRINK) / 2;
    Art::getdrawimage("charselectcursor")
        .show(s.charselectcursor.x - CURSORINX + inset, s.charselectcursor.y - CURSORINY + inset,
              "charselect_cursor", s.textureatlas, 1.0, scale);
    auto& mouse = Art::getdrawimage("charselectcursormouse");
    if (s.drawcharselectmouse)
        mouse.show(s.charselectcursormouse.x - CURSORINX + inset,
                   s.charselectcursormouse.y - CURSORINY + inset, "charselect_cursor",
                   s.textureatlas, 0.4, scale);
    else
        mouse.remove();
}

// The figure's soft shadow on the boards at its feet, darker under them, shrinking and
// growing with it.
void CharacterSelect::drawshadow() {
    const State& s = state();
    for (const auto& [id, size] :
         {std::pair{"figureshadow", SHADOWSCALE}, std::pair{"figureshadowcore", SHADOWCORE}}) {
        auto& shadow = Art::getdrawimage(id);
        if (!s.currentcharacter) {
            shadow.remove();
            continue;
        }
        const double grown = figurescale(*s.currentcharacter) / fullscale(*s.currentcharacter);
        const double scale = artscale() * size * grown;
        // The picture's size at the scale it is shown at: the alignment takes the plain size.
        shadow.load("cutscenes/floorshadow");
        shadow.show(stagex() + StageSize::current().widthmid + FEETX - shadow.width * scale / 2,
                    FEETY - shadow.height * scale / 2, "cutscenes/floorshadow", nullptr, 1.0,
                    scale);
    }
}

namespace {

// The difficulty on a scale of five stars, the points lit, the rest dim: one star alone
// in its band read as a mark, not as a rating.
constexpr std::int32_t STARSCALE = 5, MOSTSTARS = 8;
constexpr double DIMSTAR = 0.28;

void drawdifficulty(std::int32_t points, double sx, double sy) {
    const std::int32_t shown = points > 0 ? std::max(points, STARSCALE) : 0;
    for (std::int32_t i = 0; i < MOSTSTARS; ++i) {
        auto& star = Art::getdrawimage("stars" + std::to_string(i));
        if (i < shown)
            star.showtile(sx + 840 + 100.0 * i - 50.0 * shown, sy + 1365, "ui/symbols", 19,
                          i < points ? 1.0 : DIMSTAR);
        else
            star.remove();
    }
}

// A locked contestant keeps its secrets: the unknown face large over the title, no lines,
// stats or stars, and no lock of its own, where a lone one repeated the title; its difficulty
// stands where every sign has it, a secret too, so that the sign's foot is not bare. The box
// under the stage tells how it opens.
// "Difficulty:" over the stars in the buttons' display face, where the header face's letters
// stood 12 pixels, the sign's smallest.
void difficultylabel(double sx, double sy) {
    print("difficulty", sx + 833, sy + 1255, MyLocale::translate("Difficulty") + ":",
          lumenkit::Col::RED, MyLocale::state().labelfont);
}

void drawlockedsign(double sx, double sy) {
    const double scale = artscale() * LOCKEDFACE, half = ICONSIZE * scale / 2;
    Art::getdrawimage("lockedface")
        .show(sx + 833 - half, sy + LOCKEDFACEY - half, UNKNOWNICON, nullptr, 1.0, scale);
    print("name", sx + 833, sy + LOCKEDNAMEY, MyLocale::translate("Locked Contestant"),
          lumenkit::Col::RED, MyLocale::state().labelfont);
    HeroSign::hide();
    difficultylabel(sx, sy - LOCKEDRAISE);
    print("difficultysecret", sx + 833, sy + 1335 - LOCKEDRAISE, "[150%]???", lumenkit::Col::BROWN,
          MyLocale::state().headerfont);
    drawdifficulty(0, sx, sy);
}

} // namespace

void CharacterSelect::drawsign() {
    const State& s = state();
    const auto k = static_cast<std::size_t>(s.selectedcharacter);
    if (k >= s.availablecharactertemplates.size()) return;
    const Templates& t = *s.availablecharactertemplates[k];
    const double sx = s.sign.base ? s.sign.base->x : 0, sy = s.sign.base ? s.sign.base->y : 0;
    if (!s.charavailable[k]) {
        drawlockedsign(sx, sy);
        return;
    }
    Art::getdrawimage("lockedface").remove();
    Art::gettextfield("difficultysecret").remove();
    // The name heads the sign as "Episodes" heads the other one, at a button label's size.
    print("name", sx + 833, sy + 525, MyLocale::translate(t.name), lumenkit::Col::RED,
          MyLocale::state().labelfont);
    HeroSign::draw(t, description(t, k), sx + 833, sy + 525);
    difficultylabel(sx, sy);
    drawdifficulty(t.difficulty, sx, sy);
}

namespace {

// The plate over a sign hangs on a wooden batten tied across the sign's two ropes, which wrap
// it: the ropes ran down past a plate that floated between them. The ropes stand ROPEHALF
// either side of the sign's middle, ROPEW wide; the batten's middle is at the plate's.
constexpr double ROPEHALF = 398, ROPEW = 27, BATTENY = 180, BATTENH = 42, BATTENLINE = 9,
                 WRAPH = 54;
constexpr int BATTENWOOD = 0x9A6434, ROPE = 0x6B4A2B, ROPEDARK = 0x4A321C;

void drawbatten(const std::string& id, double middle, bool shown) {
    const std::string parts[] = {"ink", "wood", "gleam", "wrapl", "wrapr", "tiel", "tier"};
    if (!shown) {
        for (const auto& part : parts) Art::getfillrect(id + part).remove();
        return;
    }
    const double left = middle - ROPEHALF - ROPEW, w = 2 * (ROPEHALF + ROPEW);
    const double top = BATTENY - BATTENH / 2;
    Art::getfillrect(id + "ink")
        .show(left - BATTENLINE, top - BATTENLINE, w + 2 * BATTENLINE, BATTENH + 2 * BATTENLINE,
              0x1B1A22);
    Art::getfillrect(id + "wood").show(left, top, w, BATTENH, BATTENWOOD);
    Art::getfillrect(id + "gleam").show(left, top, w, BATTENH / 3, lumenkit::Col::WHITE, 0.2);
    for (int side : {-1, 1}) {
        const double x = middle + side * ROPEHALF - ROPEW / 2;
        const std::string end = side < 0 ? "l" : "r";
        Art::getfillrect(id + "wrap" + end)
            .show(x - 6, BATTENY - WRAPH / 2, ROPEW + 12, WRAPH, ROPEDARK);
        Art::getfillrect(id + "tie" + end)
            .show(x, BATTENY - WRAPH / 2 + 9, ROPEW, WRAPH - 18, ROPE);
    }
}

} // namespace

void CharacterSelect::drawbuttons() {
    State& s = state();
    const ExtendedGui::State& g = ExtendedGui::state();
    // Over the sign's middle, between the two ropes it hangs by: at the corner it hid one.
    const double signx = s.sign.base ? s.sign.base->x : 0;
    drawbatten("titlebatten", signx + 833, true);
    drawbatten("challengesbatten", StageSize::current().width - 833 + signx, s.showchallengebutton);
    Gui::moveto(signx + 833 - g.halfbuttonwidth, 120);
    if (Art::getbutton("title").showanddraw("Title", 8, "", true))
        fadeoutthen([] {
            Cutscene::cancel();
            displayobjects::TooltipManager::dispose();
            kit::tween::Tweens::shared().clear();
            go("states.Title");
            Game::set_player(nullptr);
            Game::set_monster(nullptr);
            Game::state().continuesave = nullptr;
            Title::set_testingmode(false);
            FadeControl::fadein();
        });
    if (s.showchallengebutton) {
        // Over the episodes sign's middle, as the title button is over the hero's.
        Gui::moveto(StageSize::current().width - 833 + signx - g.halfbuttonwidth, 120);
        if (Art::getbutton("challenges").showanddraw("Challenges", 2, "", true))
            gotochallengescreen();
    }
    const auto k = static_cast<std::size_t>(s.selectedcharacter);
    if (k >= s.availablecharactertemplates.size()) return;
    Gui::moveto(StageSize::current().widthmid - g.halfbuttonwidth, STARTY);
    if (startable()) {
        if (Art::getbutton("start").showanddraw("Start", 2, "", true)) play();
        return;
    }
    const std::string name = Savedata::lower(s.availablecharactertemplates[k]->name);
    if (s.charavailable[k]) {
        // Playable but without an episode: nothing to start.
        Art::getbutton("start").unavailableshow("Start");
        Art::getbutton("start").draw();
        return;
    }
    // A little under its place, clear of the figure's feet, which its top edge touched.
    elements::Locked::showcondition(StageSize::current().widthmid - 650.0, 1820 + LOCKBOXDROP,
                                    s.showfinaledoor && name == "backstage" ? "unlockbackstage"
                                                                            : "unlock" + name);
}

void CharacterSelect::update() {
    Screen::startupdate();
    State& s = state();
    for (const auto& f : s.currentcharacters)
        if (f) f->update();
    for (const auto& a : {s.background, s.sign.animated, s.sign.base, s.tempsign.animated,
                          s.tempsign.base, s.leftarrow.animated, s.rightarrow.animated})
        if (a) a->update();
    clicks();
    Screen::endupdate();
    Screen::startrender();
    if (s.finalebackground) s.finalebackground->draw();
    if (s.background) s.background->draw();
    drawshadow();
    if (s.currentcharacter) s.currentcharacter->draw();
    if (s.episodesavailable) drawepisodessign();
    drawelement(s.sign);
    drawsign();
    for (const auto& icon : s.charselect) icon->draw();
    drawcursors();
    // Over the cursor's frame, so that a tab on the chosen icon's foot stays whole.
    const double bob = 5 * std::sin(lumenkit::Core::get_time() / 200);
    for (std::size_t i = 0; i < s.charselect.size(); ++i)
        if (s.charavailable[i] && s.charnew[i])
            drawnewtag(i, *s.charselect[i], i + 1 == s.charselect.size(), bob);
    drawarrows();
    drawbuttons();
    if (!s.episodesavailable &&
        ProgressTracking::isunlocked("showthatepisodesneedfivecharacterstounlock"))
        elements::Locked::showcondition(StageSize::current().width - 1200.0, 100, "episodes");
    displayobjects::TooltipManager::draw();
    Screen::endrender();
}

namespace {

// The figure's change stops where it is before the screen fades out.
void stopfigure() {
    if (const auto& f = CharacterSelect::state().currentcharacter)
        kit::tween::Tweens::shared().stop(f.get());
}

} // namespace

void CharacterSelect::play() {
    stopfigure();
    audio::AudioControl::play("buttonclick_special");
    // Made and dropped at once: the curse's atlas is then loaded before the run needs it.
    if (const auto curse = Art::getcursedanimation()) curse->dispose();
    fadeoutthen([] {
        const State& s = state();
        const auto k = static_cast<std::size_t>(s.selectedcharacter);
        if (k >= s.availablecharactertemplates.size()) return;
        const CharacterPtr c = s.availablecharactertemplates[k];
        Episodestate::state().character = c;
        if (!c->episodes.empty()) RunEpisode::state().activeepisode = c->episodes.front();
        if (s.episodesavailable && c->episodes.size() != 1 && s.numepisodes[k] != 0) {
            go("states.Episodestate");
            FadeControl::fadein();
            return;
        }
        startrun();
    });
}

void CharacterSelect::gotochallengescreen() {
    stopfigure();
    audio::AudioControl::play("music_challengescreen");
    fadeoutthen([] {
        go("states.ChallengeScreen");
        FadeControl::fadein();
    });
}

void CharacterSelect::decompose() {
    Art::clearupdisplayobjects();
    displayobjects::TooltipManager::dispose();
    State& s = state();
    const auto drop = [](auto& list) {
        while (!list.empty()) {
            if (list.back()) list.back()->dispose();
            list.pop_back();
        }
    };
    drop(s.charselect);
    drop(s.currentcharacters);
    s.currentcharacter.reset();
    for (const auto& a : {s.background, s.sign.animated, s.sign.base, s.tempsign.animated,
                          s.tempsign.base, s.leftarrow.animated, s.rightarrow.animated})
        if (a) a->dispose();
    if (s.finalebackground) s.finalebackground->dispose();
    s.background.reset();
    s.finalebackground.reset();
    s.sign = s.tempsign = s.leftarrow = s.rightarrow = SelectElement{};
    s.textureatlas.reset();
}

const dyn::Class& CharacterSelect::reflection() {
    State& s = state();
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<CharacterSelect>("states.CharacterSelect"))
            .staticField("selectedcharacter", &s.selectedcharacter)
            .staticField("camerapanpercent", &s.camerapanpercent)
            .staticField("episodesavailable", &s.episodesavailable)
            .staticMethod("play", &play)
            .staticMethod("gotochallengescreen", &gotochallengescreen)
            .staticMethod("getnextcharacter", &getnextcharacter)
            .staticMethod("camerapan", &camerapan)
            // The pans' tweens are the screen's own: by name they only start.
            .staticMethod("camerapanleft", &camerapanleft)
            .staticMethod("camerapanright", [] { camerapanright(); })
            .build();
    return cls;
}

} // namespace states
