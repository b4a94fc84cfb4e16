// The model asks the view through hooks the screens install: every hook is installed, and
// with none installed the model runs headless on neutral answers.
#include <gtest/gtest.h>

#include <utility>

#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorViewHooks.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/locale/LocaleHooks.h"
#include "game/locale/Symbol.h"
#include "game/rules/SkillCardHooks.h"
#include "game/script/ScriptHooks.h"
#include "game/state/DisplayModeHooks.h"
#include "game/state/GameDisplayHooks.h"
#include "game/state/InventoryHooks.h"
#include "game/state/SceneryHooks.h"

namespace {

// Empties one hook struct for a test, and puts back what was installed.
template <class Hooks>
class Unset {
public:
    // std::exchange moves the installed hooks into kept and leaves a value-initialised struct in
    // their place. It works on the one shared instance behind current(), so code called by the
    // test sees the change without being handed anything.
    Unset() : kept(std::exchange(Hooks::current(), Hooks{})) {}
    // Being a destructor, this also runs when a test leaves early through a failed ASSERT or an
    // exception, so later tests in the same process find the hooks as they were.
    ~Unset() { Hooks::current() = std::move(kept); }

private:
    Hooks kept;
};

// Installs the view's hooks and then looks at each in turn. Nothing here takes them out again, so
// they stay in the shared structs after the test.
TEST(SceneryViewHooks, InstallingSetsEveryHook) {
    screenhooks::installSceneryView();
    const auto& floor = elements::FloorViewHooks::current();
    const auto& rewards = elements::RewardSceneryHooks::current();
    const auto& special = elements::SpecialSceneryHooks::current();
    const auto& scenery = SceneryHooks::current();
    const auto& cards = SkillCardHooks::current();
    const auto& modes = DisplayModeHooks::current();
    const auto& locale = LocaleHooks::current();
    const auto& display = GameDisplayHooks::current();
    const auto& inventory = InventoryHooks::current();
    // The conversion to bool only asks whether a hook is set and calls none, so no screen is
    // needed. The list is written by hand and nothing walks the structs: a hook added to one of
    // them needs its own entry here to be covered.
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
                              bool(special.selectioncontrols),
                              bool(special.drawswitchcard),
                              bool(special.makeswitchcardface),
                              bool(special.showpartymember),
                              bool(special.cleartextboxes),
                              bool(special.preloadfinalebackdrop),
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
                              bool(inventory.drawequipmentslot),
                              bool(inventory.dispose),
                              bool(ScriptHooks::current().registerviewclasses)};
    // The index in the message counts from 0 in the order of the list above: hook 10 is
    // rewards.makelines and hook 24 is special.selectioncontrols. EXPECT rather than ASSERT lets
    // one run name all the missing hooks.
    for (std::size_t i = 0; i < std::size(installed); ++i)
        EXPECT_TRUE(installed[i]) << "hook " << i << " is not installed";
}

TEST(SceneryViewHooks, UnsetHooksLeaveTheModelHeadless) {
    // The guards stand before the reward and the floor on purpose. Locals are destroyed in reverse
    // order, so both model objects are gone before the hooks come back, and their destructors run
    // headless too. Only these four structs are emptied; the others keep whatever they hold.
    const Unset<elements::RewardSceneryHooks> rewards;
    const Unset<elements::FloorViewHooks> floor;
    const Unset<DisplayModeHooks> modes;
    const Unset<LocaleHooks> locale;
    // Construction already happens without a view: the reward must come out with no text lines and
    // no backing image, and draw must answer false instead of failing.
    elements::LevelUpReward reward("delete", 1, "");
    EXPECT_TRUE(reward.textfield.empty());
    EXPECT_FALSE(reward.backingimage);
    EXPECT_FALSE(reward.draw(0, 0));
    // This call, and compose and regenerategrid below, have no result to compare. The check is
    // that they return at all with their hooks empty.
    reward.dispose();
    const auto map = elements::Floor::make();
    map->compose();
    map->regenerategrid();
    // The neutral answers are false for both display modes and a width of 0 for measured text, so
    // code that asks for them needs no check of its own for a missing view.
    EXPECT_FALSE(DisplayModeHooks::isfullscreen());
    EXPECT_FALSE(DisplayModeHooks::has4kassets());
    EXPECT_EQ(Symbol::bounds("text").width, 0);
}

} // namespace
