#pragma once

#include <string>
#include <vector>

#include "Encode.h"

// Our own sounds from a few arguments. Every kind is deterministic.
//   tone HZ SECONDS           a sine with a soft attack and a decay
//   chirp HZ0 HZ1 SECONDS     a sine sweeping from HZ0 to HZ1
//   noise SECONDS CUTOFF      a noise burst, low-passed (CUTOFF 0..1), decaying
//   metal HZ SECONDS          a struck metal bar: inharmonic partials, the high ones short
//   voice HZ SECONDS          a babbling vowel: harmonics with vibrato and syllables
//   loop BPM BARS             a short music loop (arpeggio over a bass), in stereo
//   sine HZ SECONDS           a plain sine at half volume, for measurements
// False when the kind or its arguments are not understood.
bool synthesise(const std::string& kind, const std::vector<double>& args, int rate, int channels,
                Pcm& out);
