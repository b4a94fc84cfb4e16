// The model asks the view through hooks the screens install: every hook is installed, and
// with none installed the model runs headless on neutral answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorViewHooks.h"
#include "dyn/Class.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/special/ZizaRavaCommands.h"
#include "game/app/ScreenHooks.h"
#include "game/locale/LocaleHooks.h"
#include "game/locale/Symbol.h"
#include "game/rules/SkillCardHooks.h"
#include "game/script/ScriptHooks.h"
#include "game/state/DisplayModeHooks.h"
#include "game/state/Game.h"
#include "game/state/GameDisplayHooks.h"
#include "game/state/InventoryHooks.h"
#include "game/state/SceneryHooks.h"

namespace {

// Empties one hook struct for a test, and puts back what was installed.
template <class Hooks>
class Unset {
public:
    // The exchange moves the installed hooks into this object and leaves a default-made struct in
    // the shared place in one step, so whatever was installed before the test is not lost.
    Unset() : kept(std::exchange(Hooks::current(), Hooks{})) {}
    // Runs on every way out of the test's scope, an early return after a failed assertion
    // included, so later tests find the hooks as they were.
    ~Unset() { Hooks::current() = std::move(kept); }

private:
    Hooks kept;
};

TEST(SceneryViewHooks, InstallingSetsEveryHook) {
    // Fills the shared hook structs and does not empty them afterwards, so the hooks stay in place
    // for tests that run later in the same process.
    screenhooks::installSceneryView();
    // These are references to the shared structs, not copies, so the list below looks at the very
    // hooks that the model would call.
    const auto& floor = elements::FloorViewHooks::current();
    const auto& rewards = elements::RewardSceneryHooks::current();
    const auto& special = elements::SpecialSceneryHooks::current();
    const auto& scenery = SceneryHooks::current();
    const auto& cards = SkillCardHooks::current();
    const auto& modes = DisplayModeHooks::current();
    const auto& locale = LocaleHooks::current();
    const auto& display = GameDisplayHooks::current();
    const auto& inventory = InventoryHooks::current();
    // A hook converts to true when it is set. The list is written out by hand, since nothing here
    // can walk the fields of a struct: a new hook needs its own line, or it goes unchecked. A
    // failure names only the position, counted from 0, so 0 is the floor's precompose, 9 its
    // fading and 10 the rewards' makelines.
    const bool installed[] = {bool(floor.precompose),
                              bool(floor.compose),
                              bool(floor.decompose),
                              bool(floor.regenerategrid),
                              bool(floor.animatenode),
                              bool(floor.figurepose),
                              bool(floor.posefigure),
                              bool(floor.idlefigure),
                              bool(floor.pointer),
                              bool(floor.fading),
                              bool(rewards.makelines),
                              bool(rewards.remove),
                              bool(rewards.defaultbacking),
                              bool(rewards.emptyslotbacking),
                              bool(rewards.loadanimation),
                              bool(rewards.draw),
                              bool(rewards.makegridbackground),
                              bool(rewards.drawgrid),
                              bool(rewards.makecardtext),
                              bool(rewards.disposecardtext),
                              bool(rewards.showcardframe),
                              bool(rewards.drawcard),
                              bool(rewards.buttoncolour),
                              bool(rewards.pointer),
                              bool(rewards.reflectcardwidgets),
                              bool(rewards.reflectgridbackground),
                              bool(rewards.reflectanimation),
                              bool(rewards.reflectbacking),
                              bool(special.selectioncontrols),
                              bool(special.drawswitchcard),
                              bool(special.makeswitchcardface),
                              bool(special.showpartymember),
                              bool(special.cleartextboxes),
                              bool(special.preloadfinalebackdrop),
                              bool(special.reflectswitchcardface),
                              bool(special.makecommandspanel),
                              bool(special.drawcommandspanel),
                              bool(special.hidecommandspanel),
                              bool(special.disposecommandspanel),
                              bool(special.reflectcommandsbacking),
                              bool(special.reflectcommandstext),
                              bool(scenery.shake),
                              bool(scenery.changeplayerpicture),
                              bool(scenery.changemonsterpicture),
                              bool(scenery.panbackdrop),
                              bool(scenery.showbackdroplayer),
                              bool(scenery.removecardpanel),
                              bool(cards.witchskillcard),
                              bool(cards.inventorywitchskillcard),
                              bool(cards.drawwitchpickup),
                              bool(cards.inventorskillcard),
                              bool(modes.fullscreen),
                              bool(modes.setfullscreen),
                              bool(modes.uses4kassets),
                              bool(modes.set4kassets),
                              bool(modes.showbackdrops),
                              bool(locale.cleartextcache),
                              bool(locale.setwidgetfont),
                              bool(locale.measure),
                              bool(display.showcustomenemystats),
                              bool(display.getanimationelementposition),
                              bool(display.reflectoperation),
                              bool(inventory.drawequipmentslot),
                              bool(inventory.dispose),
                              bool(ScriptHooks::current().registerviewclasses)};
    // The checks do not stop at the first failure, so one run reports all the hooks that were left
    // out.
    for (std::size_t i = 0; i < std::size(installed); ++i)
        EXPECT_TRUE(installed[i]) << "hook " << i << " is not installed";
}

// Whether the names follow one another in the list.
bool insequence(const std::vector<std::string>& names, const std::vector<std::string>& run) {
    // The run has to appear unbroken: in a, b, c the run b, c is found, but a, c is not, because b
    // lies between. A name slipped in between two expected neighbours therefore fails the test as
    // surely as a renamed or missing one.
    return std::search(names.begin(), names.end(), run.begin(), run.end()) != names.end();
}

// The view registers the display objects' members where the model's ones used to be:
// scripts see the same names in the same order.
TEST(SceneryViewHooks, TheViewsMembersKeepTheirPlacesAmongTheModels) {
    using elements::Collectible, elements::ItemContainer, elements::LevelUpReward;
    using elements::Monstermode, elements::ZizaRavaCommands;
    // Each case pairs the names a class reports with a short run of neighbours expected among
    // them. A run needs at least two names, since the failure message prints the second. A class
    // may come up more than once, as the level-up reward does, when two separate places in its
    // list matter.
    const struct {
        std::vector<std::string> names, run;
    } cases[] = {
        {Collectible::reflection().instanceFields(), {"equipment", "background", "textfield"}},
        {ItemContainer::reflection().instanceFields(), {"bgoffsety", "background", "selected"}},
        {LevelUpReward::reflection().instanceFields(), {"skill", "animatedsprite", "rewardname"}},
        {LevelUpReward::reflection().instanceFields(), {"musttake", "backingimage"}},
        {Monstermode::reflection().staticFields(),
         {"targetscrollposition", "switchfightersbacking", "switchfighterstext"}},
        {ZizaRavaCommands::reflection().staticFields(),
         {"position", "backing", "fakeequipment", "text", "nextrule"}},
        {Game::reflection().staticMethods(),
         {"flicker", "createbackingpanel", "drawwitchpickup", "inventorskillcard"}},
        {Game::reflection().staticMethods(),
         {"fetchcontinuesave", "getanimationelementposition", "get_combatcamera"}},
    };
    // The search covers the whole list, so a run may start at any position; only the order and
    // closeness of its own names are fixed. Members added elsewhere in the class do not disturb
    // it.
    for (const auto& c : cases)
        EXPECT_TRUE(insequence(c.names, c.run)) << c.run[1] << " moved or renamed";
}

TEST(SceneryViewHooks, UnsetHooksLeaveTheModelHeadless) {
    // The four guards come before any model object, so the objects are built with the hooks
    // already empty. Locals are destroyed in reverse order, which means the reward and the floor
    // are gone before the hooks are put back, and no object made without a view is torn down with
    // one.
    const Unset<elements::RewardSceneryHooks> rewards;
    const Unset<elements::FloorViewHooks> floor;
    const Unset<DisplayModeHooks> modes;
    const Unset<LocaleHooks> locale;
    elements::LevelUpReward reward("delete", 1, "");
    // With no hook to make them, the text lines stay an empty list and the backing stays unset,
    // and drawing answers false instead of failing.
    EXPECT_TRUE(reward.textfield.empty());
    EXPECT_FALSE(reward.backingimage);
    EXPECT_FALSE(reward.draw(0, 0));
    // Disposing has to cope with a reward whose display parts were never made.
    reward.dispose();
    const auto map = elements::Floor::make();
    // Neither call has a result to check; the test only asks that both come back without a hook to
    // call.
    map->compose();
    map->regenerategrid();
    EXPECT_FALSE(DisplayModeHooks::isfullscreen());
    EXPECT_FALSE(DisplayModeHooks::has4kassets());
    // The text is not empty, so the width of 0 is the neutral answer for a missing measure hook,
    // not the size of an empty string.
    EXPECT_EQ(Symbol::bounds("text").width, 0);
}

} // namespace
