/*
 * Builds reward cards from a type, a level and an argument string, then checks what they hold and
 * what giving them does. Neither the constructor nor give() is passed a player, so effects are
 * read back from the fixture's player and from global state such as the spellbook. The last tests
 * put cards into the shared level-up list or pieces into the inventory grids, apply a rule change
 * and look at what came out.
 */
#include "dyn/Registry.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/RewardsFixture.h"

namespace {

using elements::LevelUpReward;

class RewardTest : public RewardsFixture {
protected:
    // Spellbook slots are global state, so they are reset here; otherwise the slots set by one
    // test would still be there in the next.
    void TearDown() override {
        elements::Spellbook::reset();
        RewardsFixture::TearDown();
    }
    // Keeps pack order, so comparing the result checks the order of the pieces as well as their
    // names.
    static std::vector<std::string> packnames(const LevelUpReward& r) {
        std::vector<std::string> out;
        for (const auto& e : r.boosterpack) out.push_back(e->name);
        return out;
    }
};

TEST_F(RewardTest, TheCommonPartsOfEveryType) {
    struct Case {
        const char* type;
        const char* argument;
        const char* lower;
        const char* name;
        const char* originalname;
    };
    // The stored type is lowercased, while name only gets its first letter raised, so GOLD stays
    // GOLD and nonsense becomes Nonsense. originalname keeps the spelling passed in and gains a
    // colon and the argument only when there is one: Dice has no colon, GOLD with 10 becomes
    // GOLD:10. An unknown type still builds a card.
    for (Case k : {Case{"Dice", "", "dice", "Dice", "Dice"},
                   Case{"equipment", "Dagger", "equipment", "Equipment", "equipment:Dagger"},
                   Case{"GOLD", "10", "gold", "GOLD", "GOLD:10"},
                   Case{"hardmode_initialequipment", "Dagger", "hardmode_initialequipment",
                        "Hardmode_initialequipment", "hardmode_initialequipment:Dagger"},
                   Case{"nonsense", "x", "nonsense", "Nonsense", "nonsense:x"}}) {
        SCOPED_TRACE(k.type);
        const LevelUpReward r(k.type, 2, k.argument);
        EXPECT_EQ(r.type, k.lower);
        EXPECT_EQ(r.name, k.name);
        EXPECT_EQ(r.originalname, k.originalname);
        // Five text lines and five pictures exist as soon as a card is built, even for a type
        // nobody knows.
        EXPECT_EQ(r.textfield.size(), 5u);
        EXPECT_EQ(r.drawimage.size(), 5u);
        EXPECT_FALSE(r.musttake);
    }
    // An empty argument still keeps its place between the commas. The fourth constructor argument
    // sets musttake, and leaving it out means false.
    EXPECT_EQ(LevelUpReward("Dice", 2, "", true).toString(), "[dice, , at level 2, MUST TAKE ]");
    EXPECT_EQ(LevelUpReward("gold", 1, "5").toString(), "[gold, 5, at level 1]");
}

TEST_F(RewardTest, EachTypeBuildsWhatItOffers) {
    const LevelUpReward card("equipment", 1, "Dagger");
    ASSERT_NE(card.equipment, nullptr);
    EXPECT_EQ(card.equipment->name, "Dagger");
    EXPECT_EQ(card.backingimage, nullptr);

    // The argument is split at commas and each name is trimmed, so uneven spacing still gives
    // three clean names in the order written.
    const LevelUpReward pack("boosterpack", 1, "Dagger,Gnaw , Claw");
    EXPECT_EQ(packnames(pack), (std::vector<std::string>{"Dagger", "Gnaw", "Claw"}));
    EXPECT_NE(pack.backingimage, nullptr);
    // A single initial piece also goes into boosterpack, not into equipment, so code that handles
    // these cards has to look in the list.
    const LevelUpReward initial("initialequipment", 1, " Dagger ");
    EXPECT_EQ(packnames(initial), (std::vector<std::string>{"Dagger"}));
    const LevelUpReward twice("doubleequipment", 1, "Dagger, Gnaw");
    EXPECT_EQ(packnames(twice), (std::vector<std::string>{"Dagger", "Gnaw"}));

    // A skill card fills two members: the skill itself and a piece of equipment that stands for
    // the gadget. The ypos of 10 is only the value at building; drawing the card moves it.
    const LevelUpReward gadget("skill", 1, "Magnet");
    ASSERT_NE(gadget.skill, nullptr);
    EXPECT_EQ(gadget.skill->ypos, 10);
    ASSERT_NE(gadget.equipment, nullptr);
    EXPECT_EQ(gadget.equipment->name, "Inventor Gadgets");
    EXPECT_EQ(gadget.equipment->height, 468);
    const LevelUpReward blind("blindskill", 1, "");
    ASSERT_NE(blind.skill, nullptr);
    EXPECT_EQ(blind.skill->name, "Something Else");
    EXPECT_EQ(blind.equipment->height, 468);
    EXPECT_NE(LevelUpReward("delete", 1, "").backingimage, nullptr);
    EXPECT_NE(LevelUpReward("initialchoicechallenge", 1, "").backingimage, nullptr);
    EXPECT_EQ(LevelUpReward("apple", 1, "").equipment, nullptr);

    // The player has to be switched before the cards are built, because the sizes are read
    // straight after construction. With Jester every pack piece has size 2, while the first piece
    // of a doubleequipment card has size 1.
    auto jester = hero("Jester");
    Game::set_player(jester);
    const LevelUpReward big("boosterpack", 1, "Dagger,Gnaw,Claw");
    for (const auto& e : big.boosterpack) EXPECT_EQ(e->size, 2);
    EXPECT_EQ(LevelUpReward("doubleequipment", 1, "Dagger,Gnaw").boosterpack[0]->size, 1);
}

TEST_F(RewardTest, GiveChangesThePlayerByType) {
    struct Case {
        const char* type;
        const char* argument;
        std::int32_t hp, maxhp;
        std::int32_t wanthp, wantmaxhp, gold, dice, rolltarget;
    };
    // An apple heals 10 but stops at maxhp: 45 of 50 gives 50, 38 gives 48. Health adds its
    // argument to both numbers and caps each at 999, so 995 and 998 plus 6 both end at 999. Gold
    // that is not a number adds nothing, cpu raises roll_target by its argument, and upgrade and
    // unknown types leave all five values alone.
    for (Case k :
         {Case{"apple", "", 45, 50, 50, 50, 0, 0, 0}, Case{"apple", "", 38, 50, 48, 50, 0, 0, 0},
          Case{"health", "6", 995, 998, 999, 999, 0, 0, 0},
          Case{"health", "6", 10, 20, 16, 26, 0, 0, 0},
          Case{"gold", "12", 10, 20, 10, 20, 12, 0, 0},
          Case{"gold", "lots", 10, 20, 10, 20, 0, 0, 0}, Case{"Dice", "", 10, 20, 10, 20, 0, 1, 0},
          Case{"cpu", "2", 10, 20, 10, 20, 0, 0, 2}, Case{"upgrade", "", 10, 20, 10, 20, 0, 0, 0},
          Case{"nonsense", "9", 10, 20, 10, 20, 0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << k.type << ":" << k.argument);
        player->hp = k.hp;
        player->maxhp = k.maxhp;
        player->gold = 0;
        // One player serves all the cases, and dice and roll_target are not set back between them,
        // so these two are compared with their value just before give().
        const std::int32_t dice = player->dice, target = player->roll_target;
        LevelUpReward(k.type, 1, k.argument).give();
        EXPECT_EQ(player->hp, k.wanthp);
        EXPECT_EQ(player->maxhp, k.wantmaxhp);
        EXPECT_EQ(player->gold, k.gold);
        EXPECT_EQ(player->dice, dice + k.dice);
        EXPECT_EQ(player->roll_target, target + k.rolltarget);
    }
}

TEST_F(RewardTest, TheWitchSlotRules) {
    auto& book = elements::Spellbook::state();
    book.spells = {nullptr, elements::Spellbook::createspell("Hex")};
    // Entry 0 already has a precast and entry 1 is upgraded, so the reward goes to entry 2, the
    // first that is neither. The value stored there is 1, next after the 0 in use.
    book.precast = {0, -1, -1, -1};
    book.upgradedslots = {false, true};
    LevelUpReward("witchprecast", 1, "").give();
    EXPECT_EQ(book.precast, (std::vector<std::int32_t>{0, -1, 1, -1}));

    // Entry 3 holds the precast, and the upgrade lands on entry 2 although 0 and 1 are plain too.
    // The vector starts with two entries and grows to three to reach it.
    book.precast = {-1, -1, -1, 0};
    book.upgradedslots = {false, false};
    LevelUpReward("witchupgrade", 1, "").give();
    EXPECT_EQ(book.upgradedslots, (std::vector<bool>{false, false, true}));
    Rules::state().witch_randomspellslot = true;
    book.precast = {-1, -1, -1, -1};
    // With three slots upgraded, only the fourth is left to take the reward. The vector must come
    // back unchanged, neither grown nor altered.
    book.upgradedslots = {true, true, true};
    LevelUpReward("witchupgrade", 1, "").give(); // the random-spell slot stays plain
    EXPECT_EQ(book.upgradedslots, (std::vector<bool>{true, true, true}));
    Rules::state().witch_randomspellslot = false;
}

TEST_F(RewardTest, DisposeEmptiesTheBoosterPack) {
    LevelUpReward pack("boosterpack", 1, "Dagger,Gnaw");
    pack.dispose();
    EXPECT_TRUE(pack.boosterpack.empty());
    pack.dispose(); // twice is harmless
}

TEST_F(RewardTest, TheRunSaveRebuildsACardByName) {
    const dyn::Class* cls =
        dyn::Registry::global().find("elements.LevelUpReward", dyn::Access::Host);
    ASSERT_NE(cls, nullptr);
    // The values follow the constructor's order: type, level, argument. With no fourth value
    // musttake is false, and the type is lowercased just as in a direct construction.
    const dyn::Value args[] = {dyn::Value(std::string("Health")), dyn::Value(3),
                               dyn::Value(std::string("6"))};
    const dyn::Value card = cls->create(args);
    EXPECT_EQ(cls->get(card, "type", dyn::Access::Host).asString(), "health");
    EXPECT_EQ(cls->get(card, "level", dyn::Access::Host).toInt(), 3);
    EXPECT_FALSE(cls->get(card, "musttake", dyn::Access::Host).truth());
}

} // namespace

namespace {

class RewardRulesTest : public RewardTest {
protected:
    // One string per card with type, name and level, so a rule that changed a level or dropped a
    // card would show up as well.
    static std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (const auto& r : elements::LevelProgress::state().leveluprewards)
            out.push_back(r->type + ":" + r->rewardname + "@" + std::to_string(r->level));
        return out;
    }
};

TEST_F(RewardRulesTest, UpgradeRulesOfferUpgradedEquipmentRewards) {
    auto& list = elements::LevelProgress::state().leveluprewards;
    // Gnaw already carries a plus. The first rule therefore changes only Dagger, and the second
    // adds one more plus to each, ending at Dagger++ and Gnaw++. The gold reward and all levels
    // stay as they were.
    for (const char* name : {"Dagger", "Gnaw+"})
        list.push_back(std::make_shared<LevelUpReward>("Equipment", 3, name));
    list.push_back(std::make_shared<LevelUpReward>("gold", 4, "5"));
    Rules::switchtoitllbefine();
    EXPECT_EQ(offered(),
              (std::vector<std::string>{"equipment:Dagger+@3", "equipment:Gnaw+@3", "gold:5@4"}));
    Rules::makeallequipmentbig();
    EXPECT_EQ(offered(),
              (std::vector<std::string>{"equipment:Dagger++@3", "equipment:Gnaw++@3", "gold:5@4"}));
}

TEST_F(RewardRulesTest, BigEquipmentGivesEveryGridCardBack) {
    Inventory::reset();
    auto& inv = Inventory::state();
    ASSERT_TRUE(inv.backpack->addandcreate("Dagger", false, 0));
    Rules::makeallequipmentbig();
    // Both grids are counted together, because a piece may end up in a different grid from the one
    // it started in.
    std::size_t cards = inv.equipmentslots->getlist().size() + inv.backpack->getlist().size();
    EXPECT_EQ(cards, 4u); // the warrior's three and the dagger, none lost
    EXPECT_TRUE(Rules::state().bigequipmentmode);
}

} // namespace
