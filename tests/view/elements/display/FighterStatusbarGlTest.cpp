#include "view/displayobjects/WidgetFixture.h"

#include <set>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/FighterStatusbar.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/TutorialSwitches.h"
#include "kit/display/Image.h"
#include "lumenkit/Random.h"
#include "game/cutscene/Tutorial.h"
#include "states/fight/LevelUpScreen.h"
#include "game/state/StageSize.h"

namespace {

using elements::Fighter;
using lumenkit::Gfx;

// The player's status bar outside fights, drawn on Mesa: the portrait of the second of two
// characters, the bar, gold, dice and the party line of the finale.
class FighterStatusbarGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        picture("first_icon_1080", 200, 200, 0xFF0000FF);
        picture("second_icon_1080", 200, 120, 0x00FF00FF);
        picture("ui/combat/healthbar_back", 634, 102, 0x1B2632FF);
        picture("ui/combat/healthbar_front", 634, 102, 0xBE2633FF);
        for (const char* icon : {"first_icon", "second_icon"}) {
            auto c = std::make_shared<elements::templates::CharacterTemplate>();
            c->icon = icon;
            Gamedata::state().charactertemplates.push_back(c);
        }
        f->charactertemplate = Gamedata::state().charactertemplates[1];
        f->name = "Thief";
        f->hp = 15;
        f->maxhp = 20;
        f->dice = 4;
        f->gold = 12;
    }
    void TearDown() override {
        f->dispose();
        Gamedata::state().charactertemplates.clear();
        WidgetFixture::TearDown();
    }
    std::string text(int i) {
        auto& p = *f->textfield.at(static_cast<std::size_t>(i));
        return p.textfield && onscreen(p.textfield->kitfield()) ? p.textfield->get_text() : "";
    }
    double x(int i) { return f->textfield.at(static_cast<std::size_t>(i))->get_x(); }

    std::shared_ptr<Fighter> f = std::make_shared<Fighter>();
};

TEST_F(FighterStatusbarGlTest, PortraitBarGoldAndDiceInTheTopRightCorner) {
    const double W = StageSize::current().width;
    f->bonusdice = 2;
    f->extradice = -3;
    TutorialSwitches::state().show_levelupinfo = false;
    const auto px =
        drawnframe([&] { elements::FighterStatusbar::showstatusbarstats(*f, Gfx::RIGHT); });
    ASSERT_TRUE(f->statsicon);
    EXPECT_EQ(f->statsicon->get_frame(), 1) << "the character's place in the list";
    EXPECT_DOUBLE_EQ(f->statsicon->x, W - 1340);
    EXPECT_DOUBLE_EQ(f->statsicon->y, 185 - 60) << "half the icon's height above 185";
    EXPECT_EQ(text(0), "Thief");
    EXPECT_EQ(text(1), "[gold]12");
    EXPECT_EQ(text(2), "[dice]x4 [gray](-1)");
    EXPECT_DOUBLE_EQ(x(2), W - 1320 + 725 + 160 + 597);
    // The portrait spans x 2480..2680, y 125..245: column 43, row 9 (rows start 6 down).
    EXPECT_TRUE(near(rgba(px, 43, 9), {0, 0xFF, 0, 255}, 2));
    // The bar's front: x 3405..3852 (three quarters of 597) at y 108..210: column 60, row 8.
    EXPECT_TRUE(near(rgba(px, 60, 8), {0xBE, 0x26, 0x33, 255}, 2));

    f->layout = elements::EquipmentLayout::SPELLBOOK;
    drawnframe([&] { elements::FighterStatusbar::showstatusbarstats(*f, Gfx::RIGHT); });
    EXPECT_DOUBLE_EQ(f->statsicon->y, 185 - 60 + 16) << "a spellbook sits 16 lower";
    f->charactertemplate = nullptr;
    f->statsicon->remove();
    drawnframe([&] { elements::FighterStatusbar::showstatusbarstats(*f, Gfx::RIGHT); });
    EXPECT_FALSE(onscreen(f->statsicon->image.get())) << "no portrait for an unknown character";
}

