#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/locale/LineFit.h"

namespace displayobjects {
class DrawImage;
class LumenkitSprite;
class Print;
} // namespace displayobjects
namespace elements::templates {
class RemixTemplate;
}

namespace states {

// One rule change drawn as a card of the rule-change screen: backing, icon, name and
// description lines. Drawn each frame it is on show.
class RemixPanel {
public:
    static constexpr double HEIGHT = 300;
    static double width();

    RemixPanel();
    ~RemixPanel();
    RemixPanel(const RemixPanel&) = delete;
    RemixPanel& operator=(const RemixPanel&) = delete;

    // slot only keeps the icon's widget apart from the other cards' (-1 for offers).
    // Rewrites the record's description lines from its full description, translated; they are
    // shown broken to the card's width. A card taller than HEIGHT keeps its icon and lines in
    // its middle.
    void draw(double x, double y, std::int32_t slot, elements::templates::RemixTemplate& remix,
              bool highlight = false, double height = HEIGHT);
    void remove();
    void dispose();

    // The icon's pooled widget id and picture for a record's image text; empty picture
    // when the card has no icon; atlas true for the overworld atlas.
    struct Icon {
        std::string id, picture;
        bool atlas = false, fighter = false;
        double scale = 1.0;
        bool offset = true;
        // The picture's corner from the card's.
        double left = 120, top = 24;
    };
    static Icon iconof(const std::string& image, std::int32_t slot);

private:
    // True when the icon is a fighter's, whose star stands after the name.
    bool drawicon(double x, double y, std::int32_t slot,
                  const elements::templates::RemixTemplate& remix);
    // The star after the name printed at (x, y); its width measured once per name.
    void drawstar(double x, double y, const std::string& name);
    displayobjects::Print& line(std::size_t i);

    std::unique_ptr<displayobjects::LumenkitSprite> highlightedpanel, backingpanel;
    std::vector<std::unique_ptr<displayobjects::Print>> textfields;
    std::unique_ptr<displayobjects::DrawImage> star;
    std::string starname;
    double starx = 0;
    LineFit fit;
};

} // namespace states
