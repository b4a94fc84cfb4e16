#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"
#include "BuildPaths.h"
#include "support/game/TextPattern.h"

namespace {

// The built backdrops as a player meets them: each area's fight and map, the stage behind the
// front-end screens and the calm stage of the editors.
const char* const kAreas[] = {"dungeon",  "castle",  "darkforest", "grotto", "jungle",
                              "mountain", "library", "ice",        "volcano"};

kit::gpu::Bitmap backdrop(const std::string& name) {
    std::string error;
    auto b = kit::gpu::Bitmap::decodeFile(std::string(ROLLMIRE_DATA) + "/graphics/" + name + ".png",
                                          error);
    EXPECT_FALSE(b.empty()) << error;
    return b;
}

int luminance(std::uint32_t rgba) {
    return (((rgba >> 24) & 0xFF) * 299 + ((rgba >> 16) & 0xFF) * 587 +
            ((rgba >> 8) & 0xFF) * 114) /
           1000;
}

// The mean luminance of a rectangle given in shares of the picture.
double meanLight(const kit::gpu::Bitmap& b, double x0, double y0, double x1, double y1) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(b.height * y0); y < static_cast<int>(b.height * y1); y += 2)
        for (int x = static_cast<int>(b.width * x0); x < static_cast<int>(b.width * x1); x += 2) {
            sum += luminance(b.pixel(x, y));
            ++n;
        }
    return n ? sum / n : 0;
}

// The relative luminance of the mean colour of a rectangle (shares of the picture), as the
// contrast of a text against what is behind it is reckoned.
double relativeLuminance(const kit::gpu::Bitmap& b, double x0, double y0, double x1, double y1) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = static_cast<int>(b.height * y0); y < static_cast<int>(b.height * y1); ++y)
        for (int x = static_cast<int>(b.width * x0); x < static_cast<int>(b.width * x1); ++x) {
            const std::uint32_t p = b.pixel(x, y);
            for (int c = 0; c < 3; ++c) sum[c] += ((p >> (24 - 8 * c)) & 0xFF) / 255.0;
            ++n;
        }
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double l = 0;
    for (int c = 0; c < 3; ++c) {
        const double v = sum[c] / n;
        l += weights[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

// A 16 x 9 thumbnail of the picture's colours, each cell the mean of its channels.
std::vector<double> thumbnail(const kit::gpu::Bitmap& b) {
    std::vector<double> cells(16 * 9 * 3, 0);
    const int cw = b.width / 16, ch = b.height / 9;
    for (int y = 0; y < ch * 9; y += 3)
        for (int x = 0; x < cw * 16; x += 3) {
            const std::uint32_t p = b.pixel(x, y);
            double* cell = &cells[((y / ch) * 16 + x / cw) * 3];
            for (int c = 0; c < 3; ++c) cell[c] += (p >> (24 - 8 * c)) & 0xFF;
        }
    const double per = (cw / 3.0) * (ch / 3.0);
    for (double& v : cells) v /= per;
    return cells;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / a.size();
}

std::vector<std::string> lookedAtBackdrops() {
    std::vector<std::string> out;
    for (const char* a : kAreas) {
        out.push_back(std::string("backgrounds/combat/") + a);
        out.push_back(std::string("backgrounds/overworld/") + a +
                      (std::string(a) == "mountain" ? "_02" : "_01"));
    }
    for (const char* place : {"combat", "overworld"})
        for (const char* s : {"gameshow", "boss"})
            out.push_back(std::string("backgrounds/") + place + "/" + s + "/" + place + "_1080");
    out.push_back("backgrounds/combat/finale/zizarava_finale");
    out.push_back("backgrounds/cutscenes/spotlightstage/spotlightstage_1_1080");
    out.push_back("backgrounds/cutscenes/placeholder_bg");
    return out;
}

// Each episode's area reads as a place of its own at a glance: no two areas' fight backdrops,
// and no two of their map floors, share their colours and layout.
TEST(ShippedBackdrops, EachAreaIsAPlaceOfItsOwn) {
    for (const char* place : {"combat", "overworld"}) {
        std::vector<std::vector<double>> looks;
        for (const char* a : kAreas) {
            const std::string suffix = std::string(place) == "combat"
                                           ? ""
                                           : (std::string(a) == "mountain" ? "_02" : "_01");
            looks.push_back(
                thumbnail(backdrop(std::string("backgrounds/") + place + "/" + a + suffix)));
        }
        for (std::size_t i = 0; i < looks.size(); ++i)
            for (std::size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_GT(difference(looks[i], looks[j]), 12.0)
                    << place << ": " << kAreas[i] << " and " << kAreas[j] << " look alike";
    }
}

// Every backdrop has light and shade in depth: its ground catches the light along its back
// edge and falls into shade toward the eye, and its corners, where the screens set their
// texts, lie darker than its middle, where the fighters stand.
TEST(ShippedBackdrops, TheGroundFallsIntoShadeAndTheCornersAreDarkerThanTheMiddle) {
    for (const std::string& name : lookedAtBackdrops()) {
        SCOPED_TRACE(name);
        const auto b = backdrop(name);
        if (b.empty()) continue;
        // A map's ground starts lower, under its nodes.
        const double edge = name.find("overworld") != std::string::npos ? 0.855 : 0.785;
        EXPECT_GT(meanLight(b, 0.2, edge, 0.8, edge + 0.015),
                  meanLight(b, 0.2, 0.96, 0.8, 1.0) + 12)
            << "the ground's back edge against its front";
        const double middle = meanLight(b, 0.4, 0.35, 0.6, 0.65);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.95, 0.0}, {0.0, 0.94}, {0.95, 0.94}})
            EXPECT_LT(meanLight(b, x, y, x + 0.05, y + 0.06), middle - 6)
                << "the corner at " << x << ", " << y;
    }
}

