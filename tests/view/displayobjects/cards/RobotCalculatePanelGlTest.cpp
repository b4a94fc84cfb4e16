#include "view/displayobjects/RobotCardFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "displayobjects/cards/RobotCalculatePanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/locale/Symbol.h"
#include "game/ui/ExtendedGui.h"
#include "support/game/ScreenLayout.h"
#include "support/game/ShippedGame.h"

using displayobjects::RobotCalculatePanel;

namespace {

// The calculate card, 800 x 1080 at (100, 0), for a robot player; its art is one-colour
// pictures of the shipped sizes.
class RobotCalculatePanelGlTest : public RobotCardFixture {
protected:
    void SetUp() override {
        RobotCardFixture::SetUp();
        if (HasFatalFailure()) return;
        picture("ui/panels/robot/calculate_panel", 800, 1080, 0x406080FF);
        for (const char* u : {"gray", "lightgray", "red2", "red", "yellow", "black"})
            picture(std::string("ui/panels/robot/calculate_") + u + "unit", 222, 63, 0x808080FF);
        for (const char* b : {"graybar", "blackbar", "yellowbar", "target", "jackpot"})
            picture(std::string("ui/panels/robot/calculate_") + b, 240, 90, 0x303030FF);
        card->name = card->displayname = "Robot Calculate";
        card->skillcard = "robot_calculate";
        robot->isplayer = true;
        robot->roll_target = 9;
        Game::set_player(robot);
    }
    void TearDown() override {
        if (card) card->equipmentpanel.reset();
        // The blinded status leaves its tooltip behind.
        displayobjects::TooltipManager::state().reset();
        Game::set_player(nullptr);
        RobotCardFixture::TearDown();
    }
    RobotCalculatePanel& panel() {
        return dynamic_cast<RobotCalculatePanel&>(displayobjects::EquipmentPanel::of(*card));
    }
    void draw() {
        drawnframe([&] { panel().draw(*card, 100, 0); });
    }
    std::vector<int> unitframes() {
        std::vector<int> out;
        for (const auto& u : panel().unit)
            if (u->attached) out.push_back(u->get_frame());
        return out;
    }
    // What a print shows on the screen now.
    static std::string text(const displayobjects::Print& p) {
        return p.textfield && p.textfield->attached ? p.textfield->get_text() : "";
    }
    // The card's bar x: its middle, left of the card's to leave the target its room.
    static constexpr int X = 100 + 800 / 2 - static_cast<int>(RobotCalculatePanel::BARSHIFT);
    std::shared_ptr<elements::Fighter> robot = std::make_shared<elements::Fighter>();
};

TEST_F(RobotCalculatePanelGlTest, TheUnitPitchFollowsTheTargetAndOnlyTargetUnitsShow) {
    struct Case {
        int target, pitch, height, m, shown;
    } cases[] = {{9, 72, 66, 6, 9},
                 {21, 30, 24, 0, 21},
                 {13, 49, 43, 0, 13},
                 // Targets the bar cannot show are drawn as its nearest size.
                 {0, 648, 642, 6, 1},
                 {-4, 648, 642, 6, 1},
                 {30, 30, 24, 0, 21}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.target);
        robot->roll_target = k.target;
        draw();
        EXPECT_EQ(panel().unitheight, k.height);
        EXPECT_EQ(unitframes().size(), static_cast<std::size_t>(k.shown));
        const auto& top = *panel().unit[static_cast<std::size_t>(k.shown - 1)];
        EXPECT_DOUBLE_EQ(top.x, X - 86);
        EXPECT_DOUBLE_EQ(top.y, k.m + 1080 - 300 - (k.shown - 1) * k.pitch - k.pitch);
        // The column holds every unit inside its rims, the highest one's pill under its top
        // rim, where a fixed top cut it.
        auto& column = *panel().backgroundbar;
        auto& low = *panel().unit.front();
        EXPECT_LE(column.y, top.y - 24);
        EXPECT_GE(column.y + column.get_height(), low.y + low.get_height() + 12);
        panel().remove();
    }
}

