#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/dungeon/ShopScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class Equipment;
class Trade;
} // namespace elements

namespace states {

// The trading post: the trader offers one of her cards for one of the player's; "Deal!"
// swaps them and empties the node, "No deal" keeps the offer for another visit. A bear is
// only talked to.
class Barterstate : public ShopScreen<Barterstate> {
public:
    using TradePtr = std::shared_ptr<elements::Trade>;
    using CardPtr = std::shared_ptr<elements::Equipment>;

    // The offer's middle, the first card's right edge and the second's left: the pair stands
    // as far from the keeper's box as from the screen's right edge.
    static constexpr double MIDX = 2365, YOURRIGHT = MIDX - 240, THEIRLEFT = MIDX + 240;
    // The keeper's offer stands above her, left of the cards, its left edge here.
    static constexpr double SPEECHLEFT = 60;
    static constexpr const char* BACKDROP = "trading_post";
    static constexpr ShopScene::Keeper KEEPER{"Val", "chat_val", {600, 915}};

    struct State : ShopScene {
        // 0 outside the finale.
        std::int32_t finalegift = 0;
        // 1 while the player is a bear.
        std::int32_t bearmode = 0;
        // Null in the bear mode.
        TradePtr currenttrade;
        // What the trader wants and what she gives.
        CardPtr yourdeal, theirdeal;
        // Behind the "FINALE CARD" labels of a deck character's cards.
        std::shared_ptr<displayobjects::LumenkitSprite> yourdealfinalebacking,
            theirdealfinalebacking;
        std::string bartertext;
        std::vector<std::string> bartertext_split;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Barterstate".
    static const dyn::Class& reflection();

    static void open(const TradePtr& trade);
    static void open_bear();
    // The trade is kept but not offered.
    static void open_finale(const TradePtr& trade);
    static void pickbartertext(elements::Trade& trade);
    // Where the speech box stands: lifted when either card is 700 or more high.
    static double speechy();

    // The completions once the screen is black; the plain exit is backtomap, the bear's
    // leaveemptied, the finale's and the uninterested trader's leaveandclear.
    static void deal();
    static void refuse();

    static void screeninit();
    static void update();
    static void decompose();

private:
    static bool widgets();
    static void trademode();
    static void offer();
    static void notinterested();
    static void bear();
    static void speech();
};

} // namespace states
