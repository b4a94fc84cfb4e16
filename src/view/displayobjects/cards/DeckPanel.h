#pragma once

#include <memory>
#include <string>

#include "displayobjects/cards/FootButtonPanel.h"

namespace displayobjects {

// A deck character's skill card: the next cards of the deck ("Next up"), how many are left
// to draw and the snap button, which acts on matching cards in the hand (or, for the witch's
// deck, throws the remaining dice).
class DeckPanel : public FootButtonPanel {
public:
    // "displayobjects.DeckPanel".
    static const dyn::Class& reflection();

    DeckPanel();
    ~DeckPanel() override;

    // Builds once; unlike a plain card it keeps its panel when the card's state changes.
    void create(int colour, Card& e) override;
    void draw(Card& e, double x, double y, double alpha = 1.0) override;
    void nextuppaneldraw(Card& e, double x, double y, double alpha = 1.0);
    void drawnextup(Card& e, double x, double y, double alpha = 1.0);
    void drawsnapbutton(Card& e, double x, double y, double alpha = 1.0);
    void remove() override;

    // How an upcoming card is named in its row.
    static std::string upcomingname(const Card& e);
    // The panel's height for the deck's look-ahead.
    static int listheight();
    // How wide the "Next up" plate is on the card.
    static double nextupplate(const Card& e);

    std::unique_ptr<Print> remainingcards;

private:
    void drawrow(double x, double y, double w, int i);
    // The style's button; an unknown style is reported once and shows closed.
    FootButton snaplook();
    // The last unknown snap style reported, so a bad style is logged once.
    std::string reportedstyle;
};

} // namespace displayobjects
