/*
 * Draws a custom enemy's stats through the shared Art helpers, finds where a named animation layer
 * lies on the stage, and makes and draws nine-sliced backing panels. It also adds some of Game's
 * operations to a class builder by name. The helpers keep no state of their own: a panel belongs
 * to the caller, who hands it back for each draw.
 */
#include "game/ui/GameDisplayView.h"

#include <cstring>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spell.h"
#include "game/state/Game.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "kit/display/Sprite.h"
#include "kit/display/Stage.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

// The corner only selects the origin x0, y0, and everything else is drawn at fixed offsets from
// it. A value that matches none of the three constants leaves the origin at 0, 0. The health is
// printed on both sides of the slash, so 30 reads as 30/30.
void GameDisplayView::showcustomenemystats(double corner, const std::string& name,
                                           std::int32_t health, std::int32_t dice) {
    double x0 = 0, y0 = 0;
    if (corner == lumenkit::Gfx::LEFT) {
        x0 = 60;
        y0 = StageSize::current().height - 260;
    } else if (corner == lumenkit::Gfx::RIGHT) {
        // At a stage width of 1920 this puts the origin at x = 600.
        x0 = StageSize::current().width - 1320;
        y0 = 60;
    } else if (corner == lumenkit::Gfx::CENTER) {
        x0 = StageSize::current().width - 1320;
        y0 = StageSize::current().height - 222;
    }
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE;
    // The name is translated here and then drawn with the call that does not translate.
    Art::gettextfield().drawno_translate(x0 + 228, y0 + 6, MyLocale::translate(name), white, 1.0,
                                         l.gamefont, lumenkit::Text::CENTER);
    Art::gettextfield().drawno_translate(x0 + 30, y0 + 120, "[dice]x" + std::to_string(dice), white,
                                         1.0, l.gamefontsmall, lumenkit::Text::LEFT);
    Art::getdrawimage().show(x0 + 510, y0 + 42, "ui/combat/healthbar_back");
    Art::getdrawimage().show(x0 + 510, y0 + 42, "ui/combat/healthbar_front");
    Art::gettextfield().drawno_translate(x0 + 810, y0 + 6,
                                         std::to_string(health) + "/" + std::to_string(health),
                                         white, 1.0, l.gamefont, lumenkit::Text::CENTER);
}

// A null sprite, a sprite without a manager and an unknown name all give a point at 0, 0, never
// null, so a caller cannot tell these from a layer that really lies there.
std::shared_ptr<utils::Point> GameDisplayView::getanimationelementposition(
    const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite, const std::string& name) {
    if (sprite && sprite->manager) {
        // The first layer of that name counts.
        for (const auto& layer : sprite->manager->layers) {
            if (layer->name != name) continue;
            // A matching layer without a transform ends the search, even if a later layer has the
            // same name.
            if (!layer->spriteTransform) break;
            // The matrix maps the layer's own space to the stage, so its translation is where the
            // layer's origin lands.
            const auto m = layer->spriteTransform->transformationMatrixTo(Screen::state().stage);
            return utils::Point::make(m.tx, m.ty);
        }
    }
    return utils::Point::make(0, 0);
}

// Declared with Game for its many callers in the view and the screens; a unique_ptr of a
// display object can only be made and returned where the object's class is complete.
std::unique_ptr<displayobjects::LumenkitSprite>
GameDisplayView::createbackingpanel(const std::string& imagename) {
    auto panel = std::make_unique<displayobjects::LumenkitSprite>(
        -1, -1, imagename.empty() ? "ui/panels/small_silence" : imagename);
    panel->scale9grid(116, 171, 604, 319);
    return panel;
}

// Position, size and alpha stay on the panel after the call, so they are all set again before each
// draw.
void GameDisplayView::showbackingpanel(displayobjects::LumenkitSprite& panel, double x, double y,
                                       double width, double height, double alpha) {
    panel.x = x;
    panel.y = y;
    panel.set_width(width);
    panel.set_height(height);
    panel.set_alpha(alpha);
    panel.draw();
}

// Adds at most one operation per call, and a name outside this list adds nothing.
void GameDisplayView::reflectoperation(dyn::ClassBuilder<Game>& b, const char* operation) {
    const auto is = [operation](const char* name) { return std::strcmp(operation, name) == 0; };
    if (is("createbackingpanel"))
        b.staticMethod("createbackingpanel", [](const std::string& image) {
             // The unique_ptr becomes a shared_ptr so that the script value can share ownership of
             // the panel.
             return dyn::Value::instance(
                 std::shared_ptr<displayobjects::LumenkitSprite>(GameDisplayView::createbackingpanel(image)));
         }).defaults({dyn::Value("")});
    else if (is("drawwitchpickup"))
        b.staticMethod("drawwitchpickup", &Game::drawwitchpickup);
    else if (is("getanimationelementposition"))
        b.staticMethod("getanimationelementposition", &Game::getanimationelementposition);
}
