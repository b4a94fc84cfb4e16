#include "states/runsetup/RemixPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/RemixTemplate.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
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

// The name and description's left edge and their room on the right; the name's size, its
// height and a description line's.
constexpr double TEXTX = 330, TEXTRIGHT = 48, NAMEH = 84, LINEH = 64;
constexpr const char* NAMESIZE = "[150%]";
// An enemy icon's top in the card; the star's scale, its size at that scale and its gap after
// the name it stands beside.
constexpr double ICONTOP = 40, STARSCALE = 0.6, STARSIZE = 66, STARGAP = 36;
// How far inside the card's rim a lit card's pink face starts: the rim and its rivets show.
constexpr double LITINSET = 30;

} // namespace

// Two of them side by side between the stage's curtains.
double RemixPanel::width() { return StageSize::current().widthmid - 740.0; }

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

bool RemixPanel::drawicon(double x, double y, std::int32_t slot,
                          const elements::templates::RemixTemplate& remix) {
    const Icon icon = iconof(remix.image, slot);
    if (icon.picture.empty()) return false;
    const double ox = icon.offset ? remix.imageoffset->x : 0;
    const double oy = icon.offset ? remix.imageoffset->y : 0;
    auto atlas = icon.atlas ? Art::getspritesoverworldatlas() : nullptr;
    if (icon.fighter) {
        Art::getdrawimage(icon.id).show(x + 60 + ox, y + ICONTOP + oy, icon.picture, atlas);
        return true;
    }
    Art::getdrawimage(icon.id).show(x + icon.left + ox, y + icon.top + oy, icon.picture, atlas, 1.0,
                                    icon.scale);
    return false;
}

void RemixPanel::drawstar(double x, double y, const std::string& name) {
    // The star is the name's badge, beside it: on the icon's shoulder it covered the icon's
    // point, alone at the card's far side it read as a mark of its own.
    if (name != starname) {
        starname = name;
        // A name as long as the card keeps its star inside the card's right margin.
        starx = std::min(Symbol::width(name, MyLocale::state().headerfont) + STARGAP,
                         width() - TEXTX - TEXTRIGHT - STARSIZE);
    }
    star->show(x + starx, y + std::floor((NAMEH - STARSIZE) / 2), "ui/bigsymbols/graystar", nullptr,
               1.0, STARSCALE);
}

void RemixPanel::draw(double x, double y, std::int32_t slot,
                      elements::templates::RemixTemplate& remix, bool highlight, double height) {
    if (highlight && !highlightedpanel)
        highlightedpanel = GameDisplayView::createbackingpanel("ui/panels/borderless_pink");
    if (!highlight && highlightedpanel) highlightedpanel->remove();
    // Solid: the curtains' stripes and the spotlights behind would run through its text.
    GameDisplayView::showbackingpanel(*backingpanel, x, y, width(), height, 1.0);
    // The lit card is the same framed card with a pink face: a frameless pink slab beside a
    // framed dark card read as two kinds of choice.
    if (highlight)
        GameDisplayView::showbackingpanel(*highlightedpanel, x + LITINSET, y + LITINSET,
                                          width() - 2 * LITINSET, height - 2 * LITINSET, 1.0);
    y += std::floor((height - HEIGHT) / 2);
    const bool fighter = drawicon(x, y, slot, remix);
    const auto& fonts = MyLocale::state();
    const int left = lumenkit::Text::LEFT;
    // A description is translated line by line, as the card tables hold it, and broken to
    // the card's width.
    remix.description = MyLocale::translatearray(remix.fulldescription);
    const auto& shown =
        fit.fitted(remix.description, width() - TEXTX - TEXTRIGHT, fonts.readablefont);
    // The name and its lines stand in the card's middle, the name in the display face's large
    // size: at its small one it read 13 pixels in a card 200 tall.
    const std::size_t rows = std::min<std::size_t>(std::max<std::size_t>(shown.size(), 1), 3);
    const double top = y + std::floor((HEIGHT - NAMEH - LINEH * static_cast<double>(rows)) / 2);
    const std::string name = NAMESIZE + MyLocale::translate(remix.name) + "[]";
    line(0).drawno_translate(x + TEXTX, top, name, lumenkit::Col::WHITE, 1.0, fonts.headerfont,
                             left);
    if (fighter) drawstar(x + TEXTX, top, name);
    for (std::size_t i = 0; i < shown.size(); ++i)
        line(i + 1).drawno_translate(x + TEXTX, top + NAMEH + LINEH * static_cast<double>(i),
                                     shown[i], lumenkit::Col::WHITE, 1.0, fonts.readablefont, left);
    for (std::size_t i = shown.size() + 1; i < textfields.size(); ++i) textfields[i]->remove();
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