// The bar reads as the counter's scale: each unit carries its count up to the target, where
// nine bare grey units gave no value; units too close for every count carry each fifth and
// the target's.
TEST_F(RobotCalculatePanelGlTest, EachUnitCarriesItsCountUpToTheTarget) {
    struct Case {
        int target;
        std::vector<std::string> labels;
    } cases[] = {{9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
                 {21, {"5", "10", "15", "20", "21"}},
                 {14, {"5", "10", "14"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.target);
        robot->roll_target = k.target;
        draw();
        std::vector<std::string> shown;
        for (const auto& label : panel().unitlabels)
            if (!text(*label).empty()) shown.push_back(text(*label));
        EXPECT_EQ(shown, k.labels);
        panel().remove();
    }
}

TEST_F(RobotCalculatePanelGlTest, UnitsShowReachedCountedZoneAndEmpty) {
    struct Case {
        int total, range, jackpot;
        double bar;
        std::vector<int> frames;
        std::string value;
    } cases[] = {
        {5, 0, 0, 250, {3, 3, 2, 2, 2, 0, 0, 0, 1}, "2"},
        {0, 2, 0, 0, {0, 0, 0, 0, 0, 0, 1, 1, 1}, ""},
        {8, 2, 1, 0, {4, 4, 4, 4, 4, 4, 4, 4, 1}, "0"}, // reached: the value shows at 0
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.total);
        robot->roll_total = k.total;
        robot->roll_range = k.range;
        robot->roll_jackpot = k.jackpot;
        robot->roll_barposition = k.bar;
        draw();
        EXPECT_EQ(unitframes(), k.frames);
        EXPECT_EQ(text(*panel().robottextfield[2]), k.value);
        EXPECT_EQ(panel().cursorinfo->attached, k.bar > 0);
        EXPECT_EQ(panel().targetinfo->get_frame(), k.jackpot);
        panel().remove();
    }
}

TEST_F(RobotCalculatePanelGlTest, TheCursorAndLabelsSitOnTheBar) {
    robot->roll_total = 5;
    robot->roll_barposition = 250;
    robot->roll_range = 2;
    draw();
    const double B = 6 + 1080;
    const int T = static_cast<int>(B - 306 - 9 * 72 - 12);
    const int C = static_cast<int>(B - 300 - 72 * 2);
    EXPECT_DOUBLE_EQ(panel().backgroundbar->x, X - 98);
    // The column's round top stands clear over the top unit's pill.
    EXPECT_DOUBLE_EQ(panel().backgroundbar->y, T - 45);
    // The counter is a slim column, the target's plate with room on both its sides: it
    // covered the top of the bar's right rim, then stood jammed in the card's corner beside
    // a column a third of the card wide.
    const double barright = panel().backgroundbar->x + panel().backgroundbar->get_width();
    const double plateright = panel().targetinfo->x + panel().targetinfo->get_width();
    EXPECT_LE(panel().backgroundbar->get_width(), 800 / 4);
    // A card's tenth between the column and the plate, where 67 crowded the counter.
    EXPECT_GE(panel().targetinfo->x - barright, 80);
    EXPECT_GE(100 + 800 - 30 - plateright, 48) << "inside the card's rim";
    EXPECT_DOUBLE_EQ(panel().targetinfo->y, T);
    EXPECT_DOUBLE_EQ(panel().cursorinfo->x, X - 98 + 12 - 150);
    EXPECT_DOUBLE_EQ(panel().cursorinfo->y, C);
    EXPECT_EQ(panel().cursorinfo->get_frame(), 3);
    EXPECT_EQ(text(*panel().robottextfield[0]), "Target");
    EXPECT_EQ(text(*panel().robottextfield[1]), "7-9");
    // Until a jackpot the target's words stand dark on its white plate.
    for (std::size_t k : {0u, 1u}) {
        const int col = panel().robottextfield[k]->textfield->get_col();
        EXPECT_LE(std::max({col >> 16 & 0xFF, col >> 8 & 0xFF, col & 0xFF}), 0x40) << k;
    }
    EXPECT_DOUBLE_EQ(panel().robottextfield[2]->get_y(), 6 + C - 30);
    EXPECT_EQ(panel().backgroundbar->get_frame(), 0);
    EXPECT_TRUE(panel().calculatebutton->created);
    EXPECT_FALSE(panel().calculatebutton_unavailable->created);
}

TEST_F(RobotCalculatePanelGlTest, AnErrorBlackensTheBarAndClosesCalculate) {
    robot->roll_total = 12;
    robot->roll_realtotal = 12;
    robot->roll_barposition = 900;
    robot->roll_error = true;
    draw();
    EXPECT_EQ(unitframes(), std::vector<int>(9, 5));
    EXPECT_EQ(panel().backgroundbar->get_frame(), 1);
    EXPECT_EQ(panel().cursorinfo->get_frame(), 5);
    EXPECT_DOUBLE_EQ(panel().cursorinfo->get_height(), panel().targetinfo->get_height());
    const int C = static_cast<int>(6 + 1080 - 300 - 72 * 9);
    EXPECT_DOUBLE_EQ(panel().cursorinfo->y, C - 12);
    EXPECT_EQ(text(*panel().robottextfield[3]), "Error");
    EXPECT_EQ(text(*panel().robottextfield[2]), "12");
    EXPECT_TRUE(panel().calculatebutton_unavailable->created);
    EXPECT_FALSE(panel().calculatebutton->buttonimage &&
                 panel().calculatebutton->buttonimage->attached);
}

TEST_F(RobotCalculatePanelGlTest, NoGoingBackClosesCalculateOnceACardWasUsed) {
    Rules::state().robot_nogoingback = true;
    draw();
    EXPECT_TRUE(panel().calculatebutton->created) << "nothing used yet";
    robot->equipmentused = 1;
    draw();
    EXPECT_TRUE(panel().calculatebutton_unavailable->created);
    EXPECT_FALSE(panel().calculatebutton->buttonimage->attached);
}

TEST_F(RobotCalculatePanelGlTest, BlindnessCoversTheBarButNotAReachedJackpot) {
    robot->addstatus("robotblinded", 1);
    robot->roll_range = 2;
    draw();
    EXPECT_TRUE(panel().blindpanel->attached);
    EXPECT_DOUBLE_EQ(panel().blindpanel->x, 130);
    EXPECT_DOUBLE_EQ(panel().blindpanel->get_width(), 800 - 60);
    EXPECT_DOUBLE_EQ(panel().blindpanel->get_height(), 1080 - 300);
    EXPECT_EQ(text(*panel().blindtext[0]), "Blind");
    EXPECT_EQ(text(*panel().blindtext[1]), "Target: 7-9");
    panel().remove();
    robot->roll_jackpot = 1;
    draw();
    EXPECT_FALSE(panel().blindpanel->attached);
}

TEST_F(RobotCalculatePanelGlTest, TheJackpotViewTitlesTheRewardsStillToTake) {
    robot->roll_jackpot = 2;
    robot->roll_jackpotbonus = 3;
    draw();
    EXPECT_TRUE(panel().jackpotpanel->attached);
    EXPECT_FALSE(panel().panelimage->attached);
    EXPECT_EQ(panel().titletext->get_text(), "[star] Jackpot +2 [star]");
    robot->roll_jackpotbonus = 1;
    draw();
    EXPECT_EQ(panel().titletext->get_text(), "[star] Jackpot [star]");
    robot->roll_jackpot = 0;
    draw();
    EXPECT_FALSE(panel().jackpotpanel->attached) << "the bar view is back";
    EXPECT_TRUE(panel().panelimage->attached);
}

TEST_F(RobotCalculatePanelGlTest, RemoveTakesEveryPartDownAndTheNextDrawRebuilds) {
    robot->roll_barposition = 100;
    draw();
    auto& bar = *panel().backgroundbar;
    panel().remove();
    EXPECT_FALSE(panel().created);
    EXPECT_FALSE(bar.attached);
    EXPECT_TRUE(panel().unit.empty());
    EXPECT_TRUE(panel().robottextfield.empty());
    EXPECT_EQ(panel().unitheight, -1);
    panel().remove();
    draw();
    EXPECT_EQ(panel().unit.size(), 21u);
    EXPECT_EQ(panel().robottextfield.size(), 5u);
    EXPECT_EQ(unitframes().size(), 9u);
}

TEST_F(RobotCalculatePanelGlTest, TheSkillCardKeepsItsFaceWhenTheFaceIsMadeAgain) {
    EXPECT_NE(dynamic_cast<RobotCalculatePanel*>(&displayobjects::EquipmentPanel::of(*card)),
              nullptr);
    card->equipmentpanel.reset();
    EXPECT_NE(dynamic_cast<RobotCalculatePanel*>(&displayobjects::EquipmentPanel::of(*card)),
              nullptr);
}

// On the shipped art and faces, as the fight draws the card at a 1280 x 720 window: the bar's
// target with its value, the counter at the cursor and the error each read at 12 pixels or
// more, inside the card, over their markers and under nothing.
TEST_F(RobotCalculatePanelGlTest, TheBarsLabelsReadOnTheShippedArt) {
    shippedcard();
    if (HasFatalFailure()) return;
    Symbol::init(); // the title's size markup
    card->name = card->displayname = "Robot Calculate";
    struct Case {
        const char* name;
        int total, range, jackpot;
        bool error;
        std::vector<std::string> labels;
    } cases[] = {{"counting", 5, 2, 0, false, {"Target", "7-9", "5"}},
                 {"jackpot", 8, 2, 1, false, {"Target", "7-9", "8"}},
                 {"error", 12, 0, 0, true, {"Target", "9", "Error", "12"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        robot->roll_total = robot->roll_realtotal = k.total;
        robot->roll_range = k.range;
        robot->roll_jackpot = k.jackpot;
        robot->roll_error = k.error;
        robot->roll_barposition = std::min(k.total, 9) * 100.0;
        const auto layout = shotcard(std::string("calculate_") + k.name + ".png");
        for (const auto& label : k.labels) {
            const auto texts = layout.texts();
            const auto shown = std::find_if(texts.begin(), texts.end(),
                                            [&](const auto& b) { return b.what == label; });
            ASSERT_NE(shown, texts.end()) << label;
            EXPECT_GE(shown->x, 1986 / 3.0) << label;
            EXPECT_LE(shown->right(), (1986 + 792) / 3.0) << label;
        }
        // Named, and saying what its button does, on its face.
        for (const std::string& line : {card->name, std::string("Roll a die into the counter.")}) {
            const auto texts = layout.texts();
            const auto shown = std::find_if(texts.begin(), texts.end(), [&](const auto& b) {
                return b.what.find(line) != std::string::npos;
            });
            ASSERT_NE(shown, texts.end()) << line;
            EXPECT_GE(shown->x, 1986 / 3.0) << line;
            EXPECT_LE(shown->right(), (1986 + 792) / 3.0) << line;
            EXPECT_GE(shown->y, 546 / 3.0 - 12) << line;
            EXPECT_LE(shown->bottom(), (546 + 1080) / 3.0) << line;
        }
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_TRUE(layout.image("ui/panels/titleplate")) << "the name on its plate";
        EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1.0 / 3, 12), "");
        EXPECT_EQ(layout.problems(), "");
        // The face on the card, and the bar, its units and markers inside its rim (the
        // target's plate lay over the right one).
        for (const auto& b : layout.boxes)
            if (!b.text && b.what.find("robot/calculate_") != std::string::npos) {
                const double rim = b.what.find("calculate_panel") != std::string::npos ? -0.5 : 12;
                EXPECT_GE(b.x, 1986 / 3.0 + rim) << b.what;
                EXPECT_LE(b.right(), (1986 + 792) / 3.0 - rim) << b.what;
                EXPECT_GE(b.y, 546 / 3.0 - 0.5) << b.what;
                EXPECT_LE(b.bottom(), (546 + 1080) / 3.0 + 0.5) << b.what;
            }
        panel().remove();
    }
}

// The counter's scale and its target read at a glance on the shipped art at a 1280 x 720
// window: each unit's count 16 pixels tall inside its unit (11-pixel counts stood there), and
// "Target" on its plate clear under the plate's rim, which its letters touched, its value
// under it.
TEST_F(RobotCalculatePanelGlTest, TheCountsAndTheTargetReadLargeOnTheShippedArt) {
    shippedcard();
    if (HasFatalFailure()) return;
    robot->roll_target = 9;
    const auto layout = shotcard("calculate_counts.png");
    auto& p = panel();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const auto texts = layout.texts();
        const auto shown = std::find_if(texts.begin(), texts.end(),
                                        [&](const auto& b) { return b.what == std::to_string(n); });
        ASSERT_NE(shown, texts.end());
        EXPECT_GE(shown->lettersbottom - shown->letterstop, 16);
        auto& unit = *p.unit[static_cast<std::size_t>(n - 1)];
        EXPECT_GE(shown->letterstop, unit.y / 3) << "over its unit's top";
        EXPECT_LE(shown->lettersbottom, (unit.y + unit.get_height()) / 3) << "under its unit";
    }
    const auto texts = layout.texts();
    const auto target =
        std::find_if(texts.begin(), texts.end(), [](const auto& b) { return b.what == "Target"; });
    ASSERT_NE(target, texts.end());
    EXPECT_GE(target->lettersbottom - target->letterstop, 14);
    const double platetop = p.targetinfo->y / 3,
                 platebottom = platetop + p.targetinfo->get_height() / 3;
    EXPECT_GE(target->letterstop, platetop + 6) << "against the plate's rim";
    const auto value = std::find_if(texts.begin(), texts.end(), [&](const auto& b) {
        return b.what == "9" && b.x > target->x - 10;
    });
    ASSERT_NE(value, texts.end());
    EXPECT_GE(value->letterstop, target->lettersbottom + 2);
    EXPECT_LE(value->lettersbottom, platebottom - 6);
    panel().remove();
}

