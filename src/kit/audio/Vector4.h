#pragma once

namespace kit::audio {

// A source's place in space; w is carried along and never used.
struct Vector4 {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;
};

} // namespace kit::audio
