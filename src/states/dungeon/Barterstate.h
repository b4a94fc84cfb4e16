#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"
#include "states/runsetup/FinaleGift.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedShopBackground;
class LumenkitSprite;
class Statusbar;
class Textbox;
} // namespace displayobjects
namespace elements {
class Equipment;
class Trade;
} // namespace elements

namespace states {

// The trading post: the trader offers one of her cards for one of the player's; "Deal!"
// swaps them and empties the node, "No deal" keeps the offer for another visit. A bear is
// only talked to.
class Barterstate : public GameScreen<Barterstate> {
public:
    using TradePtr = std::shared_ptr<elements::Trade>;
    using CardPtr = std::shared_ptr<elements::Equipment>;

    static constexpr double MIDX = 2465, YOURRIGHT = 2225, THEIRLEFT = 2705;
    static constexpr double EXITX = 2350, EXITRISE = 192;
    static constexpr int TITLECOL = 0xA2D6D3;

    struct State {
        // The trader's voice is due once per entry.
        bool emote = false;
        // 0 outside the finale.
        std::int32_t finalegift = 0;
        // 1 while the player is a bear.
        std::int32_t bearmode = 0;
        // Seconds before the speech box shows.
        double textboxdelay = 0;
        // Null in the bear mode.
        TradePtr currenttrade;
        // What the trader wants and what she gives.
        CardPtr yourdeal, theirdeal;
        std::shared_ptr<displayobjects::Textbox> textbox;
        // Behind the "FINALE CARD" labels of a deck character's cards.
        std::shared_ptr<displayobjects::LumenkitSprite> yourdealfinalebacking,
            theirdealfinalebacking;
        std::shared_ptr<displayobjects::AnimatedShopBackground> background;
        std::string bartertext;
        std::vector<std::string> bartertext_split;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        // The finale's scene instead of a trade.
        FinaleGift gift;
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

    // The completions once the screen is black.
    static void deal();
    static void refuse();
    static void leaveandclear();
    static void leave();
    static void bearexit();

    static void init();
    static void reset();
    static void screeninit();
    static void update();
    static void localresize() {}
    static void decompose();
    static void changescene(const dyn::Class& next);

private:
    static void trademode();
    static void offer();
    static void notinterested();
    static void bear();
    static void exitbutton(void (*step)());
    static void speech();
};

} // namespace states
