#include "states/fight/LevelUpScreen.h"

#include <algorithm>

#include "displayobjects/sprites/AmbientMotes.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Statusbar.h"
#include "dyn/Dict.h"
#include "elements/display/WinCombatAnimation.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Screen.h"
#include "lumenkit/Core.h"
#include "lumenkit/Text.h"
#include "states/dungeon/RewardChest.h"
#include "states/fight/Combat.h"
#include "states/fight/ExperienceGauge.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// The panel under the banner's ribbon: its top clear of the ribbon's lower edge, its sides
// between the wall's two torches, its foot above "Ok". It stands over the wall's walled-up
// arch from the stones of its top to the feet of its pillars, so that no half of the arch
// pokes out above or below it. Offsets are from the stage's middle height plus PANELY.
constexpr double PANELY = -711, PANELWIDTH = 1980, PANELTOP = 45, PANELHEIGHT = 1272;
// The bar stands in the panel's lit upper part, midway between the headline and the next
// level's lines, and its figures at its end, in the room of the widest count ("18 / 18"): under
// it they told again what the bar showed, a band of the panel apart from it. The bar and that
// room are centred together.
constexpr double BARY = 1596, BARWIDTH = 1320, BARHEIGHT = 186, GAP = 12, FIGURESGAP = 36,
                 FIGURESROOM = 440;
const std::string FIGURESSIZE = "[250%]";
// The panel's lines: the headline along its top, the level reached in a badge under it between
// the top level's two blinking stars (beside the headline they covered its longest
// translations), the results in the room under them, spread down to the panel's foot, which
// stood empty under them.
constexpr double HEADLINEY = 120, CONGRATSY = 900, HEALTHY = 1070;
// The top level's panel is the level-up's, "At max level" its headline between two blinking
// stars: with the level's lines along the panel's top over the badge it read as another
// screen. The stars stand this far from the headline's ends; a translation too long for them
// to keep inside the panel's rim has them beside the badge instead, this far from its middle.
constexpr double STARGAP = 48, PANELRIM = 60, BADGESTARX = 400;
// The badge fills the room between the headline and the lines, where the panel stood half
// empty round a smaller star.
constexpr double BADGEY = 560, BADGESCALE = 2.8, BADGENUMBERY = 68;
// Under the bar's figures, what the next level brings: the panel's lower half stood empty.
constexpr double NEXTLEVELY = 891, NEXTHEALTHY = 1020, NEXTREWARDY = 1155;
constexpr int BADGENUMBERCOLOUR = 0x3A2208;
const char* const BADGEIMAGE = "ui/emblems/star";
constexpr int HEADLINECOLOUR = 0xFFD84A;
// Beside the headline the stars stand about as tall as its letters, clear of the panel's top.
constexpr double STARSCALE = 1.3, STARALPHA = 1.0;
// The panel's message, well over the least size: "[150%]" drew these lines about 14 pixels
// tall on a 1280 x 720 window, small on so large a board, and at "[200%]" the heart in a line
// stood 14 pixels tall. The headline is set as the game's other headings are, in the display
// face.
const std::string RESULTSIZE = "[240%]", NEXTSIZE = "[240%]", HEADLINESIZE = "[300%]",
                  BADGESIZE = "[400%]";

// The bar's left edge: the sections, the gaps between them and the figures' room centred on
// the panel.
double barx() {
    return StageSize::current().widthmid - (BARWIDTH - GAP + FIGURESGAP + FIGURESROOM) / 2;
}

template <class T>
void fill(std::vector<std::shared_ptr<T>>& pool, std::size_t n) {
    pool.clear();
    for (std::size_t i = 0; i < n; ++i) pool.push_back(std::make_shared<T>());
}

template <class T>
void disposeall(std::vector<std::shared_ptr<T>>& pool) {
    for (const auto& item : pool) item->dispose();
    pool.clear();
}

bool maxlevel() {
    const auto p = Combat::player();
    return p && p->level > static_cast<std::int32_t>(LevelUpScreen::state().levelupcost.size());
}

std::string healthline() {
    const std::int32_t change = Rules::state().hpchangeonlevelup;
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("healthincrease", dyn::Value(change < 0 ? -change : change));
    const char* text = change > 0   ? "Maximum health increased by [heart]{healthincrease}[]!"
                       : change < 0 ? "Maximum health reduced by [heart]{healthincrease}[]..."
                                    : "But your maximum health doesn't increase...";
    // The unchanged health's line keeps its break after the lookup: rows hold no line breaks.
    return RESULTSIZE +
           MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(vars)) +
           (change == 0 ? "\n" : "");
}

// A line of the panel naming the player's level.
std::string levelline(const char* text) {
    const auto p = Combat::player();
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("playerlevel", dyn::Value(p ? p->level : 0));
    return RESULTSIZE +
           MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(vars));
}

