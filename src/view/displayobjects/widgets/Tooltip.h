#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"

class LocaleFont;

namespace displayobjects {

// One hover tooltip: a panel with a few lines that shows, whole, in every frame the pointer is
// inside its hot spot. The layout style fixes the panel size and where the lines go.
class Tooltip {
public:
    using FontPtr = std::shared_ptr<LocaleFont>;
    struct Rectangle {
        double x = 0, y = 0, width = 0, height = 0;
    };

    // Throws for a style that is not one of the five.
    Tooltip(const std::vector<std::string>& lines, const std::string& style, FontPtr font,
            int colour = 0xFFFFFF, int alignment = -1);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    void draw();
    void update() {}
    void remove();
    void dispose();
    double get_alpha() const { return alpha; }
    double set_alpha(double value);

    // New lines in the panel kept from construction; firstheader puts line 0 in the header
    // font where the style asks for it.
    void setlines(const std::vector<std::string>& lines, int colour, const FontPtr& font,
                  int alignment, bool firstheader);
    void setline(std::size_t index, const std::string& text, int colour, const FontPtr& font,
                 int alignment);

    double x = 0, y = 0;
    int align = -1;
    Rectangle hotspot;
    std::string layoutstyle;
    std::vector<std::unique_ptr<Print>> label;
    bool canshow = true;
    int positiontype = 0;
    double positionx = 0, positiony = 0;
    double positionhalign = 0, positionvalign = 0;
    std::unique_ptr<LumenkitSprite> background;
    bool drawhotspot = false;
    std::unique_ptr<LumenkitPrimative> hotspotrect;
    bool visible = false;
    double alpha = 1.0;

    static const char* const UNSUPPORTED;

private:
    double panelwidth() { return background ? background->get_width() : 0; }
    double panelheight() { return background ? background->get_height() : 0; }
    void place();
    // Where line i goes, relative to the panel's corner.
    std::pair<double, double> lineoffset(std::size_t i) const;
};

} // namespace displayobjects