// The fight writes the enemy's name, its dice and what it does next in white along the top of
// the screen, straight on the backdrop: white keeps a contrast of at least 3 to 1 there on
// every area's fight (the jungle's, the mountain's and the ice's pale skies gave 2 or less).
TEST(ShippedBackdrops, WhiteTextAlongTheTopOfEveryFightStandsOut) {
    std::vector<std::string> fights;
    for (const char* a : kAreas) fights.push_back(std::string("backgrounds/combat/") + a);
    fights.push_back("backgrounds/combat/gameshow/combat_1080");
    fights.push_back("backgrounds/combat/boss/combat_1080");
    for (const std::string& name : fights) {
        const auto b = backdrop(name);
        if (b.empty()) continue;
        const double contrast = 1.05 / (relativeLuminance(b, 0.4, 0.03, 0.8, 0.09) + 0.05);
        EXPECT_GE(contrast, 3.0) << name;
    }
}

// A brick a scanline crosses: where it starts and how long it is, in pixels.
struct Crossing {
    int start, length;
};

// The bricks a scanline of the wall crosses between x0 and x1 (shares of the width): the
// stretches between its mortar joints (runs of five pixels darker than the faces beside them,
// wider than a crack), each at least a sixtieth of the width. A scanline that runs along a bed
// joint is mostly mortar and tells nothing.
std::vector<Crossing> bricksAlong(const kit::gpu::Bitmap& b, int y, double x0, double x1) {
    const int from = static_cast<int>(b.width * x0), to = static_cast<int>(b.width * x1);
    std::vector<int> light;
    for (int x = from; x < to; ++x) light.push_back(luminance(b.pixel(x, y)));
    // A joint's pixel lies well below the brightest brick face beside it.
    std::vector<bool> dark;
    const int n = static_cast<int>(light.size()), reach = b.width / 190;
    for (int i = 0; i < n; ++i) {
        const auto lo = light.begin() + std::max(0, i - reach);
        const auto hi = light.begin() + std::min(n, i + reach + 1);
        dark.push_back(light[i] * 100 < *std::max_element(lo, hi) * 85);
    }
    if (std::count(dark.begin(), dark.end(), true) > static_cast<long>(dark.size()) * 2 / 5)
        return {};
    std::vector<Crossing> bricks;
    int lastJoint = -1, run = 0;
    for (int i = 0; i < static_cast<int>(dark.size()); ++i) {
        run = dark[i] ? run + 1 : 0;
        if (run != 5) continue;
        if (lastJoint >= 0 && i - lastJoint > b.width / 60)
            bricks.push_back({lastJoint, i - lastJoint});
        lastJoint = i;
    }
    return bricks;
}

