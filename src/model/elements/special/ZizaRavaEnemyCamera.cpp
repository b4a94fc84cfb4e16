/*
 * Slides the fight view between camera_top and camera_bottom and, where the scene asks for it, the
 * player's fighter along with it. Each scroll method only fills in a Move; move then starts a
 * camera tween and, if allowed, a second one for the fighter, both timed by the build's speed. The
 * two camera positions are set by init, which has to run before the first scroll.
 */
#include "elements/special/ZizaRavaEnemy.h"

#include "audio/AudioControl.h"
#include "elements/motion/FieldSlide.h"
#include "elements/dungeon/FloorStyle.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/turns/Fight.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using ZR = ZizaRavaEnemy;
using Curve = kit::tween::Tweens::Curve;

// The kit's default ease.
constexpr Curve kDefault = &lumenkitaddons::Easing::easeOutExpo;
constexpr Curve kLinear = &lumenkitaddons::Easing::easeLinear;

// None leaves the fighter in place; NotWhileSelecting does so only while Monstermode is in
// "selection".
enum class Player { None, Always, NotWhileSelecting };

// Times are meant for speed 1 and are divided by the real speed: 5.0 seconds at speed 2 take 2.5.
struct Move {
    bool up;
    double seconds;
    Curve camera;
    Player player;
    Curve playercurve;
    double delay = 0;
};

// The fight camera is a static of Game: its tweens hang on a token of their own.
const std::shared_ptr<int>& cameratoken() {
    static const auto token = std::make_shared<int>(0);
    return token;
}

// The callback rides on the camera tween alone, so it does not depend on there being a player to
// move.
void tweencamera(const Move& m, std::function<void()> complete) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = m.seconds / BuildConfig::state().speed;
    spec.delay = m.delay / BuildConfig::state().speed;
    spec.curve = m.camera;
    spec.complete = std::move(complete);
    const double to = m.up ? ZR::state().camera_top : ZR::state().camera_bottom;
    kit::tween::Tweens::shared().to(cameratoken(),
                                    {{"combatcamera", [] { return Game::get_combatcamera(); },
                                      [](double v) { Game::set_combatcamera(v); }, to}},
                                    std::move(spec));
}

void tweenplayer(const Move& m) {
    if (m.player == Player::None) return;
    if (m.player == Player::NotWhileSelecting && Monstermode::state().mode == "selection") return;
    const auto player = Game::player();
    if (!player) return;
    // On a stage 1080 high, home is 431 and the raised view puts the fighter at 431 + 1200 = 1631:
    // it sinks as far as the view rises.
    const double home = StageSize::current().height - 649;
    kit::tween::Tweens::Spec spec;
    spec.seconds = m.seconds / BuildConfig::state().speed;
    spec.delay = m.delay / BuildConfig::state().speed;
    spec.curve = m.playercurve;
    FieldSlide::to(*player, "y", &Fighter::y, m.up ? home + ZR::state().camera_bottom : home,
                   std::move(spec));
}

void move(const Move& m, std::function<void()> complete = {}) {
    tweencamera(m, std::move(complete));
    tweenplayer(m);
}

} // namespace

void ZizaRavaEnemy::scrollup_intro() {
    // The music changes once the camera has arrived, 5.5 seconds after the call at speed 1.
    move({true, 5.0, kLinear, Player::Always, kLinear, 0.5}, [] {
        state().combatphase = "entercombat_zizarava_phase2";
        audio::AudioControl::play(state().combatphase);
    });
}

void ZizaRavaEnemy::scrolldown_intro() {
    move({false, 2.0, &lumenkitaddons::Easing::easeOutExpo, Player::NotWhileSelecting, kDefault});
}

// The null curve is never read, because tweenplayer returns first for None.
void ZizaRavaEnemy::scrollup_endturn() { move({true, 1.0, kDefault, Player::None, nullptr}); }

void ZizaRavaEnemy::scrollup_previewmoves() {
    move({true, 0.5, kDefault, Player::NotWhileSelecting, kDefault});
}

void ZizaRavaEnemy::scrolldown_previewmoves() {
    move({false, 0.5, kDefault, Player::NotWhileSelecting, kDefault});
}

void ZizaRavaEnemy::scrollup_gamecomplete() { move({true, 0.5, kLinear, Player::Always, kLinear}); }

void ZizaRavaEnemy::showfall() {
    // The comparison is exact: a camera still on its way does not count as risen.
    if (!state().active || Game::get_combatcamera() == state().camera_top) return;
    ZizaRavaCommands::animate_out(true);
    scrollup_gamecomplete();
}

void ZizaRavaEnemy::preloadassets() {
    if (const auto& preload = SpecialSceneryHooks::current().preloadfinalebackdrop) preload();
    // Set even when no preload hook is installed.
    Fight::state().assetspreloaded = true;
}

} // namespace elements
