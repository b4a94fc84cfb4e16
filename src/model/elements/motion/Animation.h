#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Dice;
class Equipment;

// A timed list of display commands aimed at one die or one card. The owner's update starts
// and advances it; a command runs in the first frame whose clock reaches its time, so the
// effect of a command (a flash, a status applied) lands at the right moment of the show.
class Animation : public dyn::Reflected {
public:
    struct Command {
        std::string name;
        std::string text;
        double a = 0, b = 0, c = 0, d = 0;
        double at = 0; // seconds from the start
        bool executed = false;
    };

    void applytodice(const std::shared_ptr<Dice>& die);
    void applytoequipment(const std::shared_ptr<Equipment>& card);
    void addcommand(const std::string& name, const std::string& text = "", double a = 0,
                    double b = 0, double c = 0, double d = 0);
    // Moves the insertion time on by seconds divided by the game speed of this moment.
    void adddelay(double seconds);
    // Running from now; a trailing delay becomes an "end" command so that it is waited out.
    void start();
    // Runs every command whose time has come; reports finished the frame after the last ran.
    void update();
    // One command on the target; a target that is gone, or of the other kind, is left alone.
    void runcommand(const Command& c);

    // "dice", "equipment" or empty: which target the commands of one kind act on.
    std::string type;
    // Not owned: the target keeps the animation, not the other way round.
    std::weak_ptr<Dice> dice;
    std::weak_ptr<Equipment> equipment;
    std::vector<Command> commands;
    // The insertion time while the script is built, the clock once started.
    double currenttime = 0;
    bool active = false;
    bool finished = false;
    // Names of the commands in queue order, for checks and logs.
    std::vector<std::string> names() const;

    // One frame of an owner's queue: every animation starts on its first frame and all run
    // side by side; a finished head leaves (one a frame). True when one left.
    static bool runqueue(std::vector<std::shared_ptr<Animation>>& queue);

    static const dyn::Class& reflection();

private:
    // The commands that act the same whatever the target; false for the others.
    static bool runshared(const Command& c);
};

} // namespace elements
