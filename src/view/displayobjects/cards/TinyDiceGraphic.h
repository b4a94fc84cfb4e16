#pragma once

#include "displayobjects/cards/DieFaceGraphic.h"

namespace displayobjects {

// A die face in miniature: the die face at the tiny size, whose frames 6 and 7 are the empty
// and the solid pip. Built on the first draw.
class TinyDiceGraphic : public DieFaceGraphic {
public:
    // "displayobjects.TinyDiceGraphic".
    static const dyn::Class& reflection();

    static constexpr int EMPTY = 6, SOLID = 7;

    TinyDiceGraphic();
    ~TinyDiceGraphic() override;
};

} // namespace displayobjects
