/*
 * Measures how long named sections of a frame take and draws the results as a panel. startframe
 * and endframe bracket a section and keep its durations in the shared State; init sizes the
 * per-section lists and hooks the main section onto the framework's frame start and end, so it has
 * to run first. At the end of a frame callafterframe draws the panel through update, counts the
 * frame and then closes the main section. update shows only a placeholder until two warm-up phases
 * have passed.
 */
#include "game/ui/Profiler.h"

#include <algorithm>
#include <numeric>

#include "dyn/ClassBuilder.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

namespace {
// One slot for each PROFILE_ constant, 0 to 3. endframe ignores higher numbers, so a new section
// needs a larger count here.
constexpr int SECTIONS = 4;
constexpr int WHITE = 0xFFFFFF, LIGHTGREY = 0xCCCCCC, GREY = 0x888888;
// Heights on the panel: a frame of n ms is plotted n / 2 above BASELINE, so the 32 ms line lies at
// 174 - 16 = 158 and TOP, 40 above the baseline, stands for 80 ms.
constexpr int TOP = 134, BASELINE = 174, LINE32MS = 158;

std::string ms(std::int64_t n) { return std::to_string(n); }
} // namespace

std::int64_t Profiler::now() { return lumenkit::Core::gettimer(); }

void Profiler::init() {
    auto& s = state();
    s.active = true;
    s.starttime = now();
    s.framesthissecond = 0;
    s.fps = -1;
    s.lastframes.assign(SECTIONS, {});
    s.averageframetime.assign(SECTIONS, -1);
    s.maxframetime.assign(SECTIONS, -1);
    s.minframetime.assign(SECTIONS, -1);
    s.frametime.assign(SECTIONS, 0);
    s.started = 2;
    lumenkit::Core::set_showstats(true);
    lumenkit::Core::extend_startframe(startframefunction);
    lumenkit::Core::extend_endframe(callafterframe);
}

void Profiler::startframe(int section) {
    auto& s = state();
    if (!s.active || section < 0) return;
    if (static_cast<std::size_t>(section) >= s.frametime.size()) s.frametime.resize(section + 1);
    s.frametime[section] = now();
}

void Profiler::endframe(int section) {
    auto& s = state();
    if (!s.active || section < 0 || section >= SECTIONS) return;
    if (static_cast<std::size_t>(section) >= s.frametime.size()) s.frametime.resize(section + 1);
    // Until here frametime holds the start time, and the next line replaces it with the duration.
    // Each endframe therefore needs its own startframe before it.
    const std::int64_t duration = now() - s.frametime[section];
    s.frametime[section] = duration;
    auto& recent = s.lastframes[section];
    recent.push_back(duration);
    // Older durations are never read again.
    if (recent.size() > static_cast<std::size_t>(s.graphwidth)) recent.erase(recent.begin());
    // The statistics stay at -1 until the 31st duration. The list was just cut to graphwidth, so
    // graphwidth has to stay above WINDOW for them to appear at all.
    if (recent.size() <= WINDOW) return;
    const auto from = recent.end() - WINDOW;
    s.maxframetime[section] = *std::max_element(from, recent.end());
    s.minframetime[section] = *std::min_element(from, recent.end());
    // Whole-number division drops the fraction: a total of 500 over 30 frames gives 16.
    s.averageframetime[section] =
        std::accumulate(from, recent.end(), std::int64_t{0}) / static_cast<std::int64_t>(WINDOW);
}

void Profiler::callafterframe() {
    // Drawing comes before endframe, so the graph ends with the previous frame and the time spent
    // on the panel counts towards the main section.
    update();
    ++state().framesthissecond;
    endframe(PROFILE_MAIN);
}

void Profiler::warmup(std::int64_t wait, int nextphase) {
    auto& s = state();
    if (now() - s.starttime > wait) {
        // Only the second phase sets fps. The count of the first, 5000 ms long, is thrown away,
        // while the second lasts about a second and so its count is already a rate.
        if (nextphase == 0) s.fps = s.framesthissecond;
        s.started = nextphase;
        s.framesthissecond = 0;
        s.starttime = now();
    }
    lumenkit::Gfx::fillbox(0, 225, s.graphwidth, 30, lumenkit::Col::BLACK);
    lumenkit::Text::display(5, 226, "starting profiler...", LIGHTGREY);
}

