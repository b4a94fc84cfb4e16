#pragma once

namespace dyn {
class Class;
}

namespace audio {

// Registers what scripts, data and mods reach of sound by name: "audio.AudioControl",
// "audio.AudioChannels", "audio.ConvertOldFormat", the old-format "audio.SoundEvent",
// "audio.SoundCommand" and "audio.RollmireSounds", and the framework's "lumenkit.Sound"
// and "lumenkit.Music". Safe to call more than once.
void registerClasses();

const dyn::Class& audiocontrolclass();
const dyn::Class& audiochannelsclass();
const dyn::Class& convertoldformatclass();
const dyn::Class& musicclass();

} // namespace audio
