/*
 * Tweens the level-up button's offset out of view and describes the class for access by name
 * through reflection.
 */
#include "states/fight/Positionoffsets.h"

#include "dyn/ClassBuilder.h"
#include "game/config/BuildConfig.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"

namespace states {

// A speed of 2 halves the slide to 0.125 seconds.
double Positionoffsets::slideseconds() { return SLIDESECONDS / BuildConfig::state().speed; }

// The tween's accessors hold a raw pointer, so the object must outlive the slide. A null record
// does nothing. Back-in easing first pulls slightly backwards, so from 0 the offset dips below
// zero before heading to 700.
void Positionoffsets::slideaway(const std::shared_ptr<Positionoffsets>& record) {
    if (!record) return;
    Positionoffsets* r = record.get();
    kit::tween::Tweens::Spec spec;
    spec.seconds = slideseconds();
    spec.curve = &lumenkitaddons::Easing::backIn;
    kit::tween::Tweens::shared().to(record,
                                    {{"buttonpos", [r] { return r->buttonpos; },
                                      [r](double v) { r->buttonpos = v; }, SLIDEDISTANCE}},
                                    spec);
}

const dyn::Class& Positionoffsets::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<Positionoffsets>("states.Positionoffsets")
                                       .constructor<>()
                                       .method("reset", &Positionoffsets::reset)
                                       .field("buttonpos", &Positionoffsets::buttonpos)
                                       .build();
    return cls;
}

} // namespace states