// What the next level's rewards are, as far as they are known before it: a choice among so
// many, or the one card it gives; "A new reward" told a player nothing to look forward to.
std::string rewardline(std::int32_t next) {
    std::vector<LevelUpScreen::Reward> offered, cards;
    for (const auto& r : elements::LevelProgress::state().leveluprewards) {
        if (!r || r->level != next) continue;
        if (!r->musttake) offered.push_back(r);
        if (r->equipment && r->type.find("equipment") != std::string::npos) cards.push_back(r);
    }
    auto vars = std::make_shared<dyn::Dict>();
    if (offered.size() >= 2) {
        vars->set("count", dyn::Value(static_cast<std::int32_t>(offered.size())));
        return MyLocale::variablestring(MyLocale::translate("Choose one of {count} rewards"),
                                        dyn::Value::object(vars));
    }
    if (cards.size() == 1) {
        vars->set("card", dyn::Value(MyLocale::translate(cards[0]->equipment->name)));
        return MyLocale::variablestring(MyLocale::translate("A new card: {card}"),
                                        dyn::Value::object(vars));
    }
    return MyLocale::translate("A new reward");
}

// The next level's number, its health and what reward waits there.
std::vector<LevelUpScreen::Line> nextlevellines() {
    const auto p = Combat::player();
    if (!p) return {};
    const std::int32_t next = p->level + 1, health = Rules::state().hpchangeonlevelup;
    const bool reward = std::ranges::any_of(
        elements::LevelProgress::state().leveluprewards,
        [next](const LevelUpScreen::Reward& r) { return r && r->level == next; });
    if (health <= 0 && !reward) return {};
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("nextlevel", dyn::Value(next));
    vars->set("healthincrease", dyn::Value(health));
    const auto line = [&vars](const char* text) {
        return MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(vars));
    };
    std::vector<LevelUpScreen::Line> lines = {
        {RESULTSIZE + "[yellow]" + line("At level {nextlevel}:"), NEXTLEVELY}};
    if (health > 0)
        lines.push_back(
            {RESULTSIZE + line("Maximum health [heart]+{healthincrease}[]"), NEXTHEALTHY});
    if (reward)
        lines.push_back({RESULTSIZE + rewardline(next), health > 0 ? NEXTREWARDY : NEXTHEALTHY});
    return lines;
}

void print(displayobjects::Print& field, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font, int col = 0xFFFFFF) {
    field.drawno_translate(StageSize::current().widthmid, y, text, col, 1.0, font,
                           lumenkit::Text::CENTER);
}

} // namespace

void LevelUpScreen::screeninit() {
    State& s = state();
    // The fight's own backdrop: a test fight without a floor keeps it too, not black.
    s.background = Art::getanimatedcombatbackground(Combat::area());
    s.requiresrecomposition = true;
    fill(s.button, BUTTONS);
    fill(s.textfield, TEXTS);
    fill(s.yellowstars, STARS);
    fill(s.graystars, STARS);
    fill(s.redstars, BIGSTARS);
    fill(s.whitestars, BIGSTARS);
    // The bar stays below view on this screen.
    s.statusbar = std::make_shared<displayobjects::Statusbar>(0.0);
    s.alphabackground = std::make_shared<displayobjects::FillRect>();
    s.backdropalpha = 0;
    s.winanimation = std::make_shared<elements::WinCombatAnimation>();
    // The gold's and the points' plates are the experience panel's tabs.
    const Box panel = panelbox(0);
    s.winanimation->tieto(panel.x, panel.x + panel.width);
    s.winanimationstate = "before";
    s.rewardplate = std::shared_ptr<displayobjects::LumenkitSprite>(
        GameDisplayView::createbackingpanel().release());
    s.rewardchest = std::make_shared<RewardChest>();
    Art::initdisplayobjects();
}

void LevelUpScreen::decompose() {
    State& s = state();
    if (s.background) s.background->remove();
    if (s.motes) s.motes->dispose();
    s.motes.reset();
    for (const Reward& r : s.requiredrewards) r->dispose();
    for (const Reward& r : s.eligiblerewards) r->dispose();
    if (s.state == "choosestartingequipment" && !s.startingequipmentchoosen &&
        Game::state().continuesave)
        Savedata::deletesave("continuesave");
    for (const auto& b : s.button) b->remove();
    for (const auto& t : s.textfield) t->remove();
    for (auto* pool : {&s.graystars, &s.yellowstars, &s.redstars, &s.whitestars}) disposeall(*pool);
    if (s.gauge) s.gauge->dispose();
    s.gauge.reset();
    for (auto* sprite : {&s.panel, &s.rewardplate}) {
        if (*sprite) (*sprite)->dispose();
        sprite->reset();
    }
    s.rewardchest.reset();
    Art::clearupdisplayobjects();
    if (s.winanimation) s.winanimation->dispose();
    if (s.alphabackground) s.alphabackground->dispose();
    if (s.statusbar) s.statusbar->remove(Combat::player().get());
    Screen::forcestageclear();
}

