/*
 * Plays the keeper's gift scene as a chain of steps that frame() moves along: two opening lines,
 * the gift's slide in and its button, the slide out, the closing lines, then the fade. start() has
 * to run first, as it sets the first step and makes the text box and the positions the later steps
 * use. A step ends on finished text, a click or a completed slide.
 */
#include "states/runsetup/FinaleGift.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/dungeon/NodeVisit.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr int GIFTTITLECOL = 0xA2D6D3;

} // namespace

void FinaleGift::start(bool fromleft) {
    step = 1;
    emote = true;
    dice = std::make_shared<elements::LevelUpReward>("dice", 1, "");
    // On a stage 3840 wide the card waits at -3840 or 5760 and rests at 1280 or 2560, a third of
    // the half width off the middle.
    away = fromleft ? -StageSize::current().width : StageSize::current().widthmid + StageSize::current().width;
    rest = StageSize::current().widthmid + (fromleft ? -1 : 1) * StageSize::current().widthmid / 3.0;
    x = away;
    textbox = std::make_shared<displayobjects::Textbox>();
}

void FinaleGift::voice(const Speaker& who) {
    // Speaks once per speech, though frame() calls it every frame; accept() sets the flag again
    // for the closing words.
    if (!emote) return;
    audio::AudioControl::play("chat_" + lumenkit::S::lowercase(who.name) + "_voice",
                              std::string("normal"));
    emote = false;
}

bool FinaleGift::say(const Speaker& who, std::int32_t line, bool pooled) {
    displayobjects::Textbox& box =
        pooled ? Art::gettextbox("finalegift" + std::to_string(line)) : *textbox;
    return box.displaytitle(who.x, who.y, who.name, GIFTTITLECOL,
                            Game::splittrimandtranslate(Game::getfinalewords(who.name, line)), true,
                            who.halign, lumenkit::Text::BOTTOM, who.voice);
}

bool FinaleGift::saybefore(const Speaker& who) {
    for (std::int32_t line = 3; line < who.lastline; ++line)
        if (!say(who, line, true)) return false;
    return true;
}

void FinaleGift::slide(double to, std::function<void()> complete) {
    // The functions below hold a bare this, so the object has to outlive the slide.
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.complete = std::move(complete);
    kit::tween::Tweens::shared().to(
        textbox, {{"x", [this] { return x; }, [this](double v) { x = v; }, to}}, spec);
}

bool FinaleGift::accept() {
    if (step != 2) return false;
    if (const auto p = Game::player()) ++p->dice;
    emote = true;
    // Leaving step 2 before the slide starts makes a second call return false, so only one die is
    // given.
    step = 3;
    slide(away, [this] {
        if (textbox) textbox->dispose();
        textbox = std::make_shared<displayobjects::Textbox>();
        step = 4;
    });
    return true;
}

void FinaleGift::frame(const Speaker& who, void (*leave)()) {
    const std::int32_t last = who.lastline;
    if (step == 1 || step == 4) voice(who);
    if (step == 1 && say(who, 1, true) && say(who, 2, false)) {
        slide(rest, {});
        step = 2;
        emote = true;
    } else if (step == 2 || step == 3) {
        if (step == 2) say(who, 2, false);
        if (dice) dice->draw(x, 540, x - StageSize::current().widthmid);
        Gui::moveto(x - ExtendedGui::state().buttonwidth * 0.5, StageSize::current().heightmid + 850);
        if (step == 2 && Art::getbutton("finalegiftok").showanddraw("Ok")) accept();
    } else if (step == 4) {
        if (saybefore(who) && say(who, last, false)) {
            // Set before the fade, so that it is asked for once; step 5 just keeps the last line
            // on screen.
            step = 5;
            NodeVisit::fadethen(leave);
        }
    } else if (step == 5) {
        say(who, last, false);
    }
}

void FinaleGift::dispose() {
    if (dice) dice->dispose();
    if (textbox) textbox->dispose();
    textbox = nullptr;
}

} // namespace states