// The lengths of the bricks in a box of the wall (shares of the picture), each brick once:
// when three scanlines in a row have crossed it at the same place. What fewer do (the end of
// a brick's lit edge, a chip) is no brick.
std::vector<int> wallBricks(const kit::gpu::Bitmap& b, double x0, double y0, double x1, double y1) {
    std::vector<int> lengths;
    std::vector<std::vector<Crossing>> rows;
    const auto crossed = [&](std::size_t back, const Crossing& c) {
        return back <= rows.size() &&
               std::any_of(rows[rows.size() - back].begin(), rows[rows.size() - back].end(),
                           [&](const Crossing& a) {
                               return std::abs(a.start - c.start) <= 2 &&
                                      std::abs(a.length - c.length) <= 2;
                           });
    };
    for (int y = static_cast<int>(b.height * y0); y < b.height * y1; y += 3) {
        const auto row = bricksAlong(b, y, x0, x1);
        for (const Crossing& c : row)
            if (crossed(1, c) && crossed(2, c) && !crossed(3, c)) lengths.push_back(c.length);
        rows.push_back(row);
    }
    return lengths;
}

// A wall of hand-laid stone has bricks of many lengths: at most a quarter of those measured
// along the dungeon's walls (the map's, and the fight's either side of its arch below the
// torches) lie within a four-hundred-and-eightieth of the width of the commonest; a wall of
// one stamped brick had two thirds there.
TEST(ShippedBackdrops, TheDungeonsBricksAreNotOneStamp) {
    const auto map = backdrop("backgrounds/overworld/dungeon_01");
    const auto fight = backdrop("backgrounds/combat/dungeon");
    if (map.empty() || fight.empty()) return;
    auto beside = wallBricks(fight, 0.68, 0.5, 0.9, 0.76);
    for (int l : wallBricks(fight, 0.1, 0.5, 0.32, 0.76)) beside.push_back(l);
    const std::pair<const char*, std::vector<int>> walls[] = {
        {"the map's", wallBricks(map, 0.05, 0.1, 0.95, 0.76)}, {"the fight's", beside}};
    for (const auto& [wall, lengths] : walls) {
        SCOPED_TRACE(wall);
        ASSERT_GE(lengths.size(), 16u) << "too few bricks seen to judge";
        const int near = map.width / 480;
        std::size_t commonest = 0;
        for (int l : lengths)
            commonest = std::max(commonest, static_cast<std::size_t>(std::count_if(
                                                lengths.begin(), lengths.end(),
                                                [&](int m) { return std::abs(m - l) <= near; })));
        EXPECT_LT(commonest * 4, lengths.size()) << commonest << " of " << lengths.size();
    }
}

// A thing of an area's motif as it stands against what is behind it: how wide it is, where
// its top is (and how far that top rises and falls across its middle) and the mean colour
// just under its highest point.
struct Standing {
    int width, top, slope;
    double tone[3];
};

// Whether a pixel belongs to the motif's things: their ink outline (three dark pixels down a
// column, so that a speck of grain is none) or a crystal's glow (ten bright bluish ones, so
// that the light along a ridge's crest is none).
enum class Mark { INK, GLOW };

bool marks(const kit::gpu::Bitmap& b, int x, int y, Mark m) {
    const int run = m == Mark::INK ? 3 : 10;
    for (int j = y; j < y + run && j < b.height; ++j) {
        const std::uint32_t p = b.pixel(x, j);
        const int blue = (p >> 8) & 0xFF, red = p >> 24;
        if (m == Mark::INK ? luminance(p) >= 42 : luminance(p) <= 130 || blue < red + 30)
            return false;
    }
    return true;
}

