#include "Animation.h"

#include <cctype>
#include <cstdio>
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

// A value eased from a to b and back over the frames: a loop with no jump.
std::string there(int frames, const std::string& a, const std::string& b) {
    const int half = frames / 2 > 0 ? frames / 2 : 1;
    return "{\"a\": 1, \"k\": [" + leg(0, a, b) + ", " + leg(half, b, a) +
           ", {\"t\": " + std::to_string(frames) + "}]}";
}

std::string point(int x, int y) {
    std::string out = "[";
    out += std::to_string(x);
    out += ", ";
    out += std::to_string(y);
    out += ", 0]";
    return out;
}

// A value eased from a to b once over the frames.
std::string fade(int frames, const std::string& a, const std::string& b) {
    return "{\"a\": 1, \"k\": [" + leg(0, a, b) + ", {\"t\": " + std::to_string(frames) + "}]}";
}

// The motion words of one document, read once.
struct Motion {
    int x = 0, y = 0; // where the layer stands ("at:X,Y"), in 4K units
    int bob = 0;      // how far it bobs down and back ("bob:D", up when negative)
    // "from:DX" comes in from DX units aside, "to:DX" goes out that far: once, eased.
    int from = 0, to = 0;
    int lunge = 0;      // how far it lunges aside and back once ("lunge:DX")
    bool flash = false; // a red copy over it flares and fades ("flash")
    // "keeper:W,H,X,Y": the pack's region "keeper" (W x H) stands at X, Y over the still
    // picture and takes the motion instead.
    int keeper[4] = {0, 0, 0, 0};
    // "front:W,H,X,Y": the pack's region "front" (W x H) stands still at X, Y over the keeper,
    // who stands behind it.
    int front[4] = {0, 0, 0, 0};
    std::string rotation = still("0"), scale = still("[100, 100, 100]"), opacity = still("100"),
                markers, mask, effects;
    bool pivoted = false;  // turns and grows about its bottom middle
    bool parented = false; // moved by a null parent, turning on it
    bool looped = false;   // a nested cycle of half the length played twice by time remap
    // "hold": the layer lasts one frame past the document, so that an animation paused at
    // its end still shows its last picture.
    bool held = false;
    int frames = 1;

    // The place of a point dx, dy from the layer's own corner, bobbing with it: eased at
    // both turns, so a loop moves without a jump and a full-width band never bares its ends.
    std::string position(int dx, int dy) const {
        const std::string rest = point(x + dx, y + dy);
        if (from || to) {
            const std::string aside = point(x + dx + (from ? from : to), y + dy);
            return from ? fade(frames, aside, rest) : fade(frames, rest, aside);
        }
        if (lunge) return there(frames, rest, point(x + dx + lunge, y + dy));
        if (!bob) return still(rest);
        return there(frames, point(x + dx, y + dy), point(x + dx, y + dy + bob));
    }
};

// Corner vertices of a mesh over w x h whose right edge waves by a: a flag on its pole.
std::string warp(int w, int h, int a, int frames) {
    auto prop = [&](int n, int x0, int y0, int dy) {
        const std::string at = pair(x0, y0), moved = pair(x0, y0 + dy);
        const char* num[] = {"01", "02", "03", "04", "05", "06",
                             "07", "08", "09", "10", "11", "12"};
        return std::string("{\"ty\": 3, \"mn\": \"ADBE BEZMESH-00") + num[n - 1] +
               "\", \"v\": " + (dy ? there(frames, at, moved) : still(at)) + "}";
    };
    const int t = w / 3, v = h / 3;
    std::string list = prop(1, 0, 0, 0) + ", " + prop(2, t, a / 2, 0) + ", " +
                       prop(3, w - t, -a, a) + ", " + prop(4, w, 0, a) + ", " + prop(5, w, v, a) +
                       ", " + prop(6, w, h - v, -a) + ", " + prop(7, w, h, a) + ", " +
                       prop(8, w - t, h + a, -a) + ", " + prop(9, t, h, 0) + ", " +
                       prop(10, 0, h, 0) + ", " + prop(11, 0, h - v, 0) + ", " + prop(12, 0, v, 0);
    return "{\"ty\": 5, \"nm\": \"mesh\", \"mn\": \"ADBE BEZMESH\", \"en\": 1, \"ef\": [" + list +
           "]}";
}

// A skew that leans the layer d degrees and back: the second transform.
std::string lean(int d, int w, int h, int frames) {
    return "{\"ty\": 5, \"nm\": \"lean\", \"mn\": \"ADBE Geometry2\", \"en\": 1, \"ef\": ["
           "{\"mn\": \"ADBE Geometry2-0001\", \"v\": " +
           still(pair(w / 2, h)) +
           "}, {\"mn\": \"ADBE Geometry2-0002\", \"v\": " + still(pair(w / 2, h)) +
           "}, {\"mn\": \"ADBE Geometry2-0003\", \"v\": " + still("[100, 100]") +
           "}, {\"mn\": \"ADBE Geometry2-0006\", \"v\": " + still("90") +
           "}, {\"mn\": \"ADBE Geometry2-0005\", \"v\": " +
           there(frames, "[0]", "[" + std::to_string(d) + "]") +
           "}, {\"mn\": \"ADBE Geometry2-0007\", \"v\": " + still("0") +
           "}, {\"mn\": \"ADBE Geometry2-0008\", \"v\": " + still("100") + "}]}";
}

