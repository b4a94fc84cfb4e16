#include "support/game/UiFixture.h"

#include "displayobjects/widgets/FillRect.h"
#include "elements/unlocks/Locked.h"
#include "game/art/Art.h"

namespace {

using elements::Locked;

class LockedDraw : public UiFixture {
protected:
    static std::size_t rects() { return Art::state().fillrectmap.size(); }
    static std::size_t plates() { return Art::state().platemap.size(); }
    static std::size_t prints() { return Art::state().textfieldmap.size(); }
};

// A box drawn every frame from one place reuses its pooled plate, rectangles and prints.
TEST_F(LockedDraw, EveryFrameFromOnePlaceSharesItsWidgets) {
    for (int frame = 0; frame < 3; ++frame) Locked::showcondition(100, 200, "unlockjester");
    EXPECT_EQ(plates(), 1u);
    EXPECT_EQ(rects(), 0u);
    EXPECT_EQ(prints(), 2u);
    // A fixed row owns its widgets wherever it is called from.
    Locked::showcondition(0, 0, "unlockjester");
    EXPECT_EQ(plates(), 1u);
    // A locked episode owns one frame and one print per calling place.
    for (int frame = 0; frame < 2; ++frame) Locked::showcondition(0, 0, "lockedepisode");
    Locked::showcondition(0, 0, "lockedepisode");
    EXPECT_EQ(rects(), 10u);
    EXPECT_EQ(plates(), 1u);
    EXPECT_EQ(prints(), 4u);
}

TEST_F(LockedDraw, TheFrameIsShownWhereItsPiecesSay) {
    const auto site = kit::SourceLocation::current();
    Locked::quickbox(4, 4, 40, 30, 2, 0xDDDDDD, true, 1.0, "", site);
    const auto pieces = Locked::quickboxpieces(4, 4, 40, 30, 2, 0xDDDDDD, true, 1.0, "",
                                               static_cast<std::int32_t>(site.line()));
    ASSERT_EQ(rects(), pieces.size());
    for (const auto& p : pieces) {
        const auto& quad = Art::getfillrect(p.id).quad;
        ASSERT_TRUE(quad) << p.id;
        EXPECT_TRUE(quad->attached) << p.id;
        EXPECT_EQ(quad->x, p.x) << p.id;
        EXPECT_EQ(quad->get_height(), p.h) << p.id;
        EXPECT_EQ(quad->color, p.colour) << p.id;
    }
}

} // namespace
