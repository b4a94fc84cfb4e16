#include "support/game/ShippedScreenFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/Trade.h"
#include "game/cutscene/Tutorial.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Shopstate.h"
#include "support/game/ScreenLayout.h"
#include "support/game/ShippedGame.h"
#include "support/game/TranslatedLanguages.h"

namespace {

using states::Shopstate;

// The shop drawn from the shipped art on Mesa, a third of the logical screen, its shot
// written under the build's test/shots/shops/ for looking over.
class ShopScreenGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/shops");
        Shopstate::state().reset();
        // Only its gold matters here.
        player->gold = 5;
    }
    void TearDown() override {
        Shopstate::decompose();
        states::Barterstate::decompose();
        ShippedScreenFixture::TearDown();
        Symbol::reset();
    }
    kit::gpu::Bitmap frames(int n, void (*update)() = &Shopstate::update) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            Gui::prepare();
            update();
            Gui::finish();
        }
        return thirdshot();
    }
    // The shipped language's faces, sizes and symbols, as the program starts with them.
    static void readable() {
        Symbol::init(); // before any font is made, as at start-up
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
    }
    // What a player sees of the stage on a 1280 x 720 window.
    ScreenLayout seen() {
        return ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    }
    // The rows of a text's box holding white or yellow ink on the shot.
    static int inkheight(const kit::gpu::Bitmap& shot, const ScreenLayout::Box& b) {
        int top = -1, bottom = -1;
        for (int y = std::max(0, static_cast<int>(b.y) - 2);
             y < std::min(shot.height, static_cast<int>(b.bottom()) + 3); ++y)
            for (int x = std::max(0, static_cast<int>(b.x));
                 x < std::min(shot.width, static_cast<int>(b.right())); ++x) {
                const std::uint32_t p = shot.pixel(x, y);
                const int r = p >> 24, g = (p >> 16) & 0xFF, bl = (p >> 8) & 0xFF;
                if (r > 0xD0 && g > 0xB0 && (bl > 0xD0 || bl < 0x80)) {
                    if (top < 0) top = y;
                    bottom = y;
                }
            }
        return top < 0 ? 0 : bottom - top + 1;
    }
    // The shown lines holding words, each with its face in window pixels.
    static std::string faces(const ScreenLayout& layout, const std::string& words) {
        std::string out;
        for (const auto& b : layout.texts())
            if (b.what.find(words) != std::string::npos)
                out += b.what + " " + std::to_string(std::lround(ScreenLayout::face(b))) + "\n";
        return out;
    }
    static std::uint32_t at(const kit::gpu::Bitmap& shot, double x, double y) {
        return shot.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    }
    // Each channel of the two pixels within the tolerance.
    static bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
        for (const int shift : {24, 16, 8})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                         static_cast<int>((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }
    // A shelf of the goods whose keeper greets the visit.
    static std::shared_ptr<elements::Shop>
    chatty(std::vector<std::shared_ptr<elements::LevelUpReward>> goods) {
        auto shop = std::make_shared<elements::Shop>();
        shop->create(std::move(goods));
        shop->chattyshopkeeper = true;
        return shop;
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(ShopScreenGlTest, AGoodThePlayerCanPayForHasALiveBuyButtonAndTheOthersAGreyOne) {
    auto shop = std::make_shared<elements::Shop>();
    shop->create({std::make_shared<elements::LevelUpReward>("health", 3, ""),
                  std::make_shared<elements::LevelUpReward>("health", 9, ""),
                  std::make_shared<elements::LevelUpReward>("health", 5, "")});
    Shopstate::open(shop);
    Shopstate::init();
    const auto shot = frames(30);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "shop.png").string(), error)) << error;
    const double y = StageSize::current().heightmid + 450 + ExtendedGui::state().buttonheight * 0.6;
    auto xs = Shopstate::shelfx(3);
    // Left of the label, on the button's face.
    for (double& x : xs) x -= ExtendedGui::state().buttonwidth * 0.3;
    EXPECT_NE(at(shot, xs[0], y), at(shot, xs[1], y)) << "paid for, and too dear";
    EXPECT_EQ(at(shot, xs[0], y), at(shot, xs[2], y)) << "a price of all the gold sells";
}

TEST_F(ShopScreenGlTest, EveryGoodOnTheShelfShowsItsCardFace) {
    auto shop = std::make_shared<elements::Shop>();
    shop->create({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                  std::make_shared<elements::LevelUpReward>("equipment", 2, "Broadsword")});
    Shopstate::open(shop);
    Shopstate::init();
    const auto shot = frames(30);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "shelf.png").string(), error)) << error;
    // Both cards stand centred on their places, in the weapons' red over the stage.
    for (const double x : Shopstate::shelfx(2)) {
        const std::uint32_t rgba = at(shot, x + 300, Shopstate::CARDY + 300);
        const std::uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
        EXPECT_TRUE(r > 0xB0 && g < 0x70 && b < 0x70) << x << ": " << std::hex << rgba;
    }
}