Motion readMotion(int w, int h, int frames, const std::string& region,
                  const std::vector<std::string>& words) {
    Motion m;
    m.frames = frames;
    auto add = [](std::string& list, const std::string& record) {
        list += (list.empty() ? "" : ", ") + record;
    };
    for (const auto& word : words) {
        const int n = std::atoi(word.c_str() + word.find(':') + 1);
        if (word.rfind("bob:", 0) == 0) {
            m.bob = n;
        } else if (word.rfind("from:", 0) == 0) {
            m.from = n;
            m.opacity = fade(frames, "[0]", "[100]");
        } else if (word.rfind("to:", 0) == 0) {
            m.to = n;
            m.opacity = fade(frames, "[100]", "[0]");
        } else if (word.rfind("at:", 0) == 0) {
            m.x = n;
            const auto comma = word.find(',');
            m.y = comma == std::string::npos ? 0 : std::atoi(word.c_str() + comma + 1);
        } else if (word.rfind("frames:", 0) == 0)
            add(m.markers, remap(region, n, frames));
        else if (word == "wipe")
            m.mask = wipe(w, h, frames);
        else if (word.rfind("sway:", 0) == 0)
            m.rotation =
                there(frames, "[" + std::to_string(-n) + "]", "[" + std::to_string(n) + "]"),
            m.pivoted = true;
        else if (word.rfind("breathe:", 0) == 0)
            m.scale = there(frames, "[100, 100, 100]",
                            "[" + std::to_string(100 - n / 2) + ", " + std::to_string(100 + n) +
                                ", 100]"),
            m.pivoted = true;
        else if (word.rfind("flag:", 0) == 0)
            add(m.effects, warp(w, h, n, frames));
        else if (word.rfind("lean:", 0) == 0)
            add(m.effects, lean(n, w, h, frames));
        else if (word == "parented")
            m.parented = true;
        else if (word == "loop")
            m.looped = true;
        else if (word == "hold")
            m.held = true;
        else if (word.rfind("lunge:", 0) == 0)
            m.lunge = n;
        else if (word == "flash")
            m.flash = true;
        else if (word.rfind("keeper:", 0) == 0)
            std::sscanf(word.c_str(), "keeper:%d,%d,%d,%d", &m.keeper[0], &m.keeper[1],
                        &m.keeper[2], &m.keeper[3]);
        else if (word.rfind("front:", 0) == 0)
            std::sscanf(word.c_str(), "front:%d,%d,%d,%d", &m.front[0], &m.front[1], &m.front[2],
                        &m.front[3]);
        else
            add(m.markers, marker(word, frames));
    }
    return m;
}

// One image layer's record but for its closing brace: its name, picture and opacity.
struct ImageLayer {
    int ind;
    const char* name;
    const char* ref;
    std::string opacity;
};

std::string imageLayer(int w, int h, int frames, const Motion& m, int parent, const ImageLayer& l) {
    const int px = m.pivoted ? w / 2 : 0, py = m.pivoted ? h : 0;
    const std::string position = m.parented ? still(point(0, 0)) : m.position(px, py);
    return "{\"ddd\": 0, \"ind\": " + std::to_string(l.ind) + ", \"ty\": 2, \"nm\": \"" + l.name +
           "\", \"refId\": \"" + l.ref + "\", " +
           (parent ? "\"parent\": " + std::to_string(parent) + ", " : std::string()) +
           "\"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " + std::to_string(frames + m.held) +
           ", \"st\": 0, \"bm\": 0,\n  \"ks\": {\"o\": " + l.opacity + ", \"r\": " + m.rotation +
           ", \"p\": " + position + ", \"a\": " + still(point(px, py)) + ", \"s\": " + m.scale +
           "}";
}

// The drawn layer: its image, mask, effects and own transform. A pivoted layer turns about
// its bottom middle, so its anchor and place are there; a parented one is placed by its
// parent, which stands at that pivot.
std::string bodyLayer(int w, int h, int frames, const Motion& m, int parent, int ind = 1) {
    return imageLayer(w, h, frames, m, parent, {ind, "body", "image_0", m.opacity}) + m.mask +
           (m.effects.empty() ? "" : ", \"ef\": [" + m.effects + "]") + "}";
}

// The red copy of a flashing body, moved as the body is: it flares up and fades once. Its
// index is the lowest, so it is drawn on top.
std::string flashLayer(int w, int h, int frames, const Motion& m, int parent) {
    return imageLayer(w, h, frames, m, parent,
                      {0, "flash", "image_1", there(frames, "[0]", "[80]")}) +
           "}";
}

