/*
 * Exercises the editor sandbox on the shipped tables: entering it, choosing fighters, listing and
 * choosing equipment and spells, and moving between its pages. Some tests call Editormode's
 * functions directly; others put its state on a page, run whole frames with a pointer, key or
 * wheel, and read the state or the widgets in Art back. Editor state, fighters and tables are all
 * global, so the setup loads the game before resetting the editor, and the teardown drops the
 * selection and both fighters. Item names link the parts: the catalogue yields them, choosing one
 * makes a card, and "Select" passes the name on.
 */
#include "support/game/UiFixture.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/art/Art.h"
#include "game/data/EquipmentCatalogue.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Scene.h"
#include "states/options/Editormode.h"
#include "states/dungeon/PickupEquipment.h"
#include "support/game/ShippedGame.h"
#include "game/state/StageSize.h"

namespace {

using states::Editormode;

std::shared_ptr<elements::Fighter> editorTestPlayer() { return Game::player(); }

// Whether b may follow a in the game's sort: by character code, a prefix kept in place.
bool editorTestInOrder(const std::string& a, const std::string& b) {
    // Bytes are compared as unsigned, so those above 127 come after plain letters. If one name is
    // a prefix of the other, either order is accepted: "Club" and "Club+" may stand both ways.
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return true;
}

void editorTestTemplate(const std::string& name, elements::ItemCategory category, bool special) {
    auto t = elements::templates::EquipmentTemplate::alloc();
    t->name = name;
    t->category = category;
    t->special = special;
    // Goes to the end of the global table, so a sorted list has to move the entry while an
    // unsorted one keeps it last.
    Gamedata::state().equipmenttemplates.push_back(t);
}

class EditormodeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadshippedgame(7);
        // This wipes the static state completely. Editormode::reset(), used in a test below, is a
        // different call that keeps the sandbox.
        Editormode::state().reset();
        lumenkit::Input::init();
    }
    // One frame of the editor screen on the page, the wheel turned that way.
    void editorframe(int wheel = 0) {
        clock.advanceFrames(1);
        // The wheel is set for this one frame and cleared after it, otherwise later frames would
        // go on scrolling.
        lumenkit::Mouse::state().mousewheel = wheel;
        Gui::prepare();
        // The editor draws and reads its widgets in update(), which therefore has to run between
        // the Gui's prepare and finish.
        Editormode::update();
        Gui::finish();
        lumenkit::Mouse::state().mousewheel = 0;
    }
    // The item page showing the "All" catalogue.
    void itempage(std::vector<std::string> catalogue) {
        // The initialisation comes first so that it cannot overwrite the page and list set after
        // it. The names are taken as given and need not be in the tables unless an entry is
        // chosen.
        Editormode::screeninit();
        auto& s = Editormode::state();
        s.currentscreen = "giveitem";
        s.equipmentselectionstate = "All";
        s.equip_all = std::move(catalogue);
    }
    // A left click at a logical point (the window is half the logical screen), one frame.
    void editorclick(double x, double y) {
        pointer(x / 2, y / 2);
        button(2);
        editorframe();
        // The release is set after the frame, so the next frame run is the one that sees the
        // button up.
        button(0);
    }
    void TearDown() override {
        lumenkit::Input::teardown();
        Editormode::clearselection();
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        lumenkit::Scene::state().reset();
        UiFixture::TearDown();
    }
};

TEST_F(EditormodeTest, TheFirstEntryFollowsTheWarningSwitch) {
    // Both ways start from init(): with the warning skipped the editor opens on "combat" with a
    // Warrior ready, otherwise on "intro" with no player yet.
    for (const bool skip : {false, true}) {
        BuildConfig::state().debug_disableeditorwarning = skip;
        Editormode::init();
        const auto& s = Editormode::state();
        EXPECT_EQ(s.currentscreen, skip ? "combat" : "intro");
        EXPECT_EQ(s.accepteditorwarning, skip);
        const auto p = editorTestPlayer();
        ASSERT_EQ(p != nullptr, skip);
        if (p) {
            EXPECT_EQ(p->name, "Warrior");
        }
        EXPECT_EQ(Game::get_monster(), nullptr);
        // The lists are indexed by level, 0 to 5, so the size has to hold before any of them is
        // read.
        ASSERT_EQ(s.levelenemies.size(), 6u);
        EXPECT_FALSE(s.levelenemies[0].empty());
        EXPECT_TRUE(std::is_sorted(s.levelenemies[0].begin(), s.levelenemies[0].end()));
    }
}

