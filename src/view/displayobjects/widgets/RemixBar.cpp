/*
 * Shows the run's remixes as a row of icons on a translucent panel. updatebar copies image names
 * and offsets from the run's state and decides whether the bar is visible; draw then works from
 * those copies, sizing the panel by numremixes and picking an icon's picture by its name. The
 * constructor fills the bar once, so later changes to the run show only after another updatebar.
 */
#include "displayobjects/widgets/RemixBar.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/templates/RemixTemplate.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/RunRemixes.h"
#include "game/ui/GameDisplayView.h"

namespace displayobjects {

namespace {

// A map place's icon in the overworld atlas.
struct Place {
    const char* name;
    const char* region;
};

constexpr Place places[] = {{"*apple", "apple"},
                            {"*anvil", "anvil"},
                            {"*shop", "shop"},
                            {"*tradingpost", "trading_post"},
                            {"*exit", "trapdoor_02"}};

const char* placeregion(const std::string& name) {
    for (const Place& p : places)
        if (name == p.name) return p.region;
    return nullptr;
}

} // namespace

RemixBar::RemixBar() : backingpanel(GameDisplayView::createbackingpanel()) {
    for (auto& image : remiximage) image = std::make_unique<DrawImage>();
    updatebar();
}

RemixBar::~RemixBar() { dispose(); }

// Empty slots keep what they held; a new remix always takes the run's first empty one.
void RemixBar::updatebar() {
    numremixes = 0;
    const auto& remixes = RunRemixes::state().remixes;
    for (std::size_t i = 0; i < std::min(remixes.size(), SLOTS); ++i) {
        const auto& remix = remixes[i];
        if (!remix) continue;
        // Ends as the last filled slot's index plus one, not as a count: with slots 0 and 2 filled
        // it is 3, so that the width and draw's loop still reach slot 2.
        numremixes = static_cast<int>(i) + 1;
        remiximagename[i] = remix->image;
        const auto& off = remix->imageoffset;
        // An offset of 40 and -20 becomes 10 and -5 on the bar.
        remiximageoffset[i] = off ? Offset{off->x * 0.25, off->y * 0.25} : Offset{};
    }
    visible = numremixes > 0;
}

// 360 * 0.4 is the 144 between icons in drawicon, so three remixes give 432 + 180 = 612.
double RemixBar::width() const { return numremixes * 360 * 0.4 + 180; }

// The comparisons are strict: an area that only touches an edge does not meet the bar, and a
// hidden bar meets nothing.
bool RemixBar::meets(double left, double top, double right, double bottom) const {
    return visible && left < x + width() && right > x && top < y + HEIGHT && bottom > y;
}

void RemixBar::draw() {
    if (!visible || !backingpanel) return;
    backingpanel->x = x;
    backingpanel->y = y;
    backingpanel->set_width(width());
    backingpanel->set_height(HEIGHT);
    backingpanel->set_alpha(0.8 * fade);
    backingpanel->draw();
    for (std::size_t i = 0; i < static_cast<std::size_t>(numremixes); ++i) drawicon(i);
}

void RemixBar::drawicon(std::size_t i) {
    if (!remiximage[i]) return;
    DrawImage& icon = *remiximage[i];
    const std::string& n = remiximagename[i];
    const double bx = x + 180 + 144.0 * static_cast<double>(i), by = y + 19.2;
    const double ox = bx + remiximageoffset[i].x, oy = by + remiximageoffset[i].y;
    // The order of the cases matters: _random and _zizarava have to be caught before the general
    // underscore case, which would turn _random into characters/random/overworld_random1. Known
    // places come before the bare star case, which draws nothing for other starred names. What
    // remains is taken as an enemy, slime giving enemies/slime_01.
    if (n == "_random") return icon.show(bx, by, "ui/random", nullptr, fade, 0.32);
    const auto overworld = [] { return Art::getspritesoverworldatlas(); };
    if (n == "_zizarava") return icon.show(ox, oy, "zizaravaicon", overworld(), fade, 0.108);
    if (!n.empty() && n[0] == '_') {
        const std::string c = n.substr(1);
        return icon.show(ox, oy, "characters/" + c + "/overworld_" + c + "1", nullptr, fade, 0.32);
    }
    if (const char* region = placeregion(n))
        return icon.show(ox, oy, region, overworld(), fade, 0.4);
    if (!n.empty() && n[0] == '*') return;
    icon.show(ox, oy, "enemies/" + n + "_01", overworld(), fade, 0.4);
}

void RemixBar::remove() {
    if (backingpanel) backingpanel->remove();
    for (auto& image : remiximage)
        if (image) image->remove();
}

// The emptied pointers let a second call pass without effect, and they stop draw even if a later
// updatebar sets visible again.
void RemixBar::dispose() {
    if (backingpanel) {
        backingpanel->remove();
        backingpanel->dispose();
        backingpanel.reset();
    }
    for (auto& image : remiximage)
        if (image) {
            image->dispose();
            image.reset();
        }
    visible = false;
}

const dyn::Class& RemixBar::reflection() {
    using T = RemixBar;
    // A function-local static is set up on the first call; later calls return the same object.
    static const dyn::Class& cls = dyn::ClassBuilder<T>("displayobjects.RemixBar")
                                       .constructor<>()
                                       .field("x", &T::x)
                                       .field("y", &T::y)
                                       .field("visible", &T::visible)
                                       .field("numremixes", &T::numremixes)
                                       .method("updatebar", &T::updatebar)
                                       .method("draw", &T::draw)
                                       .method("remove", &T::remove)
                                       .method("dispose", &T::dispose)
                                       .build();
    return cls;
}

} // namespace displayobjects
