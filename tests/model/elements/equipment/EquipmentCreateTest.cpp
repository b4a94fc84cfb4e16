/*
 * Builds equipment cards from templates and checks what comes out: names and their markers, slots,
 * countdowns, sizes, layout and errors. Most tests register a template under a name of their own,
 * make a card from it, and compare its fields with a worked row. The later ones go on to change a
 * finished card by weakening, restoring, copying or resetting it. Templates and rules must be set
 * before the card is made, since the tests read their effect straight from the new card.
 */
#include "support/game/CardFixture.h"

#include "dyn/Error.h"
#include "dyn/Reflect.h"

namespace {

using elements::DiceSlotType;
using elements::DiceSlotTypes;
using elements::Equipment;
using K = DiceSlotType;

// Joins slot kinds with commas, so that a failed comparison prints readable kinds: two MAX3 slots
// give "MAX3,MAX3", and no slots give an empty string.
std::string names(const std::vector<K>& slots) {
    std::string out;
    for (K k : slots) {
        if (!out.empty()) out += ',';
        out += DiceSlotTypes::name(k);
    }
    return out;
}

class EquipmentCreate : public CardFixture {};

TEST_F(EquipmentCreate, NameMarkers) {
    // The card keeps "@2" in both name and rawname, so the template is registered under the full
    // text; displayname alone drops it.
    addtemplate("Rusty Sword@2", {K::MAX2});
    struct Row {
        const char* given;
        const char* name;
        const char* rawname;
        const char* displayname;
        const char* modifier;
        bool upgraded;
    };
    // Two kinds of marker behave differently. A suffix such as "_weakened" stays in name and
    // merely sets the modifier, leaving the weakened and upgraded flags false. A trailing "+" is
    // cut off, along with a space before it, and sets upgraded. "Wheel of Fortune+" is the odd
    // row: it is upgraded yet has an empty modifier.
    const Row rows[] = {
        {"Broadsword_upgraded", "Broadsword_upgraded", "Broadsword", "Broadsword", "+", false},
        {"Broadsword_weakened", "Broadsword_weakened", "Broadsword", "Broadsword", "-", false},
        {"Broadsword_downgraded", "Broadsword_downgraded", "Broadsword", "Broadsword", "-", false},
        {"Rusty Sword@2", "Rusty Sword@2", "Rusty Sword@2", "Rusty Sword", "", false},
        {"Rusty Sword +", "Rusty Sword", "Rusty Sword", "Rusty Sword", "+", true},
        {"Wheel of Fortune+", "Wheel of Fortune", "Wheel of Fortune", "Wheel of Fortune", "", true},
        {"Fireball?", "Fireball?", "Fireball?", "Fireball?", "", false},
    };
    for (const Row& r : rows) {
        auto c = Equipment::make(r.given);
        EXPECT_EQ(c->name, r.name) << r.given;
        EXPECT_EQ(c->rawname, r.rawname) << r.given;
        EXPECT_EQ(c->displayname, r.displayname) << r.given;
        EXPECT_EQ(c->namemodifier, r.modifier) << r.given;
        EXPECT_EQ(c->upgraded, r.upgraded) << r.given;
        EXPECT_FALSE(c->weakened) << r.given;
    }
}

TEST_F(EquipmentCreate, TheAlternateTemplateShowsItsMarkedName) {
    // With "fire" in this list, the plain name "Fireball" yields the card whose name ends in a
    // question mark.
    Rules::state().alternatestatus = {"fire"};
    auto c = Equipment::make("Fireball");
    EXPECT_EQ(c->name, "Fireball?");
    EXPECT_EQ(c->displayname, "Fireball?");
}

TEST_F(EquipmentCreate, TheWeakenMarkerWeakensTheCard) {
    auto c = Equipment::make("Broadsword -");
    EXPECT_TRUE(c->weakened);
    EXPECT_EQ(c->name, "Broadsword");
    EXPECT_EQ(c->namemodifier, "-");
    // The slots are compared with the downgraded template and not with a literal list, so a change
    // to that template's slots in the data does not break the test.
    EXPECT_EQ(names(c->slots),
              names(Gamedata::getequipmenttemplate("Broadsword_downgraded")->slots));
}

TEST_F(EquipmentCreate, TemplateFieldsSizesAndCountdowns) {
    auto c = Equipment::make("Particle Cannon");
    // A new card starts with all three countdown fields equal; later ticks lower the remaining
    // one, and a reset needs the maximum to go back to.
    EXPECT_EQ(c->countdown, 12);
    EXPECT_EQ(c->remainingcountdown, 12);
    EXPECT_EQ(c->maxcountdown, 12);
    EXPECT_EQ(c->needstotal, 0);
    EXPECT_EQ(c->size, 2);
    EXPECT_EQ(c->width, 792);
    EXPECT_EQ(c->height, 900);
    EXPECT_EQ(c->assigneddice.size(), 1u);
    // addtemplate returns the template, so a field can be altered before the card is made. An
    // empty gadget falls back to "Broken Gadget".
    addtemplate("Nothing", {K::NORMAL})->gadget = "";
    EXPECT_EQ(Equipment::make("Nothing")->gadget, "Broken Gadget");
    EXPECT_EQ(Equipment::make("Lockpick")->locked, 2);
    EXPECT_TRUE(Equipment::make("Cauldron")->needsdoubles);
    // This rule acts while a card is being made, so it is set after the cards above, which must
    // not be affected by it.
    Rules::state().bigequipmentmode = true;
    auto big = Equipment::make("Rusty Sword");
    EXPECT_EQ(big->size, 2);
    EXPECT_EQ(big->height, 900);
    // An empty name is no missing template: it gives a card without slots and does not throw.
    auto blank = Equipment::make("");
    EXPECT_TRUE(blank->slots.empty());
}

TEST_F(EquipmentCreate, AMissingTemplateIsAnErrorForCallersAndAReportInPlay) {
    try {
        Equipment::make("Nope+");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        // The message quotes the name twice, first with the marker cut off and then as it was
        // given, which shows that the lookup used "Nope".
        EXPECT_STREQ(e.what(), "Error: Trying to create equipment \"Nope\" (Nope+) from template, "
                               "but cannot find a matching template in equipment.csv.");
    }
    ::testing::internal::CaptureStdout();
    // makeorreport turns the same failure into a null result and a log entry, so its callers must
    // test for null. Creating the card through reflection throws, as make does.
    EXPECT_EQ(Equipment::makeorreport("Nope"), nullptr);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(logged("cannot find a matching template"));
    EXPECT_THROW(dyn::Reflect::create("elements.Equipment", {{dyn::Value("Nope")}}), dyn::Error);
}

TEST_F(EquipmentCreate, InTheFinaleAPartyMembersNameMakesTheirCard) {
    // The same name is tried before and after monstermode is set, which proves that the mode and
    // not the data lets it through.
    EXPECT_THROW(Equipment::make("Frog"), dyn::Error) << "a fighter is no card outside it";
    Rules::state().monstermode = true;
    const auto card = Equipment::make("Frog");
    EXPECT_EQ(card->name, "Frog");
    EXPECT_EQ(card->category, elements::ItemCategory::MONSTERCARD);
    EXPECT_EQ(card->size, 2);
    EXPECT_TRUE(card->slots.empty());
    EXPECT_EQ(Equipment::make("The Warrior")->category, elements::ItemCategory::MONSTERCARD)
        << "a playable character's party card has no fighter row either";
    // The mode does not take over every name: one with an equipment template still gives the
    // ordinary card.
    EXPECT_EQ(Equipment::make("Rusty Sword")->category, elements::ItemCategory::WEAPON);
}

struct UpgradeRow {
    const char* upgrade;
    std::vector<K> before;
    std::vector<K> after;
    // The expected conditionalslots, which does not simply follow from whether the slots changed:
    // one row sets it with the slots left as they were.
    bool conditional;
};

TEST_F(EquipmentCreate, UpgradeKindsRewriteSlots) {
    // Widening moves an open end by one, and a range that then covers all six faces becomes
    // NORMAL: MAX5 and MIN2 both end there. RANGE34 grows at both ends to RANGE25, while RANGE35
    // would become 2 to 6 and so is MIN2. Kinds that cannot be changed, such as LOCKED2 under
    // simplify, and an unknown upgrade kind leave the slots alone without an error.
    const UpgradeRow rows[] = {
        {"add1", {K::NORMAL}, {K::NORMAL, K::FREE1}, false},
        {"add6", {K::MAX3}, {K::MAX3, K::FREE6}, false},
        {"increaserange", {K::MAX1, K::REQUIRE1, K::MAX5}, {K::MAX2, K::MAX2, K::NORMAL}, false},
        {"increaserange", {K::MIN2, K::MIN5, K::RANGE23}, {K::NORMAL, K::MIN4, K::MAX4}, false},
        {"increaserange",
         {K::RANGE34, K::RANGE35, K::RANGE45},
         {K::RANGE25, K::MIN2, K::MIN3},
         false},
        {"increaserange", {K::REQUIRE3}, {K::REQUIRE3}, true},
        {"simplify", {K::EVEN, K::REQUIRE1, K::REQUIRE2}, {K::NORMAL, K::ODD, K::EVEN}, false},
        {"simplify", {K::MAX1, K::MIN3, K::MAX4}, {K::MAX2, K::MIN3, K::NORMAL}, false},
        {"simplify", {K::RANGE23}, {K::MAX4}, true},
        {"simplify", {K::RANGE25}, {K::NORMAL}, false},
        {"simplify", {K::LOCKED2}, {K::LOCKED2}, false},
        {"unknownkind", {K::NORMAL}, {K::NORMAL}, false},
    };
    int i = 0;
    for (const UpgradeRow& r : rows) {
        // Each row gets a template name of its own, "Up0", "Up1" and so on, so a card cannot be
        // built from an earlier row's slots.
        const std::string name = "Up" + std::to_string(i++);
        addtemplate(name, r.before, r.upgrade);
        auto c = Equipment::make(name + "+");
        EXPECT_EQ(names(c->slots), names(r.after)) << r.upgrade << " " << names(r.before);
        EXPECT_EQ(c->conditionalslots, r.conditional) << r.upgrade << " " << names(r.before);
        // The upgrade kind is cleared once it has been applied, so the finished card no longer
        // carries an upgrade waiting to be used.
        EXPECT_EQ(c->upgradetype, "");
        EXPECT_EQ(c->namemodifier, "+");
        // The list of dice must grow with the slots: add1 turns one slot into two, and slot
        // numbers index both lists.
        EXPECT_EQ(c->assigneddice.size(), c->slots.size());
    }
}

TEST_F(EquipmentCreate, UpgradeKindsChangeCountdownsUsesAndSize) {
    // Each kind scales a countdown of 5 and rounds down: a half is 2.5 and gives 2, two thirds are
    // 3.33 and give 3, three quarters are 3.75 and give 3.
    const std::pair<const char*, int> countdowns[] = {{"halfcountdown", 2},
                                                      {"quartercountdown", 1},
                                                      {"thirdcountdown", 1},
                                                      {"twothirdcountdown", 3},
                                                      {"threequartercountdown", 3}};
    for (auto [kind, want] : countdowns) {
        addtemplate(std::string("Count ") + kind, {K::COUNTDOWN}, kind, "", 5);
        auto c = Equipment::make(std::string("Count ") + kind + "+");
        EXPECT_EQ(c->countdown, want) << kind;
        EXPECT_EQ(c->remainingcountdown, want) << kind;
        EXPECT_EQ(c->maxcountdown, want) << kind;
    }
    auto reuse = Equipment::make("Combat Roll+");
    // Here -1 goes with a final line that names no number of uses, unlike the counted reuse of
    // other cards.
    EXPECT_EQ(reuse->reuseable, -1);
    EXPECT_EQ(reuse->overwritefinalline, "[gray](Reuseable)");
    addtemplate("Once", {K::NORMAL}, "everyturn")->onceperbattle = true;
    // The template is marked once per battle before the card is made, so the false read here comes
    // from the upgrade.
    EXPECT_FALSE(Equipment::make("Once+")->onceperbattle);
    auto fist = Equipment::make("Clockwork Fist+");
    EXPECT_EQ(fist->size, 1);
    auto deck = std::make_shared<Equipment>();
    // The upgrade can also be asked for by argument, with a name that has no "+" in it.
    deck->create("Clockwork Fist", true, false, true);
    EXPECT_EQ(deck->name, "Clockwork Fist");
    EXPECT_TRUE(deck->upgraded);
    // A size of 0 leaves nothing to take away, so the upgrade throws instead of giving a negative
    // size.
    addtemplate("Tiny", {}, "reducesize")->size = 0;
    EXPECT_THROW(Equipment::make("Tiny+"), dyn::Error);
}

TEST_F(EquipmentCreate, ChangeUpgradesRebuildFromTheUpgradedTemplate) {
    auto c = Equipment::make("Tower Shield+");
    EXPECT_EQ(c->name, "Tower Shield");
    EXPECT_EQ(c->namemodifier, "+");
    EXPECT_TRUE(c->upgraded);
    // The slot list is the proof that the upgrade was carried out; the name itself stays free of
    // the marker, which is held in namemodifier.
    EXPECT_EQ(names(c->slots), "FREE6");
    EXPECT_EQ(c->upgradetype, "");
}

struct WeakenRow {
    const char* weaken;
    std::vector<K> before;
    std::vector<K> after;
    bool conditional;
};

TEST_F(EquipmentCreate, WeakenKindsRewriteSlots) {
    // Narrowing that leaves one face gives a REQUIRE kind: MAX2 becomes REQUIRE1, and MIN5 becomes
    // REQUIRE6. EVEN has no end to move, so decreaserange leaves it. A REQUIRE result does not by
    // itself set conditionalslots: complicate turns RANGE23 into REQUIRE2 with the flag false, but
    // sets it for EVEN and ODD. doublerequirements repeats the slot, so the card takes one die
    // more.
    const WeakenRow rows[] = {
        {"decreaserange", {K::NORMAL, K::MAX2}, {K::MAX5, K::REQUIRE1}, true},
        {"decreaserange", {K::MAX5, K::MIN2, K::MIN5}, {K::MAX4, K::MIN3, K::REQUIRE6}, true},
        {"decreaserange", {K::MAX3, K::EVEN}, {K::MAX2, K::EVEN}, false},
        {"complicate", {K::NORMAL, K::MAX2, K::MIN2}, {K::MAX3, K::MAX1, K::MIN4}, false},
        {"complicate", {K::EVEN, K::ODD}, {K::REQUIRE6, K::REQUIRE5}, true},
        {"complicate",
         {K::RANGE23, K::RANGE25, K::RANGE45},
         {K::REQUIRE2, K::RANGE34, K::REQUIRE4},
         false},
        {"doublerequirements", {K::MIN3}, {K::MIN3, K::MIN3}, false},
    };
    int i = 0;
    for (const WeakenRow& r : rows) {
        const std::string name = "Weak" + std::to_string(i++);
        addtemplate(name, r.before, "", r.weaken);
        auto c = Equipment::make(name + "-");
        EXPECT_EQ(names(c->slots), names(r.after)) << r.weaken << " " << names(r.before);
        EXPECT_EQ(c->conditionalslots, r.conditional) << r.weaken << " " << names(r.before);
        EXPECT_TRUE(c->weakened);
        EXPECT_EQ(c->namemodifier, "-");
        // As with upgrades, the kind is cleared after use, so the same weakening is not still
        // pending on the card.
        EXPECT_EQ(c->weakentype, "");
        EXPECT_EQ(c->assigneddice.size(), c->slots.size());
    }
}

TEST_F(EquipmentCreate, WeakenKindsChangeTotalsScriptsAndUses) {
    addtemplate("Total", {K::NORMAL, K::NORMAL}, "", "changetotal10", 8);
    // The new total is carried in the kind's own text: changetotal10 gives 10.
    EXPECT_EQ(Equipment::make("Total-")->needstotal, 10);
    addtemplate("Dud", {K::NORMAL}, "", "noeffect");
    auto dud = Equipment::make("Dud-");
    // Both the script and the text are replaced, so the card says what it now does.
    EXPECT_EQ(dud->script, "");
    EXPECT_EQ(dud->fulldescription, "No effect");
    auto t = addtemplate("Twice", {K::NORMAL}, "", "removereusable");
    t->reuseable = 2;
    // The bar separates lines of the description. Losing reuse has to cut the last line too, or
    // the card would still promise it.
    t->fulldescription = "Hit.|[gray](Reuseable)";
    auto twice = Equipment::make("Twice-");
    EXPECT_EQ(twice->reuseable, 0);
    EXPECT_EQ(twice->usesleft, 0);
    EXPECT_EQ(twice->fulldescription, "Hit.");
    // An unknown weaken kind throws, whereas an unknown upgrade kind is ignored.
    addtemplate("Odd", {K::NORMAL}, "", "sharpen");
    try {
        Equipment::make("Odd-");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Error: Downgrade type is \"sharpen\", but I don't know what to do with that");
    }
}