TEST_F(EditormodeTest, LaterEntriesKeepTheSandbox) {
    Editormode::init();
    auto& s = Editormode::state();
    s.currentscreen = "enemyselect";
    s.enemylevel = 3;
    s.supermode = true;
    // The enemy is taken from the list for the level set above, so the page, level and fighter
    // agree with each other.
    Editormode::chooseenemy(s.levelenemies[3].front());
    const auto enemy = Game::get_monster();
    // A later entry goes through reset(), not init(): it must leave the page, the level, the
    // switch and the very same enemy object in place.
    Editormode::reset();
    EXPECT_EQ(s.currentscreen, "enemyselect");
    EXPECT_EQ(s.enemylevel, 3);
    EXPECT_TRUE(s.supermode);
    EXPECT_EQ(Game::get_monster(), enemy);
}

TEST_F(EditormodeTest, ARandomEnemyComesFromTheListAndAnEmptyListGivesNone) {
    Editormode::init();
    ASSERT_TRUE(Editormode::randomenemy());
    const auto m = Game::monster();
    ASSERT_TRUE(m);
    const auto& enemies = Gamedata::state().fighterlist_enemies;
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), m->name), enemies.end());
    // The first enemy is removed so that the null check below shows that the failed call set none.
    Game::set_monster(nullptr);
    Gamedata::state().fighterlist_enemies.clear();
    EXPECT_FALSE(Editormode::randomenemy());
    EXPECT_EQ(Game::get_monster(), nullptr);
}

TEST_F(EditormodeTest, ANewCharacterStartsAfreshAndAMissingOneChangesNothing) {
    Editormode::init();
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    const auto fresh = editorTestPlayer();
    const int dice = fresh->dice, hp = fresh->hp;
    // Spoils the current Warrior on purpose. Choosing the Warrior again must build a new fighter
    // from the template, with neither the extra dice nor the hp of 1.
    fresh->dice = dice + 4;
    fresh->hp = 1;
    ASSERT_TRUE(Editormode::choosecharacter("Thief"));
    EXPECT_EQ(editorTestPlayer()->name, "Thief");
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    EXPECT_EQ(editorTestPlayer()->dice, dice);
    EXPECT_EQ(editorTestPlayer()->hp, hp);
    EXPECT_EQ(Game::state().currentfloor, 0);
    // The failed choice is judged by identity: the same player object must still be there, not an
    // equal new one, and the failure has to be logged.
    const auto kept = Game::get_player();
    EXPECT_FALSE(Editormode::choosecharacter("Nobody"));
    EXPECT_EQ(Game::get_player(), kept);
    EXPECT_FALSE(logged.empty());
}