void LevelUpScreen::drawbackdrop() {
    State& s = state();
    const auto& screen = Screen::state();
    if (s.background) {
        s.background->update();
        if (screen.enabledisplay_backgrounds) {
            s.background->drawBottom();
            s.background->drawTop();
            if (!s.motes) s.motes = std::make_shared<displayobjects::AmbientMotes>();
            s.motes->draw(Combat::area(), lumenkit::Core::gettimer());
        }
    }
    if (s.alphabackground)
        s.alphabackground->show(0, 0, StageSize::current().width, StageSize::current().height,
                                0x000000, s.backdropalpha);
    if (s.statusbar) s.statusbar->draw(Combat::player().get());
}

void LevelUpScreen::drawstate() {
    State& s = state();
    if ((s.state == "youwinanimation" || s.state == "gainxp") && banneron()) s.winanimation->draw();
    if (s.state == "gainxp" && s.winanimationstate == "looping") drawexperience();
}

double LevelUpScreen::panely() { return PANELY; }

std::vector<LevelUpScreen::Section> LevelUpScreen::experiencebar(double b) {
    std::vector<Section> out;
    if (elements::LevelProgress::state().lastlevelexp <= 0) return out;
    const double w = BARWIDTH / elements::LevelProgress::state().lastlevelexp;
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(elements::LevelProgress::state().lastlevelexp), MAXSECTIONS);
    for (std::size_t i = 0; i < n; ++i) {
        const bool earned =
            static_cast<std::int32_t>(i) < elements::LevelProgress::state().lastlevelexp -
                                               elements::LevelProgress::state().nextlevelexp;
        out.push_back({barx() + static_cast<double>(i) * w, b + BARY, w - GAP, BARHEIGHT,
                       earned ? EARNED : MISSING});
    }
    return out;
}

std::string LevelUpScreen::headline() {
    // The win that reaches the top level says so over the level-up's lines.
    const State& s = state();
    if (maxlevel()) return HEADLINESIZE + MyLocale::translate("At max level");
    if (s.leveledup || s.celebratelevelup) return HEADLINESIZE + MyLocale::translate("Level Up");
    return HEADLINESIZE + MyLocale::translate("Next Level:");
}

bool LevelUpScreen::showsbar() { return !maxlevel() && !state().celebratelevelup; }

LevelUpScreen::Box LevelUpScreen::panelbox(double b) {
    const auto& stage = StageSize::current();
    return {stage.widthmid - PANELWIDTH / 2, stage.heightmid + b + PANELTOP, PANELWIDTH,
            PANELHEIGHT};
}

std::vector<LevelUpScreen::Line> LevelUpScreen::experiencetexts() {
    const State& s = state();
    if (s.giveexp > 0) return {};
    if (s.leveledup) {
        // At the top level too: the headline between its stars tells the level is the top
        // one, where a third line told it again.
        return {{levelline("Congratulations! You are now level {playerlevel}!"), CONGRATSY},
                {healthline(), HEALTHY}};
    }
    if (maxlevel()) return {{NEXTSIZE + MyLocale::translate("You are at max level!"), CONGRATSY}};
    if (showsbar()) return nextlevellines();
    return {};
}

void LevelUpScreen::drawexperience() {
    State& s = state();
    const double b = panely();
    const double top = StageSize::current().heightmid + b;
    drawpanel(b);
    // The headline in the banner's gold, so that it reads as the panel's title.
    print(*s.textfield[0], top + HEADLINEY, headline(), MyLocale::state().headerfont,
          HEADLINECOLOUR);
    if (showsbar()) {
        removebadge();
        drawbar(b);
    } else {
        drawbadge(top + BADGEY);
        if (maxlevel()) drawstars(top + HEADLINEY, top + BADGEY);
        removebar();
    }
    const auto lines = experiencetexts();
    for (std::size_t i = 0; i < s.textfield.size() - 1; ++i) {
        if (i < lines.size())
            print(*s.textfield[i + 1], top + lines[i].y, lines[i].text, MyLocale::state().gamefont);
        else
            s.textfield[i + 1]->remove();
    }
}

// The game's panel, nine-sliced as the cards' are, so that the lines read on it and not on
// the backdrop's bricks.
void LevelUpScreen::drawpanel(double b) {
    State& s = state();
    if (!s.panel) {
        s.panel =
            std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/small_silence");
        s.panel->scale9grid(116, 171, 604, 319);
    }
    const Box box = panelbox(b);
    s.panel->x = box.x;
    s.panel->y = box.y;
    s.panel->set_width(box.width);
    s.panel->set_height(box.height);
    s.panel->draw();
}