TEST_F(EquipmentCreate, BurningSpareDiceLeavesOrdinarySlotsAlone) {
    addtemplate("Spares", {K::SPARE2, K::NORMAL}, "", "burnsparedice");
    auto c = Equipment::make("Spares");
    auto spare = die(2), plain = die(4);
    // The dice are put straight into the list because assigndice refuses a SPARE slot.
    c->assigneddice = {spare, plain};
    // The result is false although the card is now weakened. In these tests downgrade returns true
    // when the card was rebuilt from a weakened variant, so a caller must read the weakened flag
    // to learn whether it was weakened.
    EXPECT_FALSE(c->downgrade());
    EXPECT_TRUE(spare->burn);
    EXPECT_FALSE(plain->burn);
    EXPECT_TRUE(c->weakened);
}

TEST_F(EquipmentCreate, AnUpgradedCardWithAWeakenedVariantBecomesItAndComesBack) {
    auto c = Equipment::make("Broadsword+");
    // Position and use count are set to unusual values, so that a rebuild which forgot to carry
    // them over would show.
    c->x = 300;
    c->timesused = 2;
    EXPECT_TRUE(c->downgrade());
    EXPECT_EQ(names(c->slots), "MAX3,MAX3");
    EXPECT_EQ(c->name, "Broadsword");
    EXPECT_EQ(c->namemodifier, "-");
    EXPECT_TRUE(c->weakened);
    // This remembers that the card was upgraded before it was weakened, and so what unweaken has
    // to bring back.
    EXPECT_TRUE(c->originallyupgraded);
    EXPECT_EQ(c->x, 300);
    EXPECT_EQ(c->timesused, 2);
    c->unweaken();
    EXPECT_FALSE(c->weakened);
    EXPECT_TRUE(c->upgraded);
    EXPECT_EQ(c->namemodifier, "+");
    EXPECT_EQ(c->x, 300);
    auto plain = Equipment::make("Rusty Sword");
    // Restoring a card that was never weakened changes nothing.
    plain->unweaken();
    EXPECT_EQ(plain->namemodifier, "");
    EXPECT_FALSE(plain->downgrade()); // no weaken kind: unchanged
    EXPECT_FALSE(plain->weakened);
}