void Profiler::update() {
    auto& s = state();
    if (!s.active) return;
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    if (s.started == 2) return warmup(5000, 1);
    if (s.started == 1) return warmup(1000, 0);
    if (now() - s.starttime > 1000) {
        s.fps = s.framesthissecond;
        s.framesthissecond = 0;
        s.starttime = now();
    }
    s.ypos = TOP;
    lumenkit::Gfx::fillbox(0, TOP, s.graphwidth, 106, lumenkit::Col::BLACK);
    if (s.averageframetime[PROFILE_MAIN] != -1) drawgraph();
    // The later rows each add 12 before drawing, so below the FPS line at 178 they fall at 190,
    // 202 and so on.
    s.ypos = 178;
    if (s.fps == -1) return;
    lumenkit::Text::display(5, 178, "FPS: " + std::to_string(s.fps),
                            s.fps > 28 ? WHITE : lumenkit::Col::ORANGE);
    drawstatistics();
}

void Profiler::drawgraph() {
    auto& s = state();
    lumenkit::Gfx::drawline(0, LINE32MS, s.graphwidth, LINE32MS, LIGHTGREY);
    lumenkit::Gfx::drawline(0, BASELINE, s.graphwidth, BASELINE, LIGHTGREY);
    const auto& frames = s.lastframes[PROFILE_MAIN];
    const auto count = static_cast<int>(frames.size());
    for (int i = 0; i < s.graphwidth; ++i) {
        // The graph is aligned to the right: with 50 durations and a width of 120, columns 0 to 69
        // stay empty and column 70 shows index 0, the oldest.
        if (count < s.graphwidth - i) continue;
        s.graphy = static_cast<int>(frames[count - s.graphwidth + i] / 2);
        lumenkit::Gfx::fillbox(i, s.graphy > 40 ? TOP : BASELINE - s.graphy, 1, 1,
                               lumenkit::Col::YELLOW);
    }
}

void Profiler::drawstatistics() {
    auto& s = state();
    const std::int64_t average = s.averageframetime[PROFILE_MAIN];
    if (average != -1) {
        s.ypos += 12;
        if (average <= 1)
            lumenkit::Text::display(5, s.ypos, "<1ms per frame", LIGHTGREY);
        else
            lumenkit::Text::display(5, s.ypos, ms(average) + "ms per frame",
                                    average >= 32 ? lumenkit::Col::ORANGE : LIGHTGREY);
        s.ypos += 12;
        lumenkit::Text::display(5, s.ypos,
                                "min: " + ms(s.minframetime[PROFILE_MAIN]) +
                                    ", max: " + ms(s.maxframetime[PROFILE_MAIN]),
                                LIGHTGREY);
    }
    drawsection(PROFILE_LOGIC, "logic: ");
    drawsection(PROFILE_RENDER, "draw: ");
    drawsection(PROFILE_GUI, "gui: ");
}

void Profiler::drawsection(int section, const std::string& label) {
    auto& s = state();
    const std::int64_t average = s.averageframetime[section];
    // A section without statistics takes no row, and those after it move up.
    if (average == -1) return;
    s.ypos += 12;
    // The closing bracket belongs to the one opened in the display calls below, as in "draw: 5ms,
    // (3ms - 9ms)".
    const std::string range =
        ms(s.minframetime[section]) + "ms - " + ms(s.maxframetime[section]) + "ms)";
    if (average <= 1)
        lumenkit::Text::display(5, s.ypos, label + "<1ms, (" + range, GREY);
    else
        lumenkit::Text::display(5, s.ypos, label + ms(average) + "ms, (" + range,
                                average >= 32 ? lumenkit::Col::ORANGE : GREY);
}

const dyn::Class& Profiler::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<Profiler>("Profiler")
            .staticMethod("init", [] { init(); })
            .staticMethod("startframe", [](int n) { startframe(n); })
            .staticMethod("endframe", [](int n) { endframe(n); })
            .staticMethod("update", [] { update(); })
            .staticMethod("startframefunction", [] { startframefunction(); })
            .staticMethod("callafterframe", [] { callafterframe(); })
            .staticMethod("now", [] { return now(); })
            .build();
    return cls;
}
