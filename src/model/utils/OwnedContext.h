#pragma once

#include <memory>

namespace utils {

// One owned object holding a share of the game's state: every part lives in Parts, so one
// reset() puts them all back to their start values, and a test starts from a fresh one
// instead of resetting classes one by one. Made on first use and never destroyed: the parts
// keep their addresses for the program's life (reflection binds their fields), and their
// destructors would reach other contexts in an order at exit that is not one to rely on.
template <class Self, class Parts>
class OwnedContext {
public:
    static Self& current() {
        static Self* const context = new Self();
        return *context;
    }
    Parts& parts() { return *parts_; }

protected:
    OwnedContext() : parts_(std::make_unique<Parts>()) {}

private:
    std::unique_ptr<Parts> parts_;
};

} // namespace utils
