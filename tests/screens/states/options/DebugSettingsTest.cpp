/*
 * Checks the debug settings screen piece by piece: the cutscene list, the flag texts, the flag
 * boxes and the cutscene checker. Most tests call its static functions directly and compare the
 * returned text or the widgets left in Art's maps. The flags and templates are global, so the
 * fixture empties the character table before and after a test, and the list test fills it by hand.
 * The box test feeds mouse states frame by frame, since a flip depends on the change from released
 * to pressed.
 */
#include "support/game/GameFixture.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/options/DebugSettings.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using states::DebugSettings;

class DebugSettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Gui::setfont("default");
        ExtendedGui::init();
        // The list is built from this table, so characters already in it would add cutscenes the
        // test does not expect.
        Gamedata::state().charactertemplates.clear();
        Art::initdisplayobjects();
    }
    void TearDown() override {
        Art::clearupdisplayobjects();
        Gamedata::state().charactertemplates.clear();
        lumenkit::Scene::state().reset();
        GameFixture::TearDown();
    }
    static void episodes(const std::string& name, std::vector<std::string> cutscenes) {
        auto c = elements::templates::CharacterTemplate::alloc();
        c->name = name;
        for (const auto& cutscene : cutscenes) {
            auto e = elements::templates::EpisodeTemplate::alloc();
            e->cutscene = cutscene;
            // The level is taken before the episode is added, so the first gets 0 + 1 = 1 and the
            // second 2.
            e->level = static_cast<int>(c->episodes.size()) + 1;
            c->episodes.push_back(e);
        }
        Gamedata::state().charactertemplates.push_back(c);
    }
    // The flags list drawn at (2040, 180) with the pointer on row k's box.
    static void flagsframe(int k, int left) {
        Screen::state().mousex = 2040 - 100;
        // Rows are 120 apart below a 120 header, and 50 more lands inside the box: row 2 gives 180
        // + 120 + 240 + 50 = 590. These are logical coordinates, written past any window scaling.
        Screen::state().mousey = 180 + 120 + 120 * k + 50;
        lumenkit::Mouse::state().left.current = left;
        DebugSettings::showflagslist(2040, 180);
    }
};

TEST_F(DebugSettingsTest, TheCutsceneListNamesEachEpisodesCutsceneOnceInTableOrder) {
    episodes("Warrior", {"intro_warrior", "", "warrior2"});
    episodes("Thief", {"thief1", "warrior2"});
    // The empty name is dropped, and "warrior2" keeps its first place although the Thief has it
    // again.
    EXPECT_EQ(DebugSettings::cutscenelist(),
              (std::vector<std::string>{"intro_warrior", "warrior2", "thief1"}));
}

TEST_F(DebugSettingsTest, NumbersShowAsTextAndCountersStartAtZero) {
    Savedata::setflagvalue("oddflag", "7");
    EXPECT_EQ(DebugSettings::flagvalue("oddflag"), "7");
    EXPECT_EQ(DebugSettings::flagvalue("neverset"), "false");
    // Reading a counter that was never set also stores it as "0", unlike an ordinary flag, which
    // just reads "false".
    EXPECT_EQ(DebugSettings::flagvalue("specialguest"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("specialguest"), "0") << "the counter is created";
    // The whole text has to be a number: "3x" is stored as empty, not as 3.
    for (auto [typed, stored] : {std::pair{"12", "12"}, {"ab", ""}, {"", ""}, {"3x", ""}})
        EXPECT_EQ(DebugSettings::storedcount(typed), stored) << typed;
}

TEST_F(DebugSettingsTest, ABoxFlipsOncePerPress) {
    const auto flags = Savedata::getflaglist();
    ASSERT_FALSE(flags.empty());
    // The first flag showing a box.
    int k = 0;
    // The bound is tested first, so the flag is not read past the end when no row has a box. Rows
    // with other values, such as counters, are passed over.
    while (k < static_cast<int>(flags.size()) && DebugSettings::flagvalue(flags[k]) != "false" &&
           DebugSettings::flagvalue(flags[k]) != "true")
        ++k;
    ASSERT_LT(k, static_cast<int>(flags.size()));
    const std::string before = DebugSettings::flagvalue(flags[k]);
    flagsframe(k, 2);
    // 1 is a button still held. Five such frames must not flip the box again; it takes a release
    // (0) and a new press (2).
    for (int i = 0; i < 5; ++i) flagsframe(k, 1);
    EXPECT_NE(DebugSettings::flagvalue(flags[k]), before);
    EXPECT_EQ(Art::getfillrect("flags_" + flags[k]).get_visible(), true);
    flagsframe(k, 0);
    flagsframe(k, 2);
    EXPECT_EQ(DebugSettings::flagvalue(flags[k]), before);
    // A flip does not have to save at once; it asks for a save at the next fade.
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
}

TEST_F(DebugSettingsTest, TheCheckerFillsFourColumnsOfTenWithThirtySevenButtons) {
    DebugSettings::cutscenechecker();
    EXPECT_EQ(Art::state().buttonmap.size(), 37u) << "places 37 to 39 stay empty";
    // Places run down the columns: n / 10 is the column, 909 wide from 177, and n % 10 the row.
    // Place 29 is column 2, row 9, so x = 177 + 1818 = 1995.
    for (auto [n, x, row] : {std::tuple{0, 177, 0}, {10, 1086, 0}, {29, 1995, 9}, {36, 2904, 6}}) {
        const auto& b = Art::getbutton("cutscene" + std::to_string(n));
        EXPECT_DOUBLE_EQ(b.x, x) << n;
        EXPECT_DOUBLE_EQ(b.y, 1.1 * ExtendedGui::state().buttonheight * row + 90) << n;
    }
}

TEST_F(DebugSettingsTest, ACheckedCutsceneOpensTheViewerInTestModeAndRunsByName) {
    states::ViewCutscene::reflection();
    DebugSettings::playchecked(24);
    EXPECT_TRUE(states::ViewCutscene::state().cutscenetestmode);
    EXPECT_TRUE(logged("Cutscene checker: episodecomplete_special1"))
        << "the special endings run as plain scripts";
}

} // namespace
