#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The simulators' figures as a picture a designer reads at a glance: runs won by level and
// each fighter's share beaten, every share with its 95% interval against the band it should
// fall in, a share outside its band drawn red. Plain SVG, no fonts of its own.
class SimChart {
public:
    struct Share {
        std::string label;
        std::int32_t won = 0, of = 0;
        // The band the share should fall in, in percent.
        double low = 0, high = 100;
    };
    // The 95% (Wilson) interval of won of of, in percent; 0 to 100 for none.
    struct Interval {
        double low = 0, high = 100;
    };
    static Interval interval(std::int32_t won, std::int32_t of);
    // Whether the share's interval lies wholly outside its band.
    static bool outside(const Share& s);

    // Two panels, the levels' and the fighters', under a title.
    static std::string svg(const std::string& title, const std::vector<Share>& levels,
                           const std::vector<Share>& fighters);

private:
    static std::string panel(const std::string& heading, const std::vector<Share>& shares,
                             double top);
};