TEST_F(EquipmentCreate, CountdownRescalingNeverReachesZero) {
    // Each row holds the remaining count, the old maximum, the new maximum and the result. 3 of 6
    // scaled to 4 is 2. 1 of 6 scaled to 3 is 0.5 and is held at 1, since a countdown at 0 would
    // already be finished. 5 of 4 is cut to the new maximum, 2. An old maximum of 0 cannot be
    // divided by and gives 1, and a new maximum of 0 gives 0. 11 of 12 scaled to 2 is 1.83 and
    // gives 2, so fractions are not cut off.
    const int rows[][4] = {{3, 6, 4, 2}, {1, 6, 3, 1}, {5, 4, 2, 2},  {0, 5, 5, 1},
                           {4, 0, 3, 1}, {4, 0, 0, 0}, {1, 12, 2, 1}, {11, 12, 2, 2}};
    for (const auto& r : rows)
        EXPECT_EQ(Equipment::clampremainingcountdown(r[0], r[1], r[2]), r[3])
            << r[0] << " of " << r[1] << " to " << r[2];
    addtemplate("Bomb", {K::COUNTDOWN}, "", "", 6);
    addtemplate("Bomb_weakened", {K::COUNTDOWN}, "", "", 4);
    // The maximum drops from 6 to 4 when the variant is taken: 3 left becomes 2, and 1 left would
    // be 0.67 but stays 1.
    for (auto [remaining, want] : {std::pair{3, 2}, {1, 1}}) {
        auto c = Equipment::make("Bomb+");
        c->remainingcountdown = remaining;
        ASSERT_TRUE(c->downgrade());
        EXPECT_EQ(c->maxcountdown, 4);
        EXPECT_EQ(c->remainingcountdown, want) << remaining;
    }
}