// The null that carries a parented body: the document's motion of place, at the pivot.
std::string parentLayer(int w, int h, int frames, const Motion& m) {
    return "{\"ddd\": 0, \"ind\": 2, \"ty\": 3, \"nm\": \"root\", \"sr\": 1, \"ao\": 0, "
           "\"ip\": 0, \"op\": " +
           std::to_string(frames) + ", \"st\": 0, \"bm\": 0, " +
           transform(m.position(m.pivoted ? w / 2 : 0, m.pivoted ? h : 0)) + "}";
}

// The layers of one cycle of the motion, frames long.
// A flash goes first in the list, as it lies over the body.
std::string cycleLayers(int w, int h, int frames, const Motion& m) {
    const int parent = m.parented ? 2 : 0;
    std::string layers = m.flash ? flashLayer(w, h, frames, m, parent) + ",\n  " : "";
    layers += bodyLayer(w, h, frames, m, parent);
    return m.parented ? layers + ",\n  " + parentLayer(w, h, frames, m) : layers;
}

std::string imageAsset(const std::string& W, const std::string& H, const std::string& region,
                       const char* id = "image_0") {
    return std::string("{\"id\": \"") + id + "\", \"w\": " + W + ", \"h\": " + H +
           ", \"u\": \"\", \"p\": \"" + region + ".png\", \"e\": 0}";
}

// The cycle nested once and played twice over the frames: its time runs 0 to half the
// length and starts over.
std::string loopedLayer(int frames, int half) {
    const std::string end = "[" + std::to_string(half / 30.0) + "]";
    auto linear = [&](int t) {
        return "{\"t\": " + std::to_string(t) + ", \"s\": [0], \"e\": " + end +
               ", \"o\": {\"x\": [0], \"y\": [0]}, \"i\": {\"x\": [1], \"y\": [1]}}";
    };
    return "{\"ddd\": 0, \"ind\": 1, \"ty\": 0, \"nm\": \"cycle\", \"refId\": \"cycle\", "
           "\"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " +
           std::to_string(frames) + ", \"st\": 0, \"bm\": 0, \"tm\": {\"a\": 1, \"k\": [" +
           linear(0) + ", " + linear(half) + ", {\"t\": " + std::to_string(frames) + "}]}, " +
           transform(still("[0, 0, 0]")) + "}";
}

// A keeper's scene: the still picture below, the keeper over it moving as the words say and,
// when given, the still piece she stands behind over both (a lower index lies higher).
std::string keeperLayers(int w, int h, int frames, const Motion& m) {
    Motion keeper = m, still;
    keeper.x = m.keeper[2];
    keeper.y = m.keeper[3];
    keeper.parented = false;
    still.frames = frames;
    std::string front;
    if (m.front[0] > 0) {
        Motion piece = still;
        piece.x = m.front[2];
        piece.y = m.front[3];
        front = imageLayer(m.front[0], m.front[1], frames, piece, 0,
                           {0, "front", "image_3", piece.opacity}) +
                "},\n  ";
    }
    return front +
           imageLayer(m.keeper[0], m.keeper[1], frames, keeper, 0,
                      {1, "keeper", "image_2", keeper.opacity}) +
           "},\n  " + bodyLayer(w, h, frames, still, 0, 2);
}

} // namespace

bool motionword(const std::string& word) {
    for (const char* prefix : {"sway:", "breathe:", "flag:", "lean:", "bob:", "at:", "frames:",
                               "from:", "to:", "lunge:", "fights:"})
        if (word.rfind(prefix, 0) == 0) return true;
    return word == "parented" || word == "loop" || word == "wipe" || word == "hold" ||
           word == "flash";
}

std::string animation(int w, int h, int frames, const std::string& region,
                      const std::vector<std::string>& words) {
    const std::string W = std::to_string(w), H = std::to_string(h), F = std::to_string(frames);
    const Motion m = readMotion(w, h, frames, region, words);
    const int half = frames / 2 > 0 ? frames / 2 : 1;
    std::string assets = imageAsset(W, H, region), layers;
    if (m.flash) assets += ", " + imageAsset(W, H, "flash", "image_1");
    if (m.keeper[0] > 0) {
        layers = keeperLayers(w, h, frames, m);
        assets += ", " + imageAsset(std::to_string(m.keeper[0]), std::to_string(m.keeper[1]),
                                    "keeper", "image_2");
        if (m.front[0] > 0)
            assets += ", " + imageAsset(std::to_string(m.front[0]), std::to_string(m.front[1]),
                                        "front", "image_3");
    } else if (m.looped) {
        const Motion cycle = readMotion(w, h, half, region, words);
        assets += ",\n  {\"id\": \"cycle\", \"layers\": [" + cycleLayers(w, h, half, cycle) + "]}";
        layers = loopedLayer(frames, half);
    } else {
        layers = cycleLayers(w, h, frames, m);
    }
    return "{\"v\": \"5.5.2\", \"fr\": 30, \"ip\": 0, \"op\": " + F + ", \"w\": " + W +
           ", \"h\": " + H + ", \"nm\": \"" + region + "\", \"ddd\": 0, \"markers\": [" +
           m.markers + "],\n \"assets\": [" + assets + "],\n \"layers\": [" + layers + "]}\n";
}

} // namespace art
