/*
 * Builds and destroys the die face fixed at tiny size.
 */
#include "displayobjects/cards/TinyDiceGraphic.h"

namespace displayobjects {

TinyDiceGraphic::TinyDiceGraphic() : DieFaceGraphic(Size::TINY) {}
TinyDiceGraphic::~TinyDiceGraphic() = default;

} // namespace displayobjects
