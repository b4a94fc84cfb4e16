/*
 * Draws the panel that tells the player the current Ziza Rava rule and the penalty for breaking
 * it. The backing and the text lines are kept in the state of ZizaRavaCommands, and make must fill
 * them before draw or hide uses them. draw places and words everything again on each call, while
 * hide takes it off the screen and reports the area it covered.
 */
#include "elements/display/ZizaRavaPanelView.h"

#include <array>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/special/ZizaRavaCommands.h"
#include "game/locale/MyLocale.h"
#include "game/state/StageSize.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

ZizaRavaCommands::State& commands() { return ZizaRavaCommands::state(); }

} // namespace

void ZizaRavaPanelView::make() {
    auto& s = commands();
    s.backing = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/small_silence");
    s.backing->scale9grid(116, 171, 604, 319);
    // Cleared first so that making the panel again does not lengthen the list. draw indexes it by
    // line and needs at least four entries.
    s.text.clear();
    for (int i = 0; i < 5; ++i) s.text.push_back(std::make_shared<displayobjects::Print>());
}

void ZizaRavaPanelView::draw(double x, double y) {
    auto& s = commands();
    auto& b = *s.backing;
    b.set_width(StageSize::current().widthmid * 0.8);
    // x is the panel's middle and y its top, so the width must be set first: with a widthmid of
    // 1000 the panel is 800 wide and starts at x - 400.
    b.x = x - b.get_width() / 2;
    b.y = y;
    b.set_height(402);
    b.set_alpha(0.8);
    b.draw();
    const auto& l = MyLocale::state();
    std::string rule = "\"";
    // A rule or penalty with a comma is held by the tables as "[;]".
    rule += MyLocale::translatetabled(s.currentruledescription);
    rule += "\"";
    struct Line {
        double dy;
        std::string text;
        std::int32_t col;
        std::shared_ptr<LocaleFont> font;
    };
    // Read at a small window too: the readable size, the rule in the header face.
    const std::array<Line, 4> lines = {{
        {2, MyLocale::translate("Ziza Rava Commands:"), lumenkit::Col::WHITE, l.readablefont},
        {68, rule, lumenkit::Col::YELLOW, l.headerfont},
        {176, MyLocale::translate("The penalty for defying Ziza Rava is:"), lumenkit::Col::WHITE,
         l.readablefont},
        {250, MyLocale::translatetabled(s.currentpenaltydescription), lumenkit::Col::WHITE,
         l.readablefont},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lines were translated while the table was built, so they are printed without another
        // lookup.
        s.text[i]->no_translate(x, y + lines[i].dy, lines[i].text, lines[i].col, 1.0, lines[i].font,
                                lumenkit::Text::CENTER);
        s.text[i]->draw();
    }
}

SpecialSceneryHooks::Area ZizaRavaPanelView::hide() {
    auto& s = commands();
    s.backing->remove();
    for (const auto& t : s.text) t->remove();
    // Position and size are those of the last draw, read from the sprite after its removal; the
    // casts drop any fraction of a pixel.
    return {s.backing->x, s.backing->y, static_cast<std::int32_t>(s.backing->get_width()),
            static_cast<std::int32_t>(s.backing->get_height())};
}

void ZizaRavaPanelView::dispose() {
    auto& s = commands();
    // The tests let this run before make, when there is no backing and the list is empty.
    if (s.backing) s.backing->dispose();
    for (const auto& t : s.text)
        if (t) t->dispose();
}

void ZizaRavaPanelView::reflectbacking(dyn::ClassBuilder<ZizaRavaCommands>& b) {
    b.staticField("backing", &commands().backing);
}

void ZizaRavaPanelView::reflecttext(dyn::ClassBuilder<ZizaRavaCommands>& b) {
    b.staticField("text", &commands().text);
}

} // namespace elements
