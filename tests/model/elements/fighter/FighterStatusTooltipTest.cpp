/*
 * Adds statuses and jinxes to a fighter and looks in the shared TooltipManager for the tooltips
 * that come and go with them. An id is the side followed by the type in lower case, so the
 * spelling passed when adding or removing makes no difference.
 */
#include "support/game/GameFixture.h"

#include "displayobjects/widgets/TooltipManager.h"
#include "elements/statuses/StatusEffect.h"

namespace {

using displayobjects::TooltipManager;

// Each visible status and jinx of a fighter has a tooltip named by its side and type.
class FighterStatusTooltipTest : public GameFixture {
protected:
    static std::size_t count() { return TooltipManager::state().tooltips.size(); }
};

TEST_F(FighterStatusTooltipTest, AStatusHasItsTooltipWhileItLasts) {
    for (const bool isplayer : {true, false}) {
        SCOPED_TRACE(isplayer);
        // The manager outlives each pass, so it is emptied first to make the count below exact.
        TooltipManager::state().reset();
        auto f = fighter("Frog", isplayer);
        const std::string id = std::string(isplayer ? "player" : "enemy") + "_poison";
        f->addstatus("Poison", 2);
        EXPECT_TRUE(TooltipManager::hastooltip(id));
        f->addstatus("poison", 1);
        EXPECT_EQ(count(), 1u) << "a second dose updates the tooltip";
        EXPECT_FALSE(logged("already added"));
        f->removestatus("POISON");
        EXPECT_FALSE(TooltipManager::hastooltip(id));
    }
}

TEST_F(FighterStatusTooltipTest, AJinxHasATooltipOfItsOwn) {
    auto f = fighter("Frog", true);
    f->addjinx("Bad_Luck", "Dice fall low.", "", "", dyn::Value(), 3);
    f->addjinx("Worse_Luck", "Dice fall lower.", "", "", dyn::Value(), 2);
    // The ids number the jinxes in the order they were added; their names appear only in the text.
    EXPECT_TRUE(TooltipManager::hastooltip("player_jinx_1"));
    EXPECT_TRUE(TooltipManager::hastooltip("player_jinx_2"));
    const auto lines = f->getstatus("jinx_1")->tooltiplines();
    ASSERT_FALSE(lines.empty());
    // A reverse search from position 0 can match only at the very start, which makes this a prefix
    // test.
    EXPECT_EQ(lines.front().rfind("[jinx]_", 0), 0u) << lines.front();
}

} // namespace
