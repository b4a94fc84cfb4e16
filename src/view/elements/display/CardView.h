#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace elements {

class Equipment;

// The drawing of one equipment card: where it sits this frame (with its jitter), its
// colours, its face and overlays, its description, uses left and health bar, all handed to
// the card's panel. The card's own draw and render ask for it through CardViewHooks.
class CardView {
public:
    explicit CardView(Equipment& card) : card(card) {}

    // The card for this frame: its face (render), a cursed overlay, its flying copies.
    void draw();
    // Decides the frame's position, colours, face, overlays, description, uses left and
    // health bar; x -1000 means the card's own place.
    void render(double x, double y, bool colours, double alpha);
    // The colours of the palette row of the card's colour (of row 0 without colours).
    void rendercolours(bool colours);
    // The widest line of text the card's face shows inside its margins, in logical units.
    static double linewidth(const Equipment& card);
    // Whether the card's face prints its description this frame (not hidden by a lock,
    // confusion or skills), and whether what it prints is that description unchanged.
    static bool facedescribes(const Equipment& card);
    static bool faceshowsfulldescription(const Equipment& card);
    // A restriction line under a card, printed once the frame's cards are drawn.
    static void showrestriction(double left, double right, double y, const std::string& text,
                                std::int32_t colour);

private:
    Equipment& card;

    void renderposition(double x, double y);
    void hideoverlays(bool colours);
    void rendershocked(double alpha);
    bool renderface(bool colours, double alpha);
    void renderemblem(double alpha);
    void renderdescription(double alpha);
    // The y of line i of L of the description, from the card's top.
    double liney(std::size_t L, std::size_t i) const;
    void renderuses();
    void renderhealthbar();
};

} // namespace elements
