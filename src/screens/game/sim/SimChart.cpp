/*
 * Builds an SVG picture as one string and keeps no state between calls. The entry point stacks two
 * panels, and a panel turns its shares into rows placed by one percent-to-pixel mapping. The same
 * interval gives a row its bar and decides its colour, so the two agree.
 */
#include "game/sim/SimChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double WIDTH = 960, LEFT = 170, RIGHT = 40, ROW = 18, HEAD = 46;

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Text is drawn from the shares' names: the characters SVG reads as markup are escaped.
std::string escaped(const std::string& s) {
    // One pass over the input, so the ampersand an escape adds is not escaped again. Quotes stay
    // as they are, since the result goes between tags and not into an attribute.
    std::string out;
    for (const char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The plot is 960 - 170 - 40 = 750 wide, so 50% lands at 170 + 375 = 545.
double xof(double percent) { return LEFT + (WIDTH - LEFT - RIGHT) * percent / 100.0; }

std::string text(double x, double y, const std::string& s, const char* anchor = "start") {
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\">" +
           escaped(s) + "</text>\n";
}

std::string rect(double x, double y, double w, double h, const char* fill) {
    return "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) +
           "\" height=\"" + number(h) + "\" fill=\"" + fill + "\"/>\n";
}

} // namespace

SimChart::Interval SimChart::interval(std::int32_t won, std::int32_t of) {
    if (of <= 0) return {};
    // won must lie in 0 to of, or the square root's argument can turn negative. For 7 of 10 the
    // centre is 0.644 and the half width 0.248, giving 39.7 to 89.2; 10 of 10 gives 72.2 to 100,
    // not a zero width.
    constexpr double z = 1.96;
    const double n = of, p = static_cast<double>(won) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

bool SimChart::outside(const Share& s) {
    const Interval i = interval(s.won, s.of);
    // An interval that merely touches the band is not outside. 2 of 10 reaches up to 51.0, so it
    // is outside a band that starts at 70.
    return s.of > 0 && (i.high < s.low || i.low > s.high);
}

// One row a share: its band shaded, its interval a bar, its share a dot with the count.
std::string SimChart::panel(const std::string& heading, const std::vector<Share>& shares,
                            double top) {
    std::string out = "<g font-size=\"13\">\n" + text(10, top + 16, heading);
    const double y0 = top + HEAD, bottom = y0 + ROW * static_cast<double>(shares.size());
    for (int p = 0; p <= 100; p += 20) {
        out += "<line x1=\"" + number(xof(p)) + "\" y1=\"" + number(y0 - 4) + "\" x2=\"" +
               number(xof(p)) + "\" y2=\"" + number(bottom) + "\" stroke=\"#ccc\"/>\n";
        out += text(xof(p), y0 - 8, std::to_string(p) + "%", "middle");
    }
    double y = y0;
    for (const Share& s : shares) {
        // SVG paints in document order: the band comes first so that the bar and the dot lie over
        // it.
        out += rect(xof(s.low), y + 2, xof(s.high) - xof(s.low), ROW - 4, "#dcefdc");
        const Interval i = interval(s.won, s.of);
        const char* colour = outside(s) ? "#c0392b" : "#2c3e50";
        const double mid = y + ROW / 2;
        out += "<line x1=\"" + number(xof(i.low)) + "\" y1=\"" + number(mid) + "\" x2=\"" +
               number(xof(i.high)) + "\" y2=\"" + number(mid) + "\" stroke=\"" + colour +
               "\" stroke-width=\"2\"/>\n";
        // No results, no dot: this also avoids a division by zero.
        if (s.of > 0)
            out += "<circle cx=\"" + number(xof(100.0 * s.won / s.of)) + "\" cy=\"" + number(mid) +
                   "\" r=\"4\" fill=\"" + colour + "\"/>\n";
        out += "<g fill=\"" + std::string(colour) + "\">" +
               text(LEFT - 8, mid + 4,
                    s.label + " " + std::to_string(s.won) + "/" + std::to_string(s.of), "end") +
               "</g>\n";
        y += ROW;
    }
    return out + "</g>\n";
}

std::string SimChart::svg(const std::string& title, const std::vector<Share>& levels,
                          const std::vector<Share>& fighters) {
    const double levelstop = 40;
    // HEAD plus ROW a share is the height panel() fills, so the two must change together. Six
    // levels put the second panel at 40 + 46 + 108 + 30 = 224.
    const double fighterstop = levelstop + HEAD + ROW * static_cast<double>(levels.size()) + 30;
    const double height = fighterstop + HEAD + ROW * static_cast<double>(fighters.size()) + 20;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(WIDTH) + "\" height=\"" +
           number(height) + "\" font-family=\"sans-serif\">\n" +
           rect(0, 0, WIDTH, height, "#ffffff") + "<g font-size=\"16\">" + text(10, 24, title) +
           "</g>\n" +
           panel("Runs won by level (dot), 95% interval (bar), target (green)", levels, levelstop) +
           panel("Fighters beaten (red: interval outside its band)", fighters, fighterstop) +
           "</svg>\n";
}
