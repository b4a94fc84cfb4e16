/*
 * Runs the boss's title card as a small state machine driven by update. The steps go from
 * NOTSTARTED through SLIDINGIN and WAITING to LEAVING; the tweens' completion moves the card into
 * WAITING, and a click moves it out. The tweens change only the three offsets in the shared state,
 * and update adds those to the resting places each frame, so drawing and motion stay apart. reset
 * has to run before the first update, since it makes the boss and parks everything off screen.
 */
#include "states/fight/DramaticBossIntro.h"

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Dungeon.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Boss = DramaticBossIntro;

// Each point's x its own tween target, so one slide never stops another.
void slide(std::size_t i, double to, double delay, std::function<void()> complete = {}) {
    // The keys are made once and kept, so a later slide of the same point uses the same tween
    // target as the earlier one.
    static std::array<std::shared_ptr<int>, 3> keys;
    auto& key = keys[i];
    if (!key) key = std::make_shared<int>(0);
    double* x = &Boss::state().position[i].x;
    kit::tween::Tweens::Spec spec;
    // Game speed shortens both the slide and its wait: at speed 2 the slide takes 0.25 seconds and
    // a delay of 0.5 becomes 0.25.
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.delay = delay / BuildConfig::state().speed;
    spec.complete = std::move(complete);
    kit::tween::Tweens::shared().to(key, {{"x", [x] { return *x; }, [x](double v) { *x = v; }, to}},
                                    spec);
}

// No fighter gives an empty name, so the card still draws without a player or a boss.
std::string translatedname(const elements::Fighter* f) {
    return f ? MyLocale::translate(f->name) : "";
}

void title(const std::string& id, double x, double y, const std::string& text) {
    Art::gettextfield(id).drawno_translate(x, y, text, lumenkit::Col::WHITE, 1.0,
                                           MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

// Bosses whose pictures do not sit at their middle.
void correct(elements::Fighter& boss) {
    if (boss.name == "Drake") boss.x += 370, boss.y += 300;
    if (boss.name == "Petunia") boss.x += 80, boss.y += 100;
    if (boss.name == "Buster") boss.y += 150;
}

} // namespace

// An earlier background is taken off the stage before its pointer is replaced, otherwise it could
// stay visible behind the new one.
void DramaticBossIntro::screeninit() {
    Art::initdisplayobjects();
    auto& bg = state().background;
    if (bg) bg->remove();
    bg = std::make_shared<displayobjects::AnimatedBackground>();
    bg->load(elements::FloorStyle::BOSS, elements::DungeonPlace::EQUIPMENT);
}

void DramaticBossIntro::reset() {
    screeninit();
    State& s = state();
    // A dungeon without a boss template leaves the enemy null, which the later steps check for.
    const auto t = Dungeon::bosstemplate();
    s.enemy = t ? elements::Fighter::make(t->name, false, t) : nullptr;
    if (s.enemy) {
        Art::changemonster(*s.enemy);
        const auto& g = s.enemy->graphic;
        const double w = g ? g->get_width() : 0, h = g ? g->get_height() : 0;
        // Centres the picture rather than the fighter's origin: with a middle of 960, a width of
        // 400 and an offset of 20, x is 740. Without a picture the size counts as 0.
        s.enemy->x = StageSize::current().widthmid - w * 0.5 - s.enemy->graphicxoff;
        s.enemy->y = StageSize::current().heightmid - h * 0.5;
        correct(*s.enemy);
    }
    const double width = StageSize::current().width;
    s.state = NOTSTARTED;
    // One stage width is enough to hide each part: the heading and the name wait on the left, the
    // boss on the right.
    s.position = {Point{-width, 0}, Point{width, 0}, Point{-width, 0}};
}

void DramaticBossIntro::slidein() {
    state().state = SLIDINGIN;
    // The boss and the name start only when the heading has arrived. At speed 1 the heading lands
    // at 0.75 seconds and the other two at 1.75, after their own delay of 0.5.
    slide(0, 0, 0.25, [] {
        slide(1, 0, 0.5);
        slide(2, 0, 0.5, [] {
            // The boss is looked up when the slide ends, not when it starts, as it may have been
            // released by then.
            if (const auto& boss = state().enemy)
                audio::AudioControl::playvoice(boss->voice, "personality");
            state().state = WAITING;
        });
    });
}

// Leaving WAITING at once keeps a second click from starting another fade, since update calls this
// in that step only. The scene changes inside the fade's completion, when the card is already
// dark.
void DramaticBossIntro::leave() {
    state().state = LEAVING;
    const double out = -StageSize::current().width;
    for (std::size_t i : {0, 2, 1}) slide(i, out, 0);
    FadeControl::fadeout(FadeControl::completion([] {
        changescene(Dungeon::reflection());
        FadeControl::fadein();
    }));
}

void DramaticBossIntro::update() {
    State& s = state();
    Screen::startupdate();
    if (s.background) {
        s.background->update();
        s.background->draw();
    }
    // slidein changes the step itself, so this runs once per reset.
    if (s.state == NOTSTARTED) slidein();
    if (s.state == WAITING && lumenkit::Mouse::leftclick()) leave();
    const auto player = Game::player();
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("playername", dyn::Value(translatedname(player.get())));
    title("bossheading", StageSize::current().widthmid + s.position[0].x, s.position[0].y + 20,
          "[300%]" + MyLocale::variablestring(MyLocale::translate("{playername} versus..."),
                                              dyn::Value::object(vars)));
    if (s.enemy) {
        s.enemy->update();
        elements::FighterView::show(*s.enemy, 0, s.position[1].x, s.position[1].y);
    }
    title("bossname", StageSize::current().widthmid + s.position[2].x,
          StageSize::current().height - 400 + s.position[2].y,
          "[400%]" + translatedname(s.enemy.get()));
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
}

// Pointers are cleared after release, so calling this again is harmless to the boss and the
// background.
void DramaticBossIntro::decompose() {
    State& s = state();
    Art::clearupdisplayobjects();
    if (s.background) s.background->remove();
    s.background.reset();
    if (s.enemy) s.enemy->dispose();
    s.enemy.reset();
}

// Scripts asking for getenemy get the dungeon's boss template, not the fighter built for the card.
const dyn::Class& DramaticBossIntro::reflection() {
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<DramaticBossIntro>("states.DramaticBossIntro"))
            .staticMethod("getenemy", [] { return Dungeon::bosstemplate(); })
            .build();
    return cls;
}

} // namespace states
