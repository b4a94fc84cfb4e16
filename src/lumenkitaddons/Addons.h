#pragma once

namespace lumenkitaddons {

// The add-ons sit above the framework, which knows nothing of them: the program registers
// them by name here, after the framework's own classes.
class Addons {
public:
    // "lumenkitaddons.Easing" and "lumenkitaddons.Lerp" with every framework class.
    // Repeated calls change nothing.
    static void registerclasses();
};

} // namespace lumenkitaddons