TEST_F(EquipmentCreate, MaxslotsCountsEveryDiceTakingKind) {
    auto c = std::make_shared<Equipment>();
    // One slot of every kind goes on a single card, so a new kind that takes dice changes the
    // total below.
    for (std::size_t i = 0; i < DiceSlotTypes::count; ++i) c->addslots(static_cast<K>(i));
    EXPECT_EQ(c->get_maxslots(), 33);
    // The total alone could hide one kind wrongly counted and another wrongly left out, so these
    // are checked singly.
    for (K k : {K::RANGE35, K::RANGE45, K::DOUBLES, K::LOCKED2, K::WITCH}) {
        auto one = std::make_shared<Equipment>();
        one->addslots(k);
        EXPECT_EQ(one->get_maxslots(), 1) << DiceSlotTypes::name(k);
    }
    auto spare = std::make_shared<Equipment>();
    spare->addslots(K::SPARE2);
    spare->assigneddice = {die(2)};
    EXPECT_EQ(spare->get_maxslots(), 0);
    // A spare slot adds nothing to the maximum, yet the die in it is counted: 0 less 1 gives -1.
    // Callers must not take the free count to be at least 0.
    EXPECT_EQ(spare->get_slotsfree(), -1);
    dyn::Value v = dyn::Value::instance(c);
    EXPECT_EQ(dyn::Reflect::get(v, "maxslots", dyn::Access::Property).toInt(), 33);
    // The maximum is worked out from the slots, so scripts can read it through reflection but
    // setting it throws.
    EXPECT_THROW(dyn::Reflect::set(v, "maxslots", dyn::Value(1)), dyn::Error);
}

