/*
 * Keeps a row of translucent panels in the deck's shared state and places them anew on each call.
 * The first call builds them; later ones only move and draw what the lists hold.
 */
#include "elements/display/DeckView.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

constexpr double BACKINGWIDTH = 812;
constexpr double BACKINGHEIGHT = 912;
constexpr double BACKINGALPHA = 0.25;

} // namespace

void DeckView::showcardslots() {
    Deck::State& s = Deck::state();
    const std::int32_t n = DeckPublic::gethandsize();
    // The count is taken when the row is built, so a changed hand size shows only after
    // created_cardslots is cleared.
    if (!s.created_cardslots) {
        s.cardslotimg.clear();
        s.cardslotoffset.clear();
        for (std::int32_t i = 0; i < n; ++i) {
            auto img = std::make_shared<displayobjects::LumenkitSprite>(
                -1, -1, "ui/panels/witch/emptyslot");
            img->scale9grid(68, 70, 642, 383);
            img->set_width(BACKINGWIDTH);
            img->set_height(BACKINGHEIGHT);
            s.cardslotimg.push_back(img);
            s.cardslotoffset.push_back(Deck::offscreenright());
        }
        s.created_cardslots = true;
    }
    // With a stage middle of 540 this gives 540 - 456 - 12 = 72.
    const double y = StageSize::current().heightmid - BACKINGHEIGHT * 0.5 - 12;
    for (std::size_t i = 0; i < s.cardslotimg.size() && i < s.cardslotoffset.size(); ++i) {
        auto& img = *s.cardslotimg[i];
        img.x = Deck::SLOTSTEP * static_cast<double>(i) + Deck::getxoffset() + s.cardslotoffset[i];
        img.y = y;
        img.set_alpha(BACKINGALPHA);
        img.draw();
    }
}

void DeckView::disposecardslots() {
    // Touches neither the lists nor created_cardslots, which decides whether the row is built
    // again.
    for (const auto& img : Deck::state().cardslotimg) img->dispose();
}

} // namespace elements
