#include "states/runsetup/RemixPanel.h"

#include <cmath>
#include <map>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/RemixTemplate.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

const std::map<std::string, std::string>& placeicons() {
    static const std::map<std::string, std::string> regions = {{"*apple", "apple"},
                                                               {"*anvil", "anvil"},
                                                               {"*shop", "shop"},
                                                               {"*tradingpost", "trading_post"},
                                                               {"*exit", "trapdoor_02"}};
    return regions;
}

} // namespace

double RemixPanel::width() { return StageSize::current().widthmid - 360.0; }

RemixPanel::RemixPanel()
    : backingpanel(GameDisplayView::createbackingpanel()),
      star(std::make_unique<displayobjects::DrawImage>()) {
    for (int i = 0; i < 3; ++i) textfields.push_back(std::make_unique<displayobjects::Print>());
}

RemixPanel::~RemixPanel() { dispose(); }

RemixPanel::Icon RemixPanel::iconof(const std::string& image, std::int32_t slot) {
    const std::string n = std::to_string(slot);
    // As large as a fighter's badge, in its place: a smaller one read as of lesser rank.
    if (image == "_random") return {"random" + n, "ui/random", false, false, 1.15, false, 68, 26};
    if (image == "_zizarava") return {image + n, "zizaravaicon", true, false, 0.27};
    if (image.starts_with("_")) {
        const std::string who = image.substr(1);
        return {who + n, "characters/" + who + "/overworld_" + who + "1", false, false, 0.8};
    }
    if (image.starts_with("*")) {
        auto it = placeicons().find(image);
        if (it == placeicons().end()) return {};
        return {image.substr(1) + n, it->second, true};
    }
    return {image + n, "enemies/" + image + "_01", true, true};
}

displayobjects::Print& RemixPanel::line(std::size_t i) {
    while (textfields.size() <= i) textfields.push_back(std::make_unique<displayobjects::Print>());
    return *textfields[i];
}

void RemixPanel::drawicon(double x, double y, std::int32_t slot,
                          const elements::templates::RemixTemplate& remix) {
    const Icon icon = iconof(remix.image, slot);
    if (icon.picture.empty()) return;
    const double ox = icon.offset ? remix.imageoffset->x : 0;
    const double oy = icon.offset ? remix.imageoffset->y : 0;
    auto atlas = icon.atlas ? Art::getspritesoverworldatlas() : nullptr;
    if (icon.fighter) {
        Art::getdrawimage(icon.id).show(x + 60 + ox, y + oy, icon.picture, atlas);
        // Inside the rim: at its edge the star stood on the corner rivet.
        star->show(x + width() - 260, y + 84, "ui/bigsymbols/graystar", nullptr, 1.0, 1.5);
        return;
    }
    Art::getdrawimage(icon.id).show(x + icon.left + ox, y + icon.top + oy, icon.picture, atlas, 1.0,
                                    icon.scale);
}

void RemixPanel::draw(double x, double y, std::int32_t slot,
                      elements::templates::RemixTemplate& remix, bool highlight, double height) {
    if (highlight && !highlightedpanel)
        highlightedpanel = GameDisplayView::createbackingpanel("ui/panels/borderless_pink");
    if (highlight) backingpanel->remove();
    if (!highlight && highlightedpanel) highlightedpanel->remove();
    auto& panel = highlight ? *highlightedpanel : *backingpanel;
    panel.x = x;
    panel.y = y;
    panel.set_width(width());
    panel.set_height(height);
    // Solid: the curtains' stripes and the spotlights behind would run through its text.
    panel.set_alpha(1.0);
    panel.draw();
    y += std::floor((height - HEIGHT) / 2);
    drawicon(x, y, slot, remix);
    const auto& fonts = MyLocale::state();
    const int left = lumenkit::Text::LEFT;
    auto& title = line(0);
    // A description is translated line by line, as the card tables hold it.
    const std::vector<std::string> shown = MyLocale::translatearray(remix.fulldescription);
    if (remix.description.size() == 1) {
        title.drawtranslate(x + 390, y + 36, remix.name, lumenkit::Col::WHITE, 1.0,
                            fonts.headerfont, left);
        line(1).drawno_translate(x + 390, y + 108, shown.empty() ? "" : shown.front(),
                                 lumenkit::Col::WHITE, 1.0, fonts.readablefont, left);
        return;
    }
    title.drawtranslate(x + 390, y + 12, remix.name, lumenkit::Col::WHITE, 1.0, fonts.headerfont,
                        left);
    remix.description = shown;
    for (std::size_t i = 0; i < remix.description.size(); ++i)
        line(i + 1).drawno_translate(x + 390, y + 12 + 72.0 * static_cast<double>(i + 1),
                                     remix.description[i], lumenkit::Col::WHITE, 1.0,
                                     fonts.readablefont, left);
}

void RemixPanel::remove() {
    for (const auto& t : textfields) t->remove();
    if (highlightedpanel) highlightedpanel->remove();
    if (backingpanel) backingpanel->remove();
}

void RemixPanel::dispose() {
    for (const auto& t : textfields) t->dispose();
    textfields.clear();
    if (highlightedpanel) highlightedpanel->dispose();
    highlightedpanel.reset();
    if (backingpanel) backingpanel->dispose();
    backingpanel.reset();
    star.reset();
}

} // namespace states