TEST_F(EquipmentCreate, SlotsAreLaidOutBySizeCountAndRequirements) {
    addtemplate("One", {K::NORMAL});
    auto one = Equipment::make("One");
    ASSERT_EQ(one->slotpositions.size(), 1u);
    EXPECT_EQ(one->slotpositions[0]->x, 264);
    EXPECT_EQ(one->slotpositions[0]->y, 135);
    auto t = addtemplate("Three lines", {K::NORMAL, K::NORMAL}, "", "", 7);
    t->fulldescription = "a|b|c";
    // This card's slots sit at 63 and not at 135, which is 72 higher up.
    EXPECT_EQ(Equipment::make("Three lines")->slotpositions[1]->y, 63);
    addtemplate("Pair", {K::DOUBLES, K::DOUBLES});
    auto pair = Equipment::make("Pair");
    EXPECT_EQ(pair->slotpositions[1]->x - pair->slotpositions[0]->x, 264);
    auto big = addtemplate("Big", {K::NORMAL, K::REQUIRE2, K::NORMAL});
    // The size is raised before the card is made, since both the slot limit and the layout depend
    // on it.
    big->size = 2;
    EXPECT_EQ(Equipment::make("Big")->descriptiontextoffset, 30);
    addtemplate("Crowded", {K::NORMAL, K::NORMAL, K::NORMAL, K::NORMAL});
    try {
        Equipment::make("Crowded");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        // The limit is checked as the card is made, so a bad template fails here and not when it
        // is drawn.
        EXPECT_STREQ(e.what(), "Error: A size 1 equipment card cannot have more than 3 slots. "
                               "(\"Crowded\" has 4.)");
    }
}

