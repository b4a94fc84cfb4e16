#pragma once

#include <cstddef>
#include <string>

#include "dyn/ClassBuilder.h"
#include "states/viewers/ViewerFrame.h"

namespace elements {
class Equipment;
}

namespace states {

// A viewer's row of cards, which the deck and party viewers share: the mode and the row's
// scroll in their states, the cards' places on the row, and the controls under it (the
// counter, the two arrows, the slider, the glide to the chosen card). The row fills the
// screen: a short one stands centred, a long one scrolls the chosen card toward the centre
// but never past its ends, and a frame marks the chosen card. The first card chosen in the
// middle left the screen's left third empty.
struct Carousel : ViewerFrame {
    // From one card's centre to the next: four cards stand whole on the screen at rest, a
    // narrow gutter between them and a margin at both sides the arrows stand in (at 960 the
    // row ran to 28 pixels of the screen's edges, over the arrows); a whole number of pixels
    // at 1280 by 720, so that each card's edge falls on a pixel.
    static constexpr double SPACING = 882;
    // The row stands this much higher than the stage's middle would put it, and its controls
    // CONTROLSRISE: the slider and arrows clear above the floor's seam, where they lay along
    // it, and clear under the cards, where the arrows met their corners.
    static constexpr double ROWRISE = 60, CONTROLSRISE = 42;
    static constexpr int ARROWDELAY = 10; // frames between steps of a held arrow
    static constexpr int TALLEST = 900;   // the tallest card's height, whose middle is the row's
    // The counter's plate top below the stage's middle: clear under the slider's grip.
    static constexpr double COUNTERTOP = 648;

    std::string viewtype;
    double actualscrollposition = 0; // the card drawn at the centre, fractional in motion
    double targetscrollposition = 0;
    int deckyoffset = 0;
    int controlsyoffset = 0;

    // Records the mode and where leaving goes; a fresh visit puts the row back in its place.
    void open(const std::string& mode, const std::string& back, bool fresh);
    // The card drawn nearest the centre.
    std::size_t centred() const;
    // Whether the row has come to rest on the chosen card.
    bool atrest() const { return actualscrollposition == targetscrollposition; }
    // Card i of count's distance from the centre along the row; each viewer adds it to the
    // card's x.
    double offset(std::size_t i, std::size_t count) const;
    // Frames the chosen card, e, where its glide is.
    void markchosen(const elements::Equipment& e, std::size_t count) const;
    // Puts card e on the row's top line, raised by lift; whether it is on screen and to be
    // drawn. Every card hangs from the same line: the centred one stood higher than its
    // neighbours and a short one lower than a tall one. At rest only whole cards are drawn:
    // the next one past the row's end peeks in at the screen's edge.
    bool place(elements::Equipment& e, double lift) const;
    // Moves the layout to the service button under the chosen card.
    void movetoservice(std::size_t count) const;
    // The counter, arrows and slider for count cards, none once the mode is complete. counter
    // is the English counter line with the placeholders currentkey and totalkey.
    void navigate(int count, const std::string& counter, const char* currentkey,
                  const char* totalkey);

    // What a carousel screen S answers by name: its entry and the row's state.
    template <class S>
    static dyn::ClassBuilder<S>& reflect(dyn::ClassBuilder<S>& b, Carousel& s) {
        return b
            .staticMethod("open", [](const std::string& v, const std::string& r) { S::open(v, r); })
            .staticField("viewtype", &s.viewtype)
            .staticField("returnscene", &s.returnscene)
            .staticField("actualscrollposition", &s.actualscrollposition)
            .staticField("targetscrollposition", &s.targetscrollposition)
            .staticField("deckyoffset", &s.deckyoffset)
            .staticField("controlsyoffset", &s.controlsyoffset);
    }

private:
    // The place on the row drawn at the centre: the glide's, kept from showing past the ends
    // of count cards; a row short of the screen's whole cards stands centred.
    double view(std::size_t count) const;
    // The chosen card's distance from the centre.
    double chosenoffset(std::size_t count) const;
    static void arrow(double x, double y, const char* image, const char* id, double& target,
                      double step);
};

} // namespace states
