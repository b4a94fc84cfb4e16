#pragma once

namespace lumenkit {

// A key's state as queries see it; the order is also the index.
enum class Keystate {
    justreleased, // went up; reported during one update
    notpressed,
    pressed,      // held, already reported as just pressed
    justpressed,  // went down since the previous update; reported during one update
    forcerelease, // held, but counts as released until it goes up
};

} // namespace lumenkit