TEST_F(EquipmentCreate, ChangingSlotsSkipsWhatItDoesNotOffer) {
    auto c = Equipment::make("Rusty Sword");
    ::testing::internal::CaptureStdout();
    // A kind that is not supported is logged and left out while the rest are applied, so the card
    // can end with fewer slots than were asked for.
    c->changeslots({"MAX3", "COUNTDOWN"});
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(names(c->slots), "MAX3");
    EXPECT_TRUE(
        logged("Error: Cannot change slots on Rusty Sword to COUNTDOWN, not supported yet."));
}

TEST_F(EquipmentCreate, CopiesKeepTheNameMarksButNotTheWeakenedState) {
    auto c = Equipment::make("Broadsword+");
    c->downgrade();
    // The size is changed after the card is made, so the copy has to take it from the card and not
    // from the template.
    c->resize(2);
    auto copy = c->copy();
    EXPECT_EQ(copy->name, c->name);
    EXPECT_EQ(copy->namemodifier, "-");
    EXPECT_TRUE(copy->originallyupgraded);
    // The copy keeps the "-" mark and the memory of the upgrade but starts with the flag off, so
    // the mark on a card does not prove that its weakened flag is set.
    EXPECT_FALSE(copy->weakened);
    EXPECT_EQ(copy->size, 2);
    EXPECT_NE(copy->initialpos, nullptr);
}

