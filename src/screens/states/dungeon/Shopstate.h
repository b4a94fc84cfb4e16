#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/locale/LineFit.h"
#include "states/dungeon/ShopScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class LevelUpReward;
class Shop;
} // namespace elements

namespace states {

// The shop: up to three goods from the node's shelf, each priced by its level, bought for
// gold; the keeper speaks once per shop, in bear form she only talks, and in the finale she
// hands over one more die.
class Shopstate : public ShopScreen<Shopstate> {
public:
    using ShopPtr = std::shared_ptr<elements::Shop>;
    using RewardPtr = std::shared_ptr<elements::LevelUpReward>;

    static constexpr double CARDY = 480;
    // A good's price tag hangs this far under its Buy's box, whose picture ends short of it:
    // just under the button's rim, where a band of floor parted them and the stack read loose.
    // A plate as wide and tall as these, its price in this colour while it is unaffordable,
    // and the reason under it in a quieter one.
    static constexpr double PRICEGAP = -30, TAGWIDTH = 330, TAGHEIGHT = 104;
    static constexpr int DEARCOL = 0xFF8C78, DEARNOTECOL = 0xE8D2C4;
    // The keeper's words stand above her, right of the goods: the box's right edge and foot,
    // low enough that its tail is a short one down to her. The tail ends just over her hat's
    // tip, where it ran on into the hat's side.
    static constexpr double SPEECHRIGHT = 3760, SPEECHBOTTOM = 680;
    // Its lines wrap to the room right of the last good, less the box's margins and a gap: a
    // long translation grew the box over the third card's corner. Half a card's width.
    static constexpr double SPEECHMARGIN = 270, CARDHALF = 390;
    static constexpr const char* BACKDROP = "shop";
    static constexpr ShopScene::Keeper KEEPER{"Yolanda", "chat_yolanda", {3255, 795}};

    struct State : ShopScene {
        ShopPtr currentshop;
        bool bearmode = false, witchmode = false;
        // 0 in a normal visit; the finale's steps otherwise.
        std::int32_t finalegift = 0;
        std::string shoptext;
        std::vector<std::string> shoptext_split;
        LineFit speechfit;
        // Set by changescene: the rest of the frame is skipped.
        bool forcescenechange = false;
        // The plate of each good's price tag.
        std::array<std::shared_ptr<displayobjects::LumenkitSprite>, 3> pricetags;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Shopstate".
    static const dyn::Class& reflection();

    // Before the scene switch: the shelf, its goods as this player sees them, the line.
    static void open(const ShopPtr& shop);
    static void open_bear(const ShopPtr& shop);
    // The party's finale shop: no goods, the gift of a die from the left.
    static void open_finale(const ShopPtr& shop);
    static void pickshoptext(elements::Shop& shop);
    // Where the cards of a shelf of n goods stand; empty for any other count.
    static std::vector<double> shelfx(std::size_t n);
    // How wide the keeper's lines may run right of the shelf.
    static double speechroom();
    // The Buy button of good i; false when the player cannot pay for it.
    static bool buy(std::size_t i);

    static void reset();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    // The Exit button's completion: back to the map; a bear leaves the node empty.
    static void leave();

private:
    static std::vector<RewardPtr>& goods();
    static bool drawgoods();
    static bool widgets();
    static void speech();
};

} // namespace states
