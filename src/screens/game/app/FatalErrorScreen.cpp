/*
 * Shows an error over whatever the stage holds, as a dimming layer, a panel and centred text. Each
 * call adds new objects and removes none.
 */
#include "game/app/FatalErrorScreen.h"

#include <memory>

#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "kit/display/TextField.h"

void FatalErrorScreen::show(kit::display::Stage& stage, const std::string& message) {
    const float w = stage.stageWidth(), h = stage.stageHeight();
    // Added first, so the panel and then the text lie above it.
    stage.addChild(std::make_shared<kit::display::Quad>(w, h, DIM))->setAlpha(DIMALPHA);
    kit::display::TextFormat format;
    format.font = "_sans";
    format.size = TEXTSIZE;
    format.color = TEXT;
    format.horizontalAlign = "center";
    const float fieldwidth = static_cast<float>(w * WIDTHSHARE);
    auto field = std::make_shared<kit::display::TextField>(fieldwidth, h, message, format);
    field->setWordWrap(true);
    // Sized to its text, as an auto-sized field is, so the centring uses the final size.
    const float fieldheight = field->textBounds().height + 4;
    field->setBoxHeight(fieldheight);
    // Half the space left over goes on each side: a field 600 wide on a stage of 1000 starts at
    // 200.
    const float x = (w - fieldwidth) * 0.5f, y = (h - fieldheight) * 0.5f;
    auto panel = std::make_shared<kit::display::Quad>(fieldwidth, fieldheight, PANEL);
    panel->setPosition(x, y);
    field->setPosition(x, y);
    stage.addChild(panel);
    stage.addChild(field);
}
