/*
 * Computes sounds sample by sample from a kind name and a few numbers. synthesise checks the
 * arguments and picks a generator. The mono generators each return one list of samples, which is
 * then copied to every channel, while loop fills both of its stereo channels itself. They share
 * frames for the length and kTau for the phase, and most shape their loudness with envelope.
 * Nothing is kept between calls, and the rate must be positive because time is the sample index
 * divided by it.
 */
#include "Synth.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kTau = 6.283185307179586;

// Silence of the right length, rounded to the nearest sample: 0.5 s at 22050 Hz gives 11025 zeros.
std::vector<float> frames(double seconds, int rate) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f);
}

// Rises over 5 ms, then falls exponentially with the given time constant.
double envelope(double t, double decay) {
    // Zero at t = 0, so a sound starts from silence without a click.
    const double attack = std::min(1.0, t / 0.005);
    return attack * std::exp(-t / decay);
}

std::vector<float> tone(double hz, double seconds, int rate) {
    auto out = frames(seconds, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // With a third of the length as time constant, the envelope is down to about 0.05 (e to
        // the -3) at the end.
        out[i] = static_cast<float>(0.6 * envelope(t, seconds / 3) * std::sin(kTau * hz * t));
    }
    return out;
}

// No envelope, so the level stays the same from the first sample to the last.
std::vector<float> sine(double hz, double seconds, int rate) {
    auto out = frames(seconds, rate);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(0.5 * std::sin(kTau * hz * static_cast<double>(i) / rate));
    return out;
}

std::vector<float> chirp(double from, double to, double seconds, int rate) {
    auto out = frames(seconds, rate);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is summed step by step because the frequency changes. Using sin(kTau * f(t) *
        // t) would sweep twice as far: from 200 to 400 Hz it would arrive at 600.
        phase += kTau * (from + (to - from) * t / seconds) / rate;
        out[i] = static_cast<float>(0.5 * envelope(t, seconds / 2) * std::sin(phase));
    }
    return out;
}

std::vector<float> noise(double seconds, double cutoff, int rate) {
    auto out = frames(seconds, rate);
    // The fixed seed makes every run produce the same noise. The state wraps at 32 bits by
    // unsigned arithmetic.
    std::uint32_t state = 0x2545F491u;
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, scaled to the range from -1 up to just below 1.
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        // A one-pole low-pass: low moves by the fraction cutoff towards the new value. From 0
        // towards 0.8 with cutoff 0.25 it reaches 0.2; a cutoff of 1 passes the noise unchanged
        // and 0 gives silence.
        low += cutoff * (white - low);
        out[i] =
            static_cast<float>(0.7 * envelope(static_cast<double>(i) / rate, seconds / 4) * low);
    }
    return out;
}

// A struck metal bar: the partials of a free bar, the higher ones dying sooner.
std::vector<float> metal(double hz, double seconds, int rate) {
    static const double partials[4] = {1.0, 2.76, 5.40, 8.93};
    auto out = frames(seconds, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0;
        // The time constants are seconds / 3, 5, 7 and 9, and the weights 1, 1/2, 1/3 and 1/4. The
        // weights add up to about 2.08, so the factor 0.4 below keeps the sum under 1.
        for (int p = 0; p < 4; ++p)
            s += envelope(t, seconds / (3 + 2 * p)) * std::sin(kTau * hz * partials[p] * t) /
                 (p + 1);
        out[i] = static_cast<float>(0.4 * s);
    }
    return out;
}

std::vector<float> voice(double hz, double seconds, int rate) {
    auto out = frames(seconds, rate);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch swings by 3% 5.5 times a second; the phase is summed so that it stays
        // continuous.
        phase += kTau * hz * (1 + 0.03 * std::sin(kTau * 5.5 * t)) / rate;
        // Opens and closes the sound four times a second, starting from zero.
        const double syllable = 0.5 - 0.5 * std::cos(kTau * 4 * t);
        double s = 0;
        for (int h = 1; h <= 5; ++h) s += std::sin(h * phase) / h;
        // The last 50 ms fade out, since the length may cut a syllable in the middle.
        out[i] = static_cast<float>(0.35 * syllable * std::min(1.0, (seconds - t) / 0.05) * s);
    }
    return out;
}

// An arpeggio of eighth notes over a bass note per bar; the same notes in both channels,
// the bass a little more on the left and the arpeggio a little more on the right.
void loop(double bpm, int bars, int rate, Pcm& out) {
    // Semitones relative to the base note, one row per bar. The first entry of a row is also the
    // bass note, two octaves lower.
    static const int chords[4][4] = {{0, 4, 7, 12}, {-3, 0, 4, 9}, {-7, -3, 0, 5}, {-5, -1, 2, 7}};
    // An eighth note is half a beat: 0.25 s at 120 bpm, so a bar of eight lasts 2 s.
    const double eighth = 30.0 / bpm;
    const double seconds = eighth * 8 * bars;
    auto left = frames(seconds, rate);
    auto right = frames(seconds, rate);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // At 120 bpm, t = 2.6 gives step 10, bar 1 and local 0.1; step % 4 is 2, which picks
        // offset 4. Each bar runs through its chord twice, and the rows repeat after four bars.
        const int step = static_cast<int>(t / eighth);
        const int bar = (step / 8) % 4;
        const double local = t - step * eighth;
        const double note = 220.0 * std::pow(2.0, chords[bar][step % 4] / 12.0);
        const double bass = 55.0 * std::pow(2.0, chords[bar][0] / 12.0);
        const double arp = 0.3 * envelope(local, eighth / 2) * std::sin(kTau * note * t);
        // The bass fades over the first and last 10 ms, so the end joins the start without a click
        // when the sound is repeated.
        const double low =
            0.3 * std::sin(kTau * bass * t) * std::min(1.0, std::min(t, seconds - t) / 0.01);
        left[i] = static_cast<float>(0.7 * low + 0.4 * arp);
        right[i] = static_cast<float>(0.4 * low + 0.7 * arp);
    }
    out.channels = {left, right};
}

} // namespace

bool synthesise(const std::string& kind, const std::vector<double>& a, int rate, int channels,
                Pcm& out) {
    out.rate = rate;
    std::vector<float> mono;
    // Handled before the mono kinds because it sets two channels whatever the channels argument
    // says. A fractional bar count is cut down to a whole one.
    if (kind == "loop" && a.size() == 2 && a[0] > 0 && a[1] >= 1) {
        loop(a[0], static_cast<int>(a[1]), rate, out);
        return true;
    }
    // Each condition demands a positive length, since the generators divide by it. Its position
    // varies: noise has it first, chirp third.
    if (kind == "tone" && a.size() == 2 && a[1] > 0)
        mono = tone(a[0], a[1], rate);
    else if (kind == "sine" && a.size() == 2 && a[1] > 0)
        mono = sine(a[0], a[1], rate);
    else if (kind == "chirp" && a.size() == 3 && a[2] > 0)
        mono = chirp(a[0], a[1], a[2], rate);
    else if (kind == "noise" && a.size() == 2 && a[0] > 0)
        mono = noise(a[0], a[1], rate);
    else if (kind == "metal" && a.size() == 2 && a[1] > 0)
        mono = metal(a[0], a[1], rate);
    else if (kind == "voice" && a.size() == 2 && a[1] > 0)
        mono = voice(a[0], a[1], rate);
    else
        return false;
    out.channels.assign(static_cast<std::size_t>(channels), mono);
    return true;
}
