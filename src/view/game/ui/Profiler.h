#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

// A developer read-out of frame times: a panel at the left edge with a dot graph of recent
// frames, the frames per second and per-section statistics. Off until init is called by
// name; while off every call returns at once.
class Profiler {
public:
    static constexpr int PROFILE_MAIN = 0;
    static constexpr int PROFILE_RENDER = 1;
    static constexpr int PROFILE_LOGIC = 2;
    static constexpr int PROFILE_GUI = 3;
    // Statistics are taken over this many of a section's durations.
    static constexpr std::size_t WINDOW = 30;

    struct State {
        bool active = false;
        int started = 0; // warm-up: 2 first phase, 1 second phase, 0 running
        std::int64_t starttime = 0;
        int framesthissecond = 0;
        int fps = 0; // -1 until the first count
        int graphwidth = 120;
        int graphy = 0;
        int ypos = 0;
        // Per section: its current start time (then its duration), its recent durations,
        // and the statistics of the last WINDOW of them (-1 while unknown).
        std::vector<std::int64_t> frametime;
        std::vector<std::vector<std::int64_t>> lastframes;
        std::vector<std::int64_t> averageframetime, maxframetime, minframetime;
        void reset() { *this = State(); }
    };
    static State& state();
    // "Profiler": its operations by name.
    static const dyn::Class& reflection();

    static void init();
    static void startframe(int section);
    static void endframe(int section);
    static void update();
    static void startframefunction() { startframe(PROFILE_MAIN); }
    static void callafterframe();
    static std::int64_t now();

private:
    static void warmup(std::int64_t wait, int nextphase);
    static void drawgraph();
    static void drawstatistics();
    static void drawsection(int section, const std::string& label);
};