TEST_F(EditormodeTest, TypedNumbersAreClampedAndOtherTextIgnored) {
    struct Case {
        const char* text;
        int minimum, maximum;
        std::optional<int> written;
    };
    // A limit of -1 means there is none on that side, which is why "-3" passes with a minimum of
    // -1. With neither limit nothing is written, even for a plain "7". Text that is not a whole
    // number, such as "5x" or "2.5", gives nothing rather than its leading digits.
    const Case cases[] = {{"12", 1, -1, 12},           {"0", 1, -1, 1},
                          {"30", 9, 21, 21},           {"3", 9, 21, 9},
                          {"-3", -1, 10, -3},          {"11", -1, 10, 10},
                          {"7", -1, -1, std::nullopt}, {"abc", 1, -1, std::nullopt},
                          {"5x", 1, -1, std::nullopt}, {"", 1, -1, std::nullopt},
                          {"2.5", 1, -1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(Editormode::nudgetyped(c.text, c.minimum, c.maximum), c.written) << c.text;
}

TEST_F(EditormodeTest, TheCatalogueLeavesOutVariantsMechanismCardsAndSpecials) {
    using elements::ItemCategory;
    // '!' sorts before letters and digits, so this name goes from last in the table to first in
    // the sorted list.
    editorTestTemplate("!Special Blade", ItemCategory::WEAPON, true);
    editorTestTemplate("Club_upgraded", ItemCategory::WEAPON, false);
    editorTestTemplate("My Skillcard Thing", ItemCategory::ITEM, false);
    // The arguments are the category, whether to sort and whether to include specials. The last
    // two are off by default, which the calls further down rely on.
    const auto all = EquipmentCatalogue::getequipmentbycategory(std::nullopt, true, true);
    ASSERT_GT(all.size(), 20u);
    EXPECT_EQ(all.front(), "!Special Blade") << "specials when asked, sorted";
    for (const auto& name : all)
        for (const char* hidden : {"_upgraded", "_weakened", "Skillcard", "Witch Deck"})
            EXPECT_EQ(name.find(hidden), std::string::npos) << name;
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_TRUE(editorTestInOrder(all[i - 1], all[i])) << all[i - 1] << " / " << all[i];
    const auto weapons = EquipmentCatalogue::getequipmentbycategory(ItemCategory::WEAPON, true);
    ASSERT_FALSE(weapons.empty());
    for (const auto& name : weapons) {
        const auto t = Gamedata::getequipmenttemplate(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->category, ItemCategory::WEAPON) << name;
        EXPECT_FALSE(t->special) << name;
    }
    const auto unsorted = EquipmentCatalogue::getequipmentbycategory(std::nullopt);
    const auto& templates = Gamedata::state().equipmenttemplates;
    // The position moves forward only, so a name that comes earlier in the tables than the one
    // before it runs the search to the end and fails. A match does not step on, so a name repeated
    // in a row still passes.
    std::size_t at = 0;
    for (const auto& name : unsorted) {
        while (at < templates.size() && templates[at]->name != name) ++at;
        EXPECT_LT(at, templates.size()) << name << " out of the tables' order";
    }
}

TEST_F(EditormodeTest, TheCatalogueScrollsOnlyWhenLongerThanItsRows) {
    // The list has 23 rows: 23 entries leave nothing to scroll, 30 leave 30 - 23 = 7.
    const std::pair<int, double> cases[] = {{23, 0}, {30, 7}};
    for (const auto& [entries, bottom] : cases) {
        std::vector<std::string> names;
        for (int i = 0; i < entries; ++i) names.push_back("Entry " + std::to_string(i));
        itempage(names);
        // Ten notches are more than enough to reach the end, so this also shows that the position
        // stops there and, on the way back, at 0.
        for (int i = 0; i < 10; ++i) editorframe(-1);
        EXPECT_DOUBLE_EQ(Editormode::state().equipmentlistscrollbar, bottom) << entries;
        for (int i = 0; i < 10; ++i) editorframe(1);
        EXPECT_DOUBLE_EQ(Editormode::state().equipmentlistscrollbar, 0) << entries;
    }
}

TEST_F(EditormodeTest, TheArrowKeysWalkTheCatalogueRound) {
    const auto weapons =
        EquipmentCatalogue::getequipmentbycategory(elements::ItemCategory::WEAPON, true);
    ASSERT_GE(weapons.size(), 3u);
    itempage(weapons);
    auto& s = Editormode::state();
    // 38 is the up arrow and 40 the down arrow. Up from the first entry wraps to the last, and
    // down from the last to the first.
    const std::tuple<std::size_t, int, std::size_t> moves[] = {
        {0, 38, weapons.size() - 1}, {weapons.size() - 1, 40, 0}, {1, 40, 2}};
    for (const auto& [from, code, to] : moves) {
        // Sets the starting entry; the false says that it is a piece of equipment and not a spell.
        Editormode::chooseentry(weapons[from], false);
        keyevent(code, true);
        editorframe();
        // Without the release the key would still be down when the next move begins.
        keyevent(code, false);
        EXPECT_EQ(s.selectedequipment, weapons[to]) << from << " key " << code;
        ASSERT_TRUE(s.selectedequip);
        EXPECT_EQ(s.selectedequip->name, weapons[to]);
    }
}

TEST_F(EditormodeTest, AChosenEntryShowsOneCardBesideTheList) {
    const auto weapons =
        EquipmentCatalogue::getequipmentbycategory(elements::ItemCategory::WEAPON, true);
    ASSERT_GE(weapons.size(), 2u);
    auto& s = Editormode::state();
    Editormode::chooseentry(weapons[0], false);
    ASSERT_TRUE(s.selectedequip);
    const auto first = s.selectedequip;
    // x and y are the card's top left corner. Its centre lies at (2400, 1110), and half sizes are
    // rounded down, so a width of 101 counts as 50.
    EXPECT_DOUBLE_EQ(first->x + std::floor(first->width / 2.0), 1920 + 480);
    EXPECT_DOUBLE_EQ(first->y + std::floor(first->height / 2.0), 1110);
    Editormode::chooseentry(weapons[0], false);
    EXPECT_EQ(s.selectedequip, first) << "the same entry makes no new card";
    // The tick applies to cards made after it, so choosing another entry gives an upgraded one.
    s.selectedupgraded = true;
    Editormode::chooseentry(weapons[1], false);
    ASSERT_TRUE(s.selectedequip);
    EXPECT_NE(s.selectedequip, first);
    EXPECT_TRUE(s.selectedequip->upgraded);
    Editormode::clearselection();
    EXPECT_EQ(s.selectedequip, nullptr);
    EXPECT_TRUE(s.selectedequipment.empty());
}

TEST_F(EditormodeTest, TheSpellPageSortsACopyOfTheSpellList) {
    auto& spells = Gamedata::state().spelllist;
    ASSERT_GE(spells.size(), 2u);
    auto reversed = spells.vector();
    // Sorting through reverse iterators leaves the list in descending order. With an ascending
    // list the test could not tell a sorted copy from a sort of the game's own list.
    std::sort(reversed.rbegin(), reversed.rend());
    spells = reversed;
    const auto before = spells;
    Editormode::screeninit();
    auto& s = Editormode::state();
    s.currentscreen = "learnspell";
    s.equipmentselectionstate = "Spells";
    // The page fills its sorted list while drawing, so it can be read after one frame.
    editorframe();
    ASSERT_TRUE(s.equip_spells1);
    EXPECT_EQ(spells, before) << "the game's list keeps its order";
    EXPECT_EQ(s.equip_spells1->size(), before.size());
    const auto& sorted = *s.equip_spells1;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_TRUE(editorTestInOrder(sorted[i - 1], sorted[i])) << sorted[i];
    Editormode::chooseentry(s.equip_spells1->front(), true);
    EXPECT_TRUE(s.selectedspell) << "a spell entry makes its spell too";
}

TEST_F(EditormodeTest, ThePlayerPageListsTheCardsAndGivesItemsFromTheCatalogue) {
    Editormode::screeninit();
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    auto& s = Editormode::state();
    s.currentscreen = "playerselect";
    // A stale choice is planted here to show that opening the item page clears it.
    s.selectedequipment = "left over";
    editorframe();
    const auto printed = [](const std::string& id) {
        const auto& p = Art::gettextfield(id);
        // An entry that was not drawn has no text field and reads as empty, so the comparison
        // fails instead of following a null pointer.
        return p.textfield ? p.textfield->get_text() : std::string();
    };
    EXPECT_EQ(printed("editorcurrentplayer"), "Current player: Warrior");
    EXPECT_EQ(printed("editorinventory"), "Inventory:");
    const auto& equipment = editorTestPlayer()->equipment;
    // The first card is read below, so an empty inventory has to stop the test here.
    ASSERT_FALSE(equipment.empty());
    EXPECT_EQ(printed("editorinventory0"),
              "  - " + equipment[0]->name + equipment[0]->namemodifier);
    EXPECT_EQ(printed("editoractions"), "Actions:");
    // Aims 20 inside the button's corner at (2040, 876) and halves the result for the window:
    // (1030, 448).
    pointer((2040 + 20) / 2.0, (876 + 20) / 2.0);
    button(2);
    editorframe();
    button(0);
    EXPECT_EQ(s.currentscreen, "giveitem") << "\"Give Item\" under the pointer";
    EXPECT_EQ(s.currentscreenmode, "player");
    EXPECT_EQ(s.equipmentselectionstate, "All");
    EXPECT_TRUE(s.selectedequipment.empty()) << "the page starts with nothing chosen";
}

// A page switch ends the frame: the set-up page's later widgets ("Mods", the enemy's side)
// are not drawn again over the new page.
TEST_F(EditormodeTest, LeavingTheSetUpPageLeavesNoneOfItsButtonsBehind) {
    Editormode::screeninit();
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    auto& s = Editormode::state();
    s.currentscreen = "combat";
    editorframe();
    // A drawn button has its image, so this shows that the button was there before the page
    // switch; without it the later checks would pass for nothing.
    ASSERT_TRUE(s.button[4]->buttonimage) << "\"Mods\" on the set-up page";
    const double bw = ExtendedGui::state().buttonwidth;
    // The button is centred 540 left of the middle. Half its width back and 20 forward is a point
    // just inside its left edge.
    editorclick(StageSize::current().widthmid - 540 - bw / 2 + 20,
                StageSize::current().heightmid + 170);
    EXPECT_EQ(s.currentscreen, "playerselect");
    // The click's frame switches the page; this one draws the new page, after which no image of
    // the old page's buttons may remain.
    editorframe();
    EXPECT_FALSE(s.button[4]->buttonimage) << "\"Mods\" left on the player page";
    EXPECT_FALSE(s.button[2]->buttonimage) << "the enemy's \"Change\" left on the player page";
}

// "Upgraded?" remakes the shown card upgraded; "Select" hands the pick-up screen that name
// with "+" and sends the editor back to the player page.
TEST_F(EditormodeTest, SelectGivesTheShownCardUpgradedWhenTicked) {
    const auto weapons =
        EquipmentCatalogue::getequipmentbycategory(elements::ItemCategory::WEAPON, true);
    ASSERT_FALSE(weapons.empty());
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    itempage(weapons);
    auto& s = Editormode::state();
    Editormode::chooseentry(weapons[0], false);
    ASSERT_TRUE(s.selectedequip);
    EXPECT_FALSE(s.selectedequip->upgraded);
    const double w = StageSize::current().width;
    editorclick(w - 540 + 10, 480 + 20);
    EXPECT_TRUE(s.selectedupgraded);
    ASSERT_TRUE(s.selectedequip);
    EXPECT_TRUE(s.selectedequip->upgraded) << "the card made again, upgraded";
    // The button is centred in the space right of a 960 wide list. With a width of 3840 that is
    // 1440 + 960 = 2400, and half a button less gives its left edge.
    const double select = std::floor((w - 960) / 2) + 960 - ExtendedGui::state().halfbuttonwidth;
    for (int i = 0; i < 30; ++i) editorframe(); // past the buttons' guard against quick clicks
    editorclick(select + 20, 1800 + 20);
    EXPECT_EQ(s.currentscreen, "playerselect");
    const auto& pickup = states::PickupEquipment::state();
    // The upgrade travels in the name itself, as a "+" at the end, so the pick-up screen needs no
    // separate flag.
    EXPECT_EQ(pickup.itemname, weapons[0] + "+");
    EXPECT_EQ(pickup.returnscene, "editor");
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::PickupEquipment::reflection());
}

} // namespace
