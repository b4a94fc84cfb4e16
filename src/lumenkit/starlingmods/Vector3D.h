#pragma once

namespace lumenkit::starlingmods {

// A point in space, as a camera position is given.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

} // namespace lumenkit::starlingmods
