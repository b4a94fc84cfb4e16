#pragma once

namespace kit::display {
class DisplayObject;
}
namespace utils {
class LayerTransform;
}

namespace utils::animation {

// Pivot from the anchor, position, scale from percent and rotation from degrees, as the
// transform's lists hold them now; the art factor is the caller's.
void placeSprite(kit::display::DisplayObject& sprite, const utils::LayerTransform& transform);

} // namespace utils::animation
