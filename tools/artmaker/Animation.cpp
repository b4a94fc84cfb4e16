#include "Animation.h"

#include <cctype>
#include <cstdlib>

namespace art {

namespace {

// A still property: "a": 0 and its value "k".
std::string still(const std::string& value) { return "{\"a\": 0, \"k\": " + value + "}"; }

std::string pair(int x, int y) {
    std::string out = "[";
    out += std::to_string(x);
    out += ", ";
    out += std::to_string(y);
    return out + "]";
}

// One eased leg of a moving point: from s to e starting at frame t.
std::string leg(int t, const std::string& s, const std::string& e) {
    return "{\"t\": " + std::to_string(t) + ", \"s\": " + s + ", \"e\": " + e +
           ", \"o\": {\"x\": [0.4], \"y\": [0]}, \"i\": {\"x\": [0.2], \"y\": [1]}}";
}

std::string transform(const std::string& position) {
    return "\"ks\": {\"o\": " + still("100") + ", \"r\": " + still("0") + ", \"p\": " + position +
           ", \"a\": " + still("[0, 0, 0]") + ", \"s\": " + still("[100, 100, 100]") + "}";
}

} // namespace

std::string transition(int w, int h, int frames, int marker, const std::string& name) {
    const std::string F = std::to_string(frames), edge = std::to_string(h / 16);
    const std::string moving = "{\"a\": 1, \"k\": [" + leg(0, pair(-w - h / 16, 0), pair(0, 0)) +
                               ", " + leg(marker, pair(0, 0), pair(w + h / 16, 0)) +
                               ", {\"t\": " + F + "}]}";
    return "{\"v\": \"5.5.2\", \"fr\": 30, \"ip\": 0, \"op\": " + F +
           ", \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) + ", \"nm\": \"" +
           name + "\", \"ddd\": 0,\n \"markers\": [{\"tm\": " + std::to_string(marker) +
           ", \"cm\": \"" + name +
           "\", \"dr\": 0}],\n \"assets\": [{\"id\": \"edge\", \"w\": " + edge +
           ", \"h\": " + std::to_string(h) +
           ", \"u\": \"\", \"p\": \"edge.png\", \"e\": 0}],\n \"layers\": [" +
           "{\"ddd\": 0, \"ind\": 1, \"ty\": 2, \"nm\": \"edge\", \"parent\": 2, "
           "\"refId\": \"edge\", \"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " +
           F + ", \"st\": 0, \"bm\": 0, " + transform(still(pair(w, 0))) + "},\n  " +
           "{\"ddd\": 0, \"ind\": 2, \"ty\": 1, \"nm\": \"cover\", \"sc\": \"#000000\", "
           "\"sw\": " +
           std::to_string(w) + ", \"sh\": " + std::to_string(h) +
           ", \"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " + F + ", \"st\": 0, \"bm\": 0, " +
           transform(moving) + "}]}\n";
}

namespace {

// "coin_in@6" as a marker record; the frame is clamped into the animation.
std::string marker(const std::string& spec, int frames) {
    const auto at = spec.find('@');
    const std::string name = spec.substr(0, at);
    int frame = at == std::string::npos ? 0 : std::atoi(spec.c_str() + at + 1);
    frame = frame < 0 ? 0 : (frame > frames ? frames : frame);
    return "{\"tm\": " + std::to_string(frame) + ", \"cm\": \"" + name + "\", \"dr\": 0}";
}

// The frame-0 marker that turns layer 1 into a sequence of the numbered regions of region's
// stem ("burn_0000" gives "burn_0000" to "burn_0003" for 4 images), evenly over the frames.
std::string remap(const std::string& region, int images, int frames) {
    std::string stem = region;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    const double fps = 30.0 * images / frames;
    return "{\"tm\": 0, \"cm\": \"{\\\"remap\\\": [{\\\"target\\\": \\\"" + stem +
           "\\\", \\\"parent\\\": \\\"\\\", \\\"fps\\\": " + std::to_string(fps) +
           ", \\\"fix_position\\\": false, \\\"layer\\\": 1}]}\", \"dr\": 0}";
}

std::string rectangle(int x0, int y0, int x1, int y1) {
    return "[{\"c\": true, \"i\": [[0, 0], [0, 0], [0, 0], [0, 0]], "
           "\"o\": [[0, 0], [0, 0], [0, 0], [0, 0]], \"v\": [" +
           pair(x0, y0) + ", " + pair(x1, y0) + ", " + pair(x1, y1) + ", " + pair(x0, y1) + "]}]";
}

// A mask that uncovers the layer from its middle outward over the first third of the frames.
std::string wipe(int w, int h, int frames) {
    const int open = frames / 3 > 0 ? frames / 3 : 1;
    const std::string shut = rectangle(w / 2, 0, w / 2 + 1, h), full = rectangle(0, 0, w, h);
    return ", \"hasMask\": true, \"masksProperties\": [{\"inv\": false, \"mode\": \"a\", "
           "\"pt\": {\"a\": 1, \"k\": [{\"t\": 0, \"s\": " +
           shut + ", \"e\": " + full +
           ", \"o\": {\"x\": 0.4, \"y\": 0}, \"i\": {\"x\": 0.2, \"y\": 1}}, {\"t\": " +
           std::to_string(open) + ", \"s\": " + full + "}]}, \"o\": {\"a\": 0, \"k\": 100}}]";
}

// A position that bobs dy down (up when negative) and back over the frames, eased at both
// turns, so a looping layer moves without a jump and a full-width band never bares its ends.
std::string bob(int dy, int frames) {
    const int half = frames / 2 > 0 ? frames / 2 : 1;
    return "{\"a\": 1, \"k\": [" + leg(0, "[0, 0, 0]", "[0, " + std::to_string(dy) + ", 0]") +
           ", " + leg(half, "[0, " + std::to_string(dy) + ", 0]", "[0, 0, 0]") +
           ", {\"t\": " + std::to_string(frames) + "}]}";
}

// The layer standing still at "X,Y" of the screen it is drawn on, in 4K units.
std::string placed(const std::string& xy) {
    const auto comma = xy.find(',');
    const int x = std::atoi(xy.c_str());
    const int y = comma == std::string::npos ? 0 : std::atoi(xy.c_str() + comma + 1);
    return still("[" + std::to_string(x) + ", " + std::to_string(y) + ", 0]");
}

} // namespace

std::string animation(int w, int h, int frames, const std::string& region,
                      const std::vector<std::string>& words) {
    const std::string W = std::to_string(w), H = std::to_string(h), F = std::to_string(frames);
    std::string list, mask, position = still("[0, 0, 0]");
    // The layer's last frame: one past the document's with "hold", so that an animation
    // paused at its end still shows its last picture.
    std::string layerend = F;
    for (const auto& word : words) {
        std::string record;
        if (word == "hold")
            layerend = std::to_string(frames + 1);
        else if (word.rfind("bob:", 0) == 0)
            position = bob(std::atoi(word.c_str() + 4), frames);
        else if (word.rfind("at:", 0) == 0)
            position = placed(word.substr(3));
        else if (word.rfind("frames:", 0) == 0)
            record = remap(region, std::atoi(word.c_str() + 7), frames);
        else if (word == "wipe")
            mask = wipe(w, h, frames);
        else
            record = marker(word, frames);
        if (!record.empty()) list += (list.empty() ? "" : ", ") + record;
    }
    return "{\"v\": \"5.5.2\", \"fr\": 30, \"ip\": 0, \"op\": " + F + ", \"w\": " + W +
           ", \"h\": " + H + ", \"nm\": \"" + region + "\", \"ddd\": 0, \"markers\": [" + list +
           "],\n" + " \"assets\": [{\"id\": \"image_0\", \"w\": " + W + ", \"h\": " + H +
           ", \"u\": \"\", \"p\": \"" + region + ".png\", \"e\": 0}],\n" +
           " \"layers\": [{\"ddd\": 0, \"ind\": 1, \"ty\": 2, \"nm\": \"body\", "
           "\"refId\": \"image_0\", \"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " +
           layerend + ", \"st\": 0, \"bm\": 0" + mask + ",\n  \"ks\": {\"o\": " + still("100") +
           ", \"r\": " + still("0") + ", \"p\": " + position + ", \"a\": " + still("[0, 0, 0]") +
           ", \"s\": " + still("[100, 100, 100]") + "}}]}\n";
}

} // namespace art