// A shelf of cards of both sizes: each drawn as tall as the tallest, their tops and feet on
// one line, none over another or off the window.
TEST_F(ShopScreenGlTest, TheShelfsCardsStandOneSizeInLine) {
    readable();
    auto shop = std::make_shared<elements::Shop>();
    shop->create({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                  std::make_shared<elements::LevelUpReward>("equipment", 2, "Broadsword"),
                  std::make_shared<elements::LevelUpReward>("equipment", 1, "Spiked Buckler")});
    Shopstate::open(shop);
    Shopstate::init();
    const auto shot = frames(30);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "shelf_sizes.png").string(), error)) << error;
    const auto layout = seen();
    std::vector<ScreenLayout::Box> cards;
    for (const auto& b : layout.boxes)
        if (!b.text && b.what.find("ui/panels/small_") == 0) cards.push_back(b);
    std::string drawn;
    for (const auto& c : cards)
        drawn += c.what + " " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                 std::to_string(c.width) + "x" + std::to_string(c.height) + "\n";
    ASSERT_EQ(cards.size(), 3u) << drawn;
    for (const auto& c : cards) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.y, cards[0].y, 0.5);
        EXPECT_NEAR(c.height, cards[0].height, 0.5);
        EXPECT_NEAR(c.width, cards[0].width, 0.5);
    }
    // The tallest card's own height: the Broadsword is not shrunk to the others.
    EXPECT_NEAR(cards[0].height, 900.0 / 3, 1);
    for (const auto& c : cards)
        for (const auto& d : cards)
            if (&c != &d) {
                EXPECT_TRUE(c.right() <= d.x || d.right() <= c.x) << c.x << " " << d.x;
            }
}

