#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

// A timed list of commands aimed at one die or card. The owner's update starts and
// advances it; each command is handed to the owner's handler when its time comes, so
// the effect of a command (a flash, a status applied) lands at the right moment.
class Animation : public dyn::Reflected {
public:
    struct Command {
        std::string name;
        std::string text;
        double a = 0, b = 0, c = 0, d = 0;
        double at = 0; // seconds from the start
    };
    using Handler = std::function<void(const Command&)>;

    explicit Animation(Handler handler = {}) : handler_(std::move(handler)) {}

    void addcommand(const std::string& name, const std::string& text = "", double a = 0,
                    double b = 0, double c = 0, double d = 0);
    // Moves the insertion time on by seconds divided by the game speed.
    void adddelay(double seconds);
    void start() { started = true; }
    // Runs every command whose time has come; finished once the last one ran and the
    // trailing delay is over.
    void update(double seconds);

    bool started = false;
    bool finished = false;
    std::vector<Command> commands;
    // Names of the commands in queue order, for checks and logs.
    std::vector<std::string> names() const;

    // One frame of an owner's queue: every animation starts on its first frame and all run
    // side by side; a finished head leaves (one a frame). True when one left.
    static bool runqueue(std::vector<std::shared_ptr<Animation>>& queue, double seconds);

    static const dyn::Class& reflection();

private:
    Handler handler_;
    double insertat_ = 0;
    double elapsed_ = 0;
    std::size_t next_ = 0;
};

} // namespace elements
