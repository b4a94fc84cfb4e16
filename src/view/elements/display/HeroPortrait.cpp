#include "elements/display/HeroPortrait.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/display/FighterMotions.h"
#include "elements/display/FighterView.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"

namespace elements {

namespace {

// The frame beside the hero's place (which moves down with the finale's camera): its left
// side, its top over the hero's y at its tallest, its size there; a card's gap above it.
constexpr double FRAMEX = 36, FRAMEDY = -89, FRAMEW = 468, FRAMEH = 720, CARDGAP = 12;
// Where the hero's canvas holds the hero's middle and feet (its painter's), which stay put
// when it is drawn smaller.
constexpr double HEROMIDX = 336, HEROFEETY = 608;

// Whether card comes down over the frame's column.
bool overframe(const Equipment& card) {
    return card.x < FRAMEX + FRAMEW && card.x + card.width > FRAMEX;
}

void scalebody(Fighter& hero, double scale) {
    if (auto* body = dynamic_cast<displayobjects::AnimatedAESprite*>(hero.graphic.get()))
        body->set_scale(scale);
    if (hero.motions) hero.motions->set_scale(scale);
}

} // namespace

HeroPortrait::Spot HeroPortrait::spot(const Fighter& hero, bool cardsshown) {
    const double tallest = hero.y + FRAMEDY, bottom = tallest + FRAMEH;
    double top = tallest;
    if (cardsshown) {
        auto lower = [&](const std::shared_ptr<Equipment>& card) {
            if (card && overframe(*card)) top = std::max(top, card->y + card->height + CARDGAP);
        };
        for (const auto& card : hero.equipment) lower(card);
        if (hero.layout == EquipmentLayout::DECK) lower(Deck::state().skillcard);
    }
    top = std::min(top, bottom - FRAMEH / 2);
    return {FRAMEX, top, bottom, (bottom - top) / FRAMEH};
}

void HeroPortrait::show(Fighter& hero, displayobjects::LumenkitSprite& frame, const Spot& spot,
                        double xoff) {
    frame.x = spot.x;
    frame.y = spot.top;
    frame.set_height(spot.bottom - spot.top);
    frame.draw();
    const bool scales = dynamic_cast<displayobjects::AnimatedAESprite*>(hero.graphic.get());
    const double scale = scales ? spot.scale : 1;
    scalebody(hero, scale);
    FighterView::show(hero, 0, xoff + (1 - scale) * HEROMIDX, (1 - scale) * HEROFEETY);
}

std::shared_ptr<displayobjects::LumenkitSprite> HeroPortrait::makeframe() {
    auto frame = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/combat/heroframe");
    frame->set_width(FRAMEW);
    frame->set_height(FRAMEH);
    return frame;
}

} // namespace elements
