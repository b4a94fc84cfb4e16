#pragma once

#include <string>

#include "displayobjects/widgets/ScrollFieldControl.h"

namespace dyn {
class Class;
}

namespace displayobjects {

// A list of texts in a dark panel: the pointer lights a row, a click selects it, and a list
// longer than its rows scrolls with the wheel and a scroll bar. Widgets come from the pools
// keyed by the id.
class ScrollField {
public:
    static const dyn::Class& reflection();
    static constexpr double ROWHEIGHT = 72, HOVERWIDTH = 840;
    // A framed list's rows; with labels two lines tall, the item under its label.
    static constexpr double FRAMEDROWHEIGHT = 96, LABELLEDROWHEIGHT = 150;
    // Where a row's text starts from the list's left edge.
    static constexpr double TEXTINSET = 40;
    // A height of 0 reaches the bottom of the screen.
    static void update(ScrollFieldControl& control, const std::string& id, double x = 0,
                       double y = 0, double width = 960, double height = 0);
    // A text printed as it was typed: its underscores would print as spaces, and the rows
    // name mods' folders.
    static std::string typed(const std::string& text);
    // The rows a list of that height shows.
    static int rowsfitting(const ScrollFieldControl& control, double height);
    static double rowheight(const ScrollFieldControl& control);

private:
    static double scrolled(ScrollFieldControl& control, const std::string& id, double x, double y,
                           double width, double height);
    static void band(const ScrollFieldControl& control, const std::string& id, int row, double x,
                     double y, double width, bool hovered, bool chosen);
    // A framed row's texts: its label (or item) and, under a label, the item in a small face.
    static void rowtexts(const ScrollFieldControl& control, const std::string& id, int row,
                         const std::optional<std::string>& item, double x, double y, int colour);
    // A framed row's inked strip and its item's picture, or neither; where its texts start.
    static double plate(const ScrollFieldControl& control, const std::string& id, int row,
                        const std::optional<std::string>& item, double x, double y,
                        double width);
    // The tag at a marked row's right end, or none.
    static void tag(const ScrollFieldControl& control, const std::string& id, int row, double right,
                    double y, bool shown);
    // The tag's plate width for its word, measured again only for another word or face.
    static double tagwidth(ScrollFieldControl& control);
};

} // namespace displayobjects