// Each column's first mark from above in the band between y0 and y1 (shares of the height),
// -1 where there is none.
std::vector<int> columnTops(const kit::gpu::Bitmap& b, double y0, double y1, Mark m) {
    std::vector<int> tops;
    for (int x = 0; x < b.width; ++x) {
        int top = -1;
        for (int y = static_cast<int>(b.height * y0); y < b.height * y1 && top < 0; ++y)
            if (marks(b, x, y, m)) top = y;
        tops.push_back(top);
    }
    return tops;
}

// The thing over the columns from x to end (both in): its width, its highest point, how far
// its top rises and falls across its middle three fifths, and the mean colour, outlines left
// out, of the five columns round its highest point from 10 to 26 pixels below it.
Standing measured(const kit::gpu::Bitmap& b, const std::vector<int>& tops, int x, int end) {
    const int width = end - x + 1;
    const auto highest = std::min_element(tops.begin() + x, tops.begin() + end + 1);
    const auto middle =
        std::minmax_element(tops.begin() + x + width / 5, tops.begin() + end + 1 - width / 5);
    Standing t{width, *highest, *middle.second - *middle.first, {0, 0, 0}};
    const int hx = static_cast<int>(highest - tops.begin());
    int n = 0;
    for (int y = *highest + 10; y < *highest + 26; ++y)
        for (int i = hx - 2; i <= hx + 2; ++i) {
            const std::uint32_t p = b.pixel(i, y);
            if (luminance(p) < 45) continue;
            for (int c = 0; c < 3; ++c) t.tone[c] += (p >> (24 - 8 * c)) & 0xFF;
            ++n;
        }
    for (double& c : t.tone) c /= std::max(n, 1);
    return t;
}

// The things standing in the band between y0 and y1 (shares of the height): runs of columns
// (a hundred-and-sixtieth of the width or wider) where a mark is found in the band.
std::vector<Standing> standing(const kit::gpu::Bitmap& b, double y0, double y1, Mark m) {
    const std::vector<int> tops = columnTops(b, y0, y1, m);
    std::vector<Standing> out;
    for (int x = b.width / 40; x < b.width * 39 / 40; ++x) {
        if (tops[x] < 0) continue;
        int end = x;
        while (end + 1 < b.width && tops[end + 1] >= 0) ++end;
        if (end - x + 1 >= b.width / 160) out.push_back(measured(b, tops, x, end));
        x = end;
    }
    return out;
}

double toneApart(const Standing& a, const Standing& b) {
    return (std::abs(a.tone[0] - b.tone[0]) + std::abs(a.tone[1] - b.tone[1]) +
            std::abs(a.tone[2] - b.tone[2])) /
           3;
}

// The castle's towers, the grotto's crystals and the ice's blocks are each drawn on their own:
// some much wider than others, no two of one width, height and tone, many pairs told apart by
// their tone; the ice's blocks are no upright boxes. (Stamped towers repeated one width, top
// and roof; the crystals had one width and one tone; the ice's blocks were flat-topped boxes
// of one tone.)
TEST(ShippedBackdrops, TheCastlesTowersTheGrottosCrystalsAndTheIceBlocksAreNotOneStamp) {
    struct Motif {
        const char* picture;
        double y0, y1;
        Mark mark;
        std::size_t least;
        bool slanted;
    };
    const Motif motifs[] = {
        {"backgrounds/combat/castle", 0.12, 0.5, Mark::INK, 5, false},
        {"backgrounds/overworld/castle_01", 0.12, 0.5, Mark::INK, 5, false},
        {"backgrounds/combat/grotto", 0.5, 0.8, Mark::GLOW, 6, false},
        {"backgrounds/overworld/grotto_01", 0.5, 0.8, Mark::GLOW, 6, false},
        {"backgrounds/combat/ice", 0.56, 0.77, Mark::INK, 5, true},
        {"backgrounds/overworld/ice_01", 0.56, 0.77, Mark::INK, 5, true},
    };
    for (const Motif& m : motifs) {
        SCOPED_TRACE(m.picture);
        const auto b = backdrop(m.picture);
        if (b.empty()) continue;
        const auto things = standing(b, m.y0, m.y1, m.mark);
        EXPECT_GE(things.size(), m.least) << "too few things seen";
        if (things.size() < 2) continue;
        const auto [narrowest, widest] = std::minmax_element(
            things.begin(), things.end(),
            [](const Standing& a, const Standing& c) { return a.width < c.width; });
        EXPECT_GE(widest->width * 10, narrowest->width * 13) << "all of about one width";
        int pairs = 0, toldApart = 0;
        for (std::size_t i = 0; i < things.size(); ++i)
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const Standing &a = things[i], &c = things[j];
                ++pairs;
                toldApart += toneApart(a, c) >= 12;
                EXPECT_FALSE(std::abs(a.width - c.width) <= b.width / 400 &&
                             std::abs(a.top - c.top) <= b.height / 200 && toneApart(a, c) < 8)
                    << "the " << i << "th and the " << j << "th are one stamp";
            }
        EXPECT_GE(toldApart * 3, pairs) << toldApart << " of " << pairs << " pairs of tones";
        if (!m.slanted) continue;
        const auto boxes = std::count_if(things.begin(), things.end(), [&](const Standing& t) {
            return t.slope < b.height / 60;
        });
        EXPECT_LE(boxes * 2, static_cast<long>(things.size())) << boxes << " flat tops";
    }
}

