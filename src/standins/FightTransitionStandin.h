#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kit::display {
class Quad;
}

// The fight-transition animation until the vector-animation player replaces it: a black
// cover that darkens to its marker and clears to its end, timed by the animation file
// (its length and markers in seconds). The fields and operations are the player's.
class FightTransitionStandin {
public:
    static constexpr double DEFAULTLENGTH = 0.8;
    // A file that is missing or unreadable is logged and the default timing is used.
    static std::shared_ptr<FightTransitionStandin> loadFromJSON(const std::string& path);

    bool paused = false;
    bool loop = false;
    std::function<void()> onComplete;
    std::function<void(const std::string&)> onMarker;

    // Advances by the game's frame time and speed; stops at a marker that pauses it.
    void update();
    void reset();
    void draw();
    void remove();
    void dispose();

    double time() const { return time_; }
    double length() const { return length_; }
    // How much of the screen the cover hides now, 0 to 1.
    double cover() const;

private:
    double time_ = 0;
    double length_ = DEFAULTLENGTH;
    std::vector<std::pair<double, std::string>> markers_{{DEFAULTLENGTH / 2, "changescene"}};
    bool completed_ = false;
    std::shared_ptr<kit::display::Quad> quad_;
};
