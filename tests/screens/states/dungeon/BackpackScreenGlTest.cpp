#include "support/game/ShippedScreenFixture.h"

#include <optional>
#include <string>

#include "elements/rewards/ItemContainer.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Inventory.h"
#include "game/state/StageSize.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Backpack.h"
#include "support/game/ScreenLayout.h"

namespace {

using states::Backpack;

// The backpack screen drawn from the shipped art on Mesa, its shots written under the build's
// test/shots/backpack/ for looking over.
class BackpackScreenGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/backpack");
        Symbol::init();
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        Backpack::openequipment();
        Backpack::screeninit();
    }
    void TearDown() override {
        Backpack::decompose();
        lumenkit::Scene::state().reset();
        ShippedScreenFixture::TearDown();
        Symbol::reset();
    }
    kit::gpu::Bitmap shot(const char* name) { return shotafterframes(10, &Backpack::update, name); }
    static elements::ItemContainer& bag() { return *Inventory::state().backpack; }
    static elements::ItemContainer& worn() { return *Inventory::state().equipmentslots; }
    ScreenLayout seen() {
        return ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    }
    // The shown line holding the words, if one does.
    static std::optional<ScreenLayout::Box> line(const ScreenLayout& layout,
                                                 const std::string& words) {
        for (const auto& b : layout.texts())
            if (b.what.find(words) != std::string::npos) return b;
        return std::nullopt;
    }
    // Whether a shown line holding the words has its middle in the grid's cell.
    static bool saysin(const ScreenLayout& layout, const std::string& words,
                       const elements::ItemContainer& grid, int c, int r) {
        for (const auto& b : layout.texts())
            if (b.what.find(words) != std::string::npos && incell(b, grid, c, r)) return true;
        return false;
    }
    // Whether the grid's cell holds the middle of the box (window pixels, a third of the
    // stage's).
    static bool incell(const ScreenLayout::Box& b, const elements::ItemContainer& grid, int c,
                       int r) {
        const auto& inv = Inventory::state();
        const double mx = (b.x + b.width / 2) * 3, my = (b.y + b.height / 2) * 3;
        const double x = grid.x + inv.slotwidth * c, y = grid.y + inv.slotheight * r;
        return mx > x && mx < x + inv.slotwidth && my > y && my < y + inv.slotheight;
    }
};

// An empty grid reads as a bag with room: brown leather between its cells, where a grey
// slab stood, each grid's count of covered cells right after its heading, and what a card
// dropped there does, in type a player reads: an empty backpack says so once across its
// middle, a backpack holding cards in its first open cell.
TEST_F(BackpackScreenGlTest, EachGridShowsItsRoomAndWhereADroppedCardGoes) {
    struct Case {
        const char* name;
        int bagcards; // small cards put in the backpack's first row
        const char* bagroom;
        int bagfreec; // the backpack's first open cell's column, in the first row
    };
    const Case cases[] = {{"empty.png", 0, "0 / 20", 0}, {"carried.png", 3, "3 / 20", 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bag().empty();
        for (int c = 0; c < k.bagcards; ++c)
            bag().createandplace(c == 1 ? "Iron Shield" : "Rusty Sword", false, false, 0, 0, c);
        const auto picture = shot(k.name);
        const auto layout = seen();
        layout.dumpwhenasked();
        const auto room = line(layout, k.bagroom);
        ASSERT_TRUE(room) << "the backpack's count";
        const auto heading = line(layout, "IN BACKPACK");
        ASSERT_TRUE(heading);
        EXPECT_NEAR(room->x, heading->x + heading->width, 20) << "the count beside its heading";
        const std::string worncount = std::to_string(worn().cellsused()) + " / 6";
        EXPECT_TRUE(line(layout, worncount)) << worncount;
        const auto nothing = line(layout, "Nothing in the backpack");
        EXPECT_EQ(nothing.has_value(), k.bagcards == 0);
        // An open cell's short hint, its last words on the second line: a longer one filled
        // the cell in three.
        const char* cellhint = "card here";
        if (k.bagcards == 0) {
            const auto carry = line(layout, "carry");
            ASSERT_TRUE(carry) << "the backpack's hint";
            const auto& inv = Inventory::state();
            const double middle = (bag().x + inv.slotwidth * bag().width * 0.5) / 3;
            EXPECT_NEAR(nothing->x + nothing->width / 2, middle, 4);
            EXPECT_NEAR(carry->x + carry->width / 2, middle, 4);
            EXPECT_GT(carry->y, nothing->y) << "the hint under the line";
        } else {
            EXPECT_TRUE(saysin(layout, cellhint, bag(), k.bagfreec, 0)) << "the backpack's cell";
        }
        std::int32_t c = 0, r = 0;
        ASSERT_TRUE(worn().firstfreecell(c, r));
        EXPECT_TRUE(saysin(layout, cellhint, worn(), c, r)) << "the equipped grid's open cell";
        EXPECT_EQ(layout.smalltexts(12), "");
        // Between the backpack's last two rows, at the middle of the second column: leather.
        const auto& inv = Inventory::state();
        const std::uint32_t p = picture.pixel(static_cast<int>((bag().x + inv.slotwidth * 1.5) / 3),
                                              static_cast<int>((bag().y + inv.slotheight * 4) / 3));
        const int red = p >> 24, green = (p >> 16) & 0xFF, blue = (p >> 8) & 0xFF;
        EXPECT_TRUE(red > green + 25 && green > blue + 10) << std::hex << p;
    }
}

} // namespace