// The map's floor styles, each with its own node art in the built map atlas.
const char* const kNodeStyles[] = {"dungeon",  "castle",  "darkforest", "grotto",  "jungle",
                                   "mountain", "library", "ice",        "volcano", "gameshow"};

// An atlas's picture and its document, each read once.
struct Atlas {
    kit::gpu::Bitmap picture;
    std::string document;
};

const Atlas& atlasOf(const std::string& name) {
    static std::map<std::string, Atlas> atlases;
    const auto found = atlases.find(name);
    if (found != atlases.end()) return found->second;
    const std::string stem = std::string(ROLLMIRE_DATA) + "/graphics/" + name;
    std::string error;
    Atlas a{kit::gpu::Bitmap::decodeFile(stem + ".png", error), {}};
    std::ifstream in(stem + ".pck");
    a.document.assign(std::istreambuf_iterator<char>(in), {});
    return atlases.emplace(name, std::move(a)).first->second;
}

const Atlas& mapAtlas() { return atlasOf("overworld/overworld_sprites"); }

// A region of an atlas cut out as a picture of its own; empty when the atlas lacks it.
kit::gpu::Bitmap region(const std::string& name, const Atlas& a = mapAtlas()) {
    const TextPattern entry(("<SubTexture name=\"" + name +
                             "\" x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\"")
                                .c_str());
    const auto found = entry.matches(a.document);
    if (found.empty()) return {};
    const auto& m = found.front();
    const int x = std::stoi(m[1]), y = std::stoi(m[2]);
    kit::gpu::Bitmap out(std::stoi(m[3]), std::stoi(m[4]));
    for (int j = 0; j < out.height; ++j)
        for (int i = 0; i < out.width; ++i) out.setPixel(i, j, a.picture.pixel(x + i, y + j));
    return out;
}

kit::gpu::Bitmap node(const std::string& area, const char* which) {
    auto b = region("grid/" + area + "/" + area + which);
    EXPECT_FALSE(b.empty()) << area << which;
    return b;
}

int alpha(std::uint32_t rgba) { return rgba & 0xFF; }

// A node's drawing apart from its tint: where its outline, the edge of its side and the
// marks on its face run, the pixels whose light steps sharply to the next one's.
std::vector<bool> linesOf(const kit::gpu::Bitmap& b) {
    std::vector<bool> lines;
    for (int y = 0; y + 1 < b.height; ++y)
        for (int x = 0; x + 1 < b.width; ++x) {
            const auto seen = [&](int i, int j) {
                const std::uint32_t p = b.pixel(i, j);
                return luminance(p) * alpha(p) / 255;
            };
            const int here = seen(x, y);
            lines.push_back(std::abs(here - seen(x + 1, y)) + std::abs(here - seen(x, y + 1)) > 24);
        }
    return lines;
}

