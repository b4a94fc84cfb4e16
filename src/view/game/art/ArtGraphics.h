#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "displayobjects/sprites/ISprite.h"
#include "elements/display/ExtendedTextureAtlas.h"

namespace elements {
class Fighter;
class FighterMotions;
} // namespace elements

// The steps Art's fighter graphics share: freeing a graphic, loading an animation or a
// still image a mod supplies, the monster's offset and the floor screen's player figure.
class ArtGraphics {
public:
    using GraphicPtr = std::shared_ptr<displayobjects::ISprite>;
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;
    using MotionsPtr = std::shared_ptr<elements::FighterMotions>;

    // Takes the graphic off the screen, disposes it and forgets it.
    static void release(GraphicPtr& graphic);
    // The same for a fighter's body and its motions, which share its atlas: motions first.
    static void release(GraphicPtr& graphic, MotionsPtr& motions);
    // Gives the fighter its body and the attack and hurt motions found beside the body's
    // document, kept in motions.
    static void givebody(elements::Fighter& fighter, const GraphicPtr& body,
                         const std::string& document, MotionsPtr& motions);
    // Null when the document is missing or unreadable. A given atlas stays its owner's
    // unless owned is set: then the animation disposes it with itself.
    static GraphicPtr animation(const std::string& path, AtlasPtr atlas = nullptr,
                                bool owned = false);
    // The png, jpg or jpeg at base (quality variant on; language variant as asked), as a
    // sprite at the asset scale; null when there is none.
    static GraphicPtr stillimage(const std::string& base, bool language = true);
    // The monster's x offset: what is left of 1344 logical pixels beside the graphic.
    static std::int32_t monsterxoff(const GraphicPtr& graphic);
    // The fight's ledge, in logical units from the enemy's place: its feet stand on
    // LEDGEFEET, its head at least LEDGEHEADTOP below the stage's top, its body between
    // LEDGELEFT (right of the innate strip) and LEDGERIGHT.
    static constexpr double LEDGEFEET = 430, LEDGEHEADTOP = 40, LEDGELEFT = 330, LEDGERIGHT = 1300;
    // Where the animated body's pixels lie in its canvas (the fighter's drawn box), and the
    // body scaled and placed to stand on the ledge over the board, clear of the cards dealt
    // under it.
    static void measurebody(elements::Fighter& fighter, displayobjects::ISprite& body,
                            const std::string& folder);
    // Frees the floor screen's player figure and makes a new one from the atlas (without
    // one, the figure loads the atlas of its name).
    static void setplayersprite(const AtlasPtr& atlas, const std::string& name);
};