// The gauge shows the bar's sections rounded and outlined, as the health and limit bars are,
// on an ink track a border wider than they are.
void LevelUpScreen::drawbar(double b) {
    State& s = state();
    const auto sections = experiencebar(b);
    std::vector<ExperienceGauge::Piece> pieces;
    for (const Section& c : sections)
        pieces.push_back({c.x, c.y, c.width, c.height, c.col == EARNED});
    if (sections.empty()) {
        removebar();
        return;
    }
    constexpr double border = 18;
    if (!s.gauge) s.gauge = std::make_shared<ExperienceGauge>();
    s.gauge->draw(barx() - border, b + BARY - border, BARWIDTH - GAP + 2 * border,
                  BARHEIGHT + 2 * border, pieces);
    drawbarfigures(b);
}

// The points earned of the level's total, large at the bar's end after a star, the points'
// symbol, level with the bar's middle: over the bar white would be lost on the earned yellow
// and ink on the rest.
void LevelUpScreen::drawbarfigures(double b) {
    const auto& p = elements::LevelProgress::state();
    const std::string figures = FIGURESSIZE + "[star] " +
                                std::to_string(p.lastlevelexp - p.nextlevelexp) + " / " +
                                std::to_string(p.lastlevelexp);
    const auto font = MyLocale::state().headerfont;
    const double height = Symbol::bounds(figures, font).height;
    Art::gettextfield("levelupbarfigures")
        .drawno_translate(barx() + BARWIDTH - GAP + FIGURESGAP, b + BARY + (BARHEIGHT - height) / 2,
                          figures, 0xFFFFFF, 1.0, font, lumenkit::Text::LEFT);
}

void LevelUpScreen::removeexperience() {
    State& s = state();
    for (auto* pool : {&s.redstars, &s.whitestars})
        for (const auto& star : *pool) star->remove();
    for (const auto& t : s.textfield) t->remove();
    if (s.panel) s.panel->remove();
    removebar();
    removebadge();
}

// The hero's level on the gold star, as large as the panel's room allows.
void LevelUpScreen::drawbadge(double y) {
    State& s = state();
    const auto p = Combat::player();
    const double mid = StageSize::current().widthmid;
    auto& star = *s.yellowstars[0];
    star.load(BADGEIMAGE);
    star.show(mid - star.width * BADGESCALE / 2, y - star.height * BADGESCALE / 2, BADGEIMAGE,
              nullptr, 1.0, BADGESCALE);
    Art::gettextfield("levelupbadge")
        .drawno_translate(mid, y - BADGENUMBERY, BADGESIZE + std::to_string(p ? p->level : 0),
                          BADGENUMBERCOLOUR, 1.0, MyLocale::state().headerfont,
                          lumenkit::Text::CENTER);
}

void LevelUpScreen::removebadge() {
    if (!state().yellowstars.empty()) state().yellowstars[0]->remove();
    Art::gettextfield("levelupbadge").remove();
}

void LevelUpScreen::removebar() {
    if (state().gauge) state().gauge->remove();
    Art::gettextfield("levelupbarfigures").remove();
}

// Red and white take turns, so the two stars blink, either side of the headline printed from
// y, their middles level with its letters', else either side of the badge's middle.
void LevelUpScreen::drawstars(double y, double badge) {
    State& s = state();
    const bool red = Game::ui().twoframeanimation == 0;
    auto& shown = red ? s.redstars : s.whitestars;
    auto& hidden = red ? s.whitestars : s.redstars;
    const std::string image = red ? "ui/bigsymbols/redstar" : "ui/bigsymbols/whitestar";
    const double mid = StageSize::current().widthmid;
    for (std::size_t i = 0; i < 2; ++i) hidden[i]->remove();
    const auto text = Symbol::bounds(headline(), MyLocale::state().headerfont);
    shown[0]->load(image);
    const double size = shown[0]->height * STARSCALE;
    const double across = shown[0]->width * STARSCALE;
    const bool beside = text.width * 0.5 + STARGAP + across <= PANELWIDTH * 0.5 - PANELRIM;
    const double reach = beside ? text.width * 0.5 + STARGAP : BADGESTARX;
    const double top = (beside ? y + text.height * 0.5 : badge) - size * 0.5;
    // The left star's right edge (its picture's width, scaled) mirrors the right one's left.
    shown[0]->show(mid - reach, top, image, nullptr, STARALPHA, STARSCALE, STARSCALE);
    shown[1]->show(mid + reach, top, image, nullptr, STARALPHA, STARSCALE);
}

} // namespace states