TEST_F(EquipmentCreate, ScriptVariablesColoursAndResets) {
    auto c = Equipment::make("Rusty Sword");
    // The variables are dropped first to show that setvar works without any; a name that was never
    // set reads as 0.
    c->gamevar.reset();
    c->setvar("hits", 2);
    EXPECT_EQ(c->getvar("hits"), 2);
    EXPECT_EQ(c->getvar("misses"), 0);
    c->resetvar("hits");
    EXPECT_EQ(c->getvar("hits"), 0);
    c->changecolour("pink");
    EXPECT_EQ(c->equipmentcol, 11);
    // An unknown colour keeps the one before it and does not fall back to a default.
    c->changecolour("mauve");
    EXPECT_EQ(c->equipmentcol, 11);
    auto countdown = Equipment::make("Particle Cannon");
    countdown->remainingcountdown = 1;
    countdown->usedthisbattle = true;
    // The countdown refills from its maximum, 12, not from the 1 that was left.
    countdown->resetaftercombat();
    EXPECT_EQ(countdown->remainingcountdown, 12);
    EXPECT_FALSE(countdown->usedthisbattle);
    auto twice = Equipment::make("Dagger");
    twice->usesleft = 3;
    twice->updatereuseabledescription();
    EXPECT_EQ(twice->overwritefinalline, "[gray](3 uses this turn)");
    // One use has a wording of its own, without a number or a plural.
    twice->usesleft = 1;
    twice->updatereuseabledescription();
    EXPECT_EQ(twice->overwritefinalline, "[gray](One use this turn)");
}

} // namespace