// The jackpot's rewards as the fight draws them on the shipped art at a 1280 x 720 window:
// each reward's name and what it does read at 12 pixels or more, inside the card's face
// ("Roll one more die into the counter." ran past it).
TEST_F(RobotCalculatePanelGlTest, TheJackpotRewardsReadOnTheShippedArt) {
    loadshippedgame(5); // the rewards' item table; it starts a fresh game
    Game::set_player(robot);
    shippedcard();
    if (HasFatalFailure()) return;
    card->skills = std::make_shared<dyn::Array>();
    for (const char* reward : {"Lucky Shot", "Regenerate", "One More Roll"}) {
        card->skills->push_back(dyn::Value::instance(std::make_shared<elements::Skill>(reward)));
        card->skillsavailable.push_back(true);
        card->skills_temporarythisfight.push_back(false);
    }
    robot->roll_jackpot = 2;
    robot->roll_jackpotbonus = 1;
    const auto layout = shotcard("calculate_jackpotrewards.png");
    std::string shown;
    for (const auto& b : layout.texts()) {
        shown += b.what + "\n";
        // On the yellow face, clear of its edge.
        EXPECT_GE(b.x, 1986 / 3.0 + 12) << b.what;
        EXPECT_LE(b.right(), (1986 + 792) / 3.0 - 12) << b.what;
    }
    for (const char* words : {"Lucky Shot", "Recover 3 health.", "One More Roll", "counter."})
        EXPECT_NE(shown.find(words), std::string::npos) << words << " in\n" << shown;
    EXPECT_EQ(layout.smalltexts(12), "");
    panel().remove();
    card->skills = std::make_shared<dyn::Array>();
    Gamedata::state().reset();
}

} // namespace
