/*
 * Opens and closes the one OpenAL device and context, kept in a single static State. Both ways of
 * opening hand a raw device to start, which makes the context current and fills the State; close
 * undoes this. The default device is tried once, while openLoopback replaces whatever is open with
 * a device mixed through render. Each successful start raises the generation, which effects,
 * filters and sources compare with their own stamp before using a handle.
 */
#include "kit/audio/Device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "kit/log/Log.h"

namespace kit::audio {

Device::State& Device::state() {
    static State s;
    return s;
}

// Takes over the opened device: when no context can be made current it is closed here, so callers
// just pass the result on.
bool Device::start(void* device, const int* attributes, bool loopback, int rate) {
    auto* dev = static_cast<ALCdevice*>(device);
    ALCcontext* context = alcCreateContext(dev, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(dev);
        kit::log::Log::warning("Audio: the device has no usable context; sound stays off");
        return false;
    }
    auto& s = state();
    s.device = dev;
    s.context = context;
    s.loopback = loopback;
    s.rate = rate;
    s.efx = alcIsExtensionPresent(dev, "ALC_EXT_EFX") == ALC_TRUE;
    s.generation += 1;
    // Sources sit at distance 1 on a half circle: only their direction may change the mix.
    alDistanceModel(AL_NONE);
    return true;
}

bool Device::ensure() {
    auto& s = state();
    if (s.context != nullptr) return true;
    if (s.tried) return false;
    s.tried = true;
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (dev == nullptr) {
        kit::log::Log::warning("Audio: no output device; sound stays off");
        return false;
    }
    return start(dev, nullptr, false, 0);
}

void Device::stayOff() {
    close();
    // Set after close, whose reset clears the flag; ensure then gives up without opening anything.
    state().tried = true;
}

bool Device::openLoopback(int rate) {
    close();
    ALCdevice* dev = alcLoopbackOpenDeviceSOFT(nullptr);
    if (dev == nullptr) return false;
    if (alcIsRenderFormatSupportedSOFT(dev, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) == ALC_FALSE) {
        alcCloseDevice(dev);
        return false;
    }
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              rate,
                              ALC_HRTF_SOFT,
                              ALC_FALSE,
                              0};
    return start(dev, attributes, true, rate);
}

void Device::close() {
    auto& s = state();
    if (s.context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(s.context));
        alcCloseDevice(static_cast<ALCdevice*>(s.device));
    }
    // The count must survive the reset. If it fell back to 0, the next opening would be number 1
    // again and handles stamped 1 under the closed device would pass as current.
    const std::uint64_t generation = s.generation;
    s.reset();
    s.generation = generation;
}

std::vector<float> Device::render(int frames) {
    auto& s = state();
    if (!s.loopback || s.context == nullptr || frames <= 0) return {};
    // Two floats per frame: 512 frames give 1024 values.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(s.device), mix.data(), frames);
    return mix;
}

} // namespace kit::audio