// The bar keeps one layout on every screen of every run: the level beside the portrait
// whether the run's rule changes ask for it or the tutorial shows it (where it stood in the
// middle of the bar off the map), the name there without it; the health bar in one place.
TEST_F(FighterStatusbarGlTest, LevelsTheRobotsCounterAndTheHitJitter) {
    elements::LevelProgress::state().nextlevelexp = 5;
    f->level = 4;
    struct Case {
        bool runflag, levelinfo;
        const char* beside;
    };
    for (const Case& c : {Case{true, false, "Level 4"}, Case{false, true, "Level 4"},
                          Case{false, false, "Thief"}}) {
        SCOPED_TRACE(c.beside);
        TutorialSwitches::state().show_levelupinfo = c.levelinfo;
        drawnframe([&] {
            elements::FighterStatusbar::showstatusbarstats(*f, Gfx::LEFT, 0, 0, c.runflag);
        });
        EXPECT_EQ(text(0), c.beside);
        EXPECT_DOUBLE_EQ(x(0), 60 + 530);
        EXPECT_DOUBLE_EQ(x(1), 60 + 725 + 160);
        EXPECT_EQ(text(4), "") << "no second level in the bar's middle";
        if (c.runflag) {
            EXPECT_EQ(text(5), "Level up in [star][]5");
        }
    }
    f->name = "Robot";
    f->roll_target = 17;
    TutorialSwitches::state().show_levelupinfo = true;
    drawnframe([&] { elements::FighterStatusbar::showstatusbarstats(*f, Gfx::LEFT); });
    EXPECT_EQ(text(2), "[gray]CPU[] 17");
    f->showhploss = 0.25;
    lumenkit::Random::set_seed(20261227);
    std::set<double> seen;
    for (int i = 0; i < 20; ++i) {
        drawnframe([&] { elements::FighterStatusbar::showstatusbarstats(*f, Gfx::LEFT); });
        EXPECT_NEAR(x(1), 60 + 725 + 160, 18);
        seen.insert(x(1));
    }
    EXPECT_GT(seen.size(), 3u) << "a hit shakes the bar every frame";
}

// The member's name stands once, beside the portrait as on the plain bar, as its party card
// names it: a second copy over the health bar told it twice, and "Thief" beside the cards'
// "The Thief" told it two ways.
TEST_F(FighterStatusbarGlTest, ThePartyModeCountsTheFightersLeftAndNamesTheMemberOnce) {
    const double c = StageSize::current().width - 1320 + 725 + 160;
    for (const char* n : {"The Thief", "Frog", "Yeti"})
        elements::Monstermode::state().cardlist.push_back(elements::Monstermodecard::make(n));
    f->hassuper = true;
    drawnframe([&] { elements::FighterStatusbar::monstermode_showstatusbar(*f, Gfx::RIGHT); });
    EXPECT_EQ(text(5), "3 fighters remaining");
    EXPECT_EQ(text(0), "Super Thief");
    EXPECT_EQ(text(1), "") << "no second name over the bar";
    EXPECT_EQ(text(2), "[dice]x4");
    EXPECT_DOUBLE_EQ(x(2), c + 597) << "the dice where the plain bar has them";
    elements::Monstermode::state().cardlist.resize(1);
    f->hassuper = false;
    drawnframe([&] { elements::FighterStatusbar::monstermode_showstatusbar(*f, Gfx::RIGHT); });
    EXPECT_EQ(text(5), "Last fighter");
    EXPECT_EQ(text(0), "The Thief") << "named as the party's card names the member";
}

TEST_F(FighterStatusbarGlTest, TheFinalesLeaderShowsHisOwnPortrait) {
    // The finale's leader carries the finale's character (the host's portrait, frame 1) and
    // the name of the hero who leads.
    auto& list = Gamedata::state().charactertemplates;
    list[0]->name = "Warrior";
    list[1]->name = "Backstage";
    f->charactertemplate = list[1];
    elements::Monstermode::state().cardlist.push_back(elements::Monstermodecard::make("Frog"));
    struct Case {
        const char* name;
        bool partymode;
        int frame;
    };
    for (const Case& c : {Case{"Warrior", true, 0}, Case{"The Warrior", true, 0},
                          Case{"Frog", true, -1}, Case{"Frog", false, 1}}) {
        SCOPED_TRACE(c.name);
        f->name = c.name;
        Rules::state().monstermode = c.partymode;
        if (f->statsicon) f->statsicon->remove();
        drawnframe([&] { elements::FighterStatusbar::monstermode_showstatusbar(*f, Gfx::LEFT); });
        ASSERT_TRUE(f->statsicon);
        if (c.frame < 0) {
            EXPECT_FALSE(onscreen(f->statsicon->image.get())) << "a recruit has no portrait";
        } else {
            EXPECT_TRUE(onscreen(f->statsicon->image.get()));
            EXPECT_EQ(f->statsicon->get_frame(), c.frame);
        }
    }
    Rules::state().monstermode = false;
}

} // namespace
