/*
 * Builds a reverb or echo in its own effect slot and stamps it with the device generation. The
 * destructor and setGain go through slot, which yields 0 once that device is closed, so stale
 * handles are left alone. Without EFX, create still returns an object, whose handles stay 0.
 */
#include "kit/audio/Effect.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include "kit/audio/Device.h"

namespace kit::audio {

std::shared_ptr<Effect> Effect::create(Kind kind) {
    std::shared_ptr<Effect> effect(new Effect(kind));
    if (!Device::ensure() || !Device::hasEfx()) return effect;
    effect->generation_ = Device::generation();
    alGenEffects(1, &effect->effect_);
    // The type is set before the slot is loaded, because the slot copies the effect at that
    // moment.
    alEffecti(effect->effect_, AL_EFFECT_TYPE,
              kind == Kind::REVERB ? AL_EFFECT_REVERB : AL_EFFECT_ECHO);
    alGenAuxiliaryEffectSlots(1, &effect->slot_);
    alAuxiliaryEffectSloti(effect->slot_, AL_EFFECTSLOT_EFFECT,
                           static_cast<ALint>(effect->effect_));
    return effect;
}

Effect::~Effect() {
    if (slot() == 0) return;
    alDeleteAuxiliaryEffectSlots(1, &slot_);
    alDeleteEffects(1, &effect_);
}

unsigned Effect::slot() const {
    return Device::isOpen() && generation_ == Device::generation() ? slot_ : 0;
}

void Effect::setGain(double gain) {
    if (slot() == 0) return;
    // Not-a-number fails the comparison and becomes 0; 1.7 becomes 1.
    alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN,
                           static_cast<float>(std::clamp(gain >= 0 ? gain : 0.0, 0.0, 1.0)));
}

} // namespace kit::audio