// The share of the lines of either drawing that the other lacks.
double unlike(const std::vector<bool>& a, const std::vector<bool>& b) {
    int either = 0, one = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either ? static_cast<double>(one) / either : 0;
}

// Each area's nodes are made of its own stuff: any two areas' nodes differ in an eighth of
// their lines or more, their tint set aside (one oval tinted for every area differed in a
// twentieth at most).
TEST(ShippedMapNodes, EachAreaHasNodesOfItsOwn) {
    ASSERT_FALSE(mapAtlas().picture.empty()) << "the map atlas is not built";
    std::vector<std::vector<bool>> looks;
    for (const char* a : kNodeStyles) looks.push_back(linesOf(node(a, "spot")));
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GT(unlike(looks[i], looks[j]), 0.12)
                << kNodeStyles[i] << " and " << kNodeStyles[j] << " have alike nodes";
}

// A node stands out from the floor it lies on: the shadow under it is soft, with no ink, and
// fades toward its edge; the hovered node is told from the others by a ring of light round
// its face.
TEST(ShippedMapNodes, NodesCastASoftShadowAndTheHoveredOneIsLit) {
    ASSERT_FALSE(mapAtlas().picture.empty()) << "the map atlas is not built";
    for (const char* a : kNodeStyles) {
        SCOPED_TRACE(a);
        const auto shadow = node(a, "spot2"), plain = node(a, "spot"),
                   hovered = node(a, "spothighlight");
        if (shadow.empty() || plain.empty() || hovered.empty()) continue;
        int strongest = 0;
        for (int y = 0; y < shadow.height; ++y)
            for (int x = 0; x < shadow.width; ++x)
                strongest = std::max(strongest, alpha(shadow.pixel(x, y)));
        EXPECT_LT(strongest, 230) << "the shadow is drawn in ink";
        const int mid = shadow.height * 6 / 10, cx = shadow.width / 2;
        int edge = cx;
        while (edge < shadow.width - 1 && alpha(shadow.pixel(edge + 1, mid)) > 0) ++edge;
        const int centre = alpha(shadow.pixel(cx, mid));
        EXPECT_LT(alpha(shadow.pixel(cx + (edge - cx) * 9 / 10, mid)) * 10, centre * 6)
            << "the shadow keeps its strength to its edge";
        int changed = 0;
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x) {
                const std::uint32_t p = plain.pixel(x, y), q = hovered.pixel(x, y);
                if (std::abs(luminance(p) * alpha(p) - luminance(q) * alpha(q)) > 60 * 255)
                    ++changed;
            }
        EXPECT_GT(changed, plain.width * plain.height / 20) << "hovered looks as the others";
    }
}

// The screens that share the stage each have a backdrop of their own: the title, character
// select, the challenges, the mods and editor screens and the credits' stage differ clearly
// in at least a tenth of their thumbnails' cells (the same stage under one light was drawn for
// several of them alike).
TEST(ShippedBackdrops, TheScreensSharingTheStageEachHaveTheirOwnTouch) {
    const std::pair<const char*, kit::gpu::Bitmap> stages[] = {
        {"title", region("backdrop", atlasOf("titlescreen/new/background"))},
        {"character select", region("stage_0000", atlasOf("characterselect/pack"))},
        {"challenges", region("body", atlasOf("cutscenes/intro/pack"))},
        {"mods and editor", backdrop("backgrounds/cutscenes/placeholder_bg")},
        {"credits", backdrop("backgrounds/cutscenes/spotlightstage/spotlightstage_1_1080")},
    };
    std::vector<std::vector<double>> looks;
    for (const auto& [screen, picture] : stages) {
        ASSERT_FALSE(picture.empty()) << screen;
        looks.push_back(thumbnail(picture));
    }
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            int differing = 0;
            for (std::size_t c = 0; c < looks[i].size(); c += 3) {
                double apart = 0;
                for (int k = 0; k < 3; ++k) apart += std::abs(looks[i][c + k] - looks[j][c + k]);
                differing += apart / 3 > 16;
            }
            EXPECT_GE(differing * 10, 16 * 9) << stages[i].first << " and " << stages[j].first;
        }
}

} // namespace
