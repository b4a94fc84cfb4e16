/*
 * Stores one glyph's metrics as given and looks up its kerning by preceding character.
 */
#include "kit/display/BitmapChar.h"

namespace kit::display {

BitmapChar::BitmapChar(int charID, std::shared_ptr<Texture> texture, double xOffset, double yOffset,
                       double xAdvance)
    : charID_(charID), texture_(std::move(texture)), xOffset_(xOffset), yOffset_(yOffset),
      xAdvance_(xAdvance) {}

double BitmapChar::getKerning(int previousID) const {
    // A pair without an entry gets 0, and the lookup adds nothing to the map.
    auto it = kernings_.find(previousID);
    return it == kernings_.end() ? 0.0 : it->second;
}

} // namespace kit::display
