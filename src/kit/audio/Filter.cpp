/*
 * Makes low-pass, high-pass and band-pass filters and sets their gains. As with effects, each
 * filter carries the device generation it was made under, and id turns to 0 when that no longer
 * matches, which makes set and the destructor do nothing. A source takes over the values when the
 * filter is attached, so a later set is heard after attaching it again.
 */
#include "kit/audio/Filter.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include "kit/audio/Device.h"

namespace kit::audio {

namespace {

// Limits a gain to 0 to 1: 1.5 gives 1, -0.2 gives 0, and not-a-number fails the comparison and
// gives 0.
float unit(double v) { return static_cast<float>(v >= 0 ? std::min(v, 1.0) : 0.0); }

} // namespace

std::shared_ptr<Filter> Filter::create(Kind kind) {
    std::shared_ptr<Filter> filter(new Filter(kind));
    if (!Device::ensure() || !Device::hasEfx()) return filter;
    filter->generation_ = Device::generation();
    alGenFilters(1, &filter->id_);
    const ALint type = kind == Kind::LOWPASS    ? AL_FILTER_LOWPASS
                       : kind == Kind::HIGHPASS ? AL_FILTER_HIGHPASS
                                                : AL_FILTER_BANDPASS;
    alFilteri(filter->id_, AL_FILTER_TYPE, type);
    return filter;
}

Filter::~Filter() {
    if (id() != 0) alDeleteFilters(1, &id_);
}

unsigned Filter::id() const {
    return Device::isOpen() && generation_ == Device::generation() ? id_ : 0;
}

void Filter::set(double gain, double bandgain) {
    // Values given while there is no current filter are dropped, not kept for later.
    if (id() == 0) return;
    switch (kind_) {
    case Kind::LOWPASS:
        alFilterf(id_, AL_LOWPASS_GAIN, unit(gain));
        alFilterf(id_, AL_LOWPASS_GAINHF, unit(bandgain));
        break;
    case Kind::HIGHPASS:
        alFilterf(id_, AL_HIGHPASS_GAIN, unit(gain));
        alFilterf(id_, AL_HIGHPASS_GAINLF, unit(bandgain));
        break;
    case Kind::BANDPASS:
        alFilterf(id_, AL_BANDPASS_GAIN, unit(gain));
        alFilterf(id_, AL_BANDPASS_GAINLF, unit(bandgain));
        alFilterf(id_, AL_BANDPASS_GAINHF, unit(bandgain));
        break;
    }
}

} // namespace kit::audio