// A keeper's line longer than the room right of the shelf wraps there: one line grew the box
// leftward over the third card's corner.
TEST_F(ShopScreenGlTest, ALongKeepersLineWrapsRightOfTheShelf) {
    readable();
    Tutorial::state().shoptext =
        "Browse all you like, dear, every good on this shelf was polished this very morning.";
    Shopstate::open(chatty({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                            std::make_shared<elements::LevelUpReward>("equipment", 2, "Broadsword"),
                            std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger")}));
    Shopstate::init();
    frames(60);
    const auto layout = seen();
    double shelfright = 0;
    for (const auto& b : layout.boxes)
        if (!b.text && b.what.find("ui/panels/small_") == 0 && b.height > 250) // the cards
            shelfright = std::max(shelfright, b.right());
    ASSERT_GT(shelfright, 0);
    const auto& box = Shopstate::state().textbox;
    ASSERT_TRUE(box && box->created);
    EXPECT_GT(box->shownx / 3, shelfright);
    EXPECT_GE(box->contents.size(), 2u);
}

// The keeper's greeting takes one line of her bubble right of a full shelf in every language,
// as in English: the Russian took two and the bubble rose over the top shelf's books.
TEST_F(ShopScreenGlTest, TheKeepersGreetingTakesOneLineInEveryLanguage) {
    readable();
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        Tutorial::state().shoptext = "Browse all you like. Touch, you buy.";
        Shopstate::open(
            chatty({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                    std::make_shared<elements::LevelUpReward>("equipment", 2, "Broadsword"),
                    std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger")}));
        Shopstate::init();
        frames(60);
        const auto& box = Shopstate::state().textbox;
        ASSERT_TRUE(box && box->created);
        EXPECT_EQ(box->contents.size(), 1u) << MyLocale::translate(Tutorial::state().shoptext);
        Shopstate::decompose();
    }
    MyLocale::changeto("en", false);
}

// The lines a buyer reads before paying, at 12 pixels or more on a 1280 x 720 window: the
// shop's prices, on their tags in the counts' face at 15 or more, and the trading post's deal.
TEST_F(ShopScreenGlTest, ThePricesAndTheDealAreReadable) {
    readable();
    auto shop = std::make_shared<elements::Shop>();
    shop->create({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                  std::make_shared<elements::LevelUpReward>("health", 9, "")});
    Shopstate::open(shop);
    Shopstate::init();
    frames(30);
    const auto prices = seen();
    const std::string costs = faces(prices, "[gold][]");
    EXPECT_NE(costs, "");
    EXPECT_EQ(prices.smalltexts(15).find("[gold][]"), std::string::npos) << costs;
    // And every other line of the shelf, the 12 pixels whole.
    EXPECT_EQ(prices.smalltexts(12.5), "");
    Shopstate::decompose();
    Screen::forcestageclear();
    Art::clearupdisplayobjects();
    player->equipment.push_back(elements::Equipment::make("Rusty Sword"));
    auto trade = std::make_shared<elements::Trade>();
    trade->create({"Rusty Sword"}, {"Broadsword"});
    states::Barterstate::open(trade);
    states::Barterstate::init();
    const auto shot = frames(30, &states::Barterstate::update);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "trade.png").string(), error)) << error;
    const auto deal = seen();
    const std::string line = faces(deal, "Deal?");
    ASSERT_NE(line, "") << "no deal line";
    EXPECT_EQ(deal.smalltexts(12).find("Deal?"), std::string::npos) << line;
    EXPECT_EQ(deal.smalltexts(12.5), "");
    // Its box held a line of 10-pixel letters: the letters' own ink, from the capitals' tops
    // to the descenders' feet, is the face's height.
    for (const auto& b : deal.texts())
        if (b.what.find("Deal?") != std::string::npos) {
            EXPECT_GE(inkheight(shot, b), 12);
        }
}

// Every card the shops sell, three to a shelf: each line of its description inside its card's
// face with a margin, in letters of 12 pixels or more on a 1280 x 720 window (the Spiked
// Buckler's one line ran to the card's edge).
TEST_F(ShopScreenGlTest, EveryDescriptionStaysInsideItsCardOnTheShelf) {
    readable();
    const std::vector<std::string> names(Gamedata::state().equipmentlist.begin(),
                                         Gamedata::state().equipmentlist.end());
    std::string outside;
    int lines = 0;
    for (std::size_t first = 0; first < names.size(); first += 3) {
        std::vector<std::shared_ptr<elements::LevelUpReward>> goods;
        for (std::size_t i = first; i < std::min(first + 3, names.size()); ++i)
            goods.push_back(std::make_shared<elements::LevelUpReward>("equipment", 1, names[i]));
        auto shop = std::make_shared<elements::Shop>();
        shop->create(goods);
        Shopstate::open(shop);
        Shopstate::init();
        frames(2);
        const auto layout = seen();
        for (const auto& card : layout.boxes) {
            if (card.text || card.what.find("ui/panels/small_") != 0) continue;
            // The description: the lines in the card's lower half, under its slots.
            for (const auto& b : layout.texts()) {
                const double middle = b.x + b.width * 0.5;
                if (middle < card.x || middle > card.right() || b.y < card.y + card.height * 0.5 ||
                    b.bottom() > card.bottom())
                    continue;
                ++lines;
                if (b.x < card.x + 12 || b.right() > card.right() - 12 ||
                    ScreenLayout::face(b) < 12)
                    outside += b.what + " " + std::to_string(b.x - card.x) + ".." +
                               std::to_string(b.right() - card.x) + " of " +
                               std::to_string(card.width) + ", face " +
                               std::to_string(ScreenLayout::face(b)) + "\n";
            }
        }
        Shopstate::decompose();
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
    }
    EXPECT_GT(lines, static_cast<int>(names.size())) << "the descriptions are drawn";
    EXPECT_EQ(outside, "");
}

// Each keeper's words point their tail at her head: the shop's greeting over the goods, its
// words over an emptied shelf and to a bear, and the trading post's offer. Halfway from the
// box's foot down to her head, where the room showed before the box came up, the tail's
// wedge stands in the box's own tone.
TEST_F(ShopScreenGlTest, EveryKeepersSpeechBoxPointsItsTailAtHer) {
    using Point = displayobjects::SpeechTail::Point;
    struct Case {
        const char* what;
        void (*open)();
        void (*update)();
        Point head;
        Point inside; // in the box, by its foot and clear of its words
    };
    const Point shopbox{Shopstate::SPEECHRIGHT - 60, Shopstate::SPEECHBOTTOM - 80};
    const Case cases[] = {
        {"greeting",
         [] {
             Shopstate::open(chatty({std::make_shared<elements::LevelUpReward>("health", 3, "")}));
         },
         &Shopstate::update, Shopstate::KEEPER.head, shopbox},
        {"emptied shelf", [] { Shopstate::open(chatty({})); }, &Shopstate::update,
         Shopstate::KEEPER.head, shopbox},
        {"bear", [] { Shopstate::open_bear(chatty({})); }, &Shopstate::update,
         Shopstate::KEEPER.head, shopbox},
        {"trade",
         [] {
             Game::player()->equipment.push_back(elements::Equipment::make("Rusty Sword"));
             auto trade = std::make_shared<elements::Trade>();
             trade->create({"Rusty Sword"}, {"Broadsword"});
             states::Barterstate::open(trade);
         },
         &states::Barterstate::update,
         states::Barterstate::KEEPER.head,
         {states::Barterstate::SPEECHLEFT + 60, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        if (c.update == &Shopstate::update)
            Shopstate::init();
        else
            states::Barterstate::init();
        // The box comes up half a second in.
        const auto before = frames(10, c.update);
        const auto shot = frames(50, c.update);
        std::string error;
        EXPECT_TRUE(
            shot.writePng((shots / (std::string("tail_") + c.what + ".png")).string(), error))
            << error;
        const std::uint32_t panel = at(shot, c.inside.x, c.inside.y);
        const int row = static_cast<int>((c.inside.y + c.head.y) / 2 / 3);
        int wedge = 0;
        for (int x = 0; x < shot.width; ++x)
            if (near(shot.pixel(x, row), panel, 16) && !near(before.pixel(x, row), panel, 16))
                ++wedge;
        EXPECT_GE(wedge, 4) << std::hex << panel;
        Shopstate::decompose();
        states::Barterstate::decompose();
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
    }
}

} // namespace
