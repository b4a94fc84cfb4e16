#include "support/game/CardFixture.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "dyn/Error.h"
#include "elements/special/Monstermode.h"
#include "game/data/Rules.h"

namespace {

using elements::Equipment;

class ShippedEquipment : public CardFixture {
protected:
    // Puts into each slot the lowest face that fits it.
    void givefittingdice(const Card& c) {
        for (std::size_t i = 0; i < c->slots.size(); ++i)
            for (int face = 1; face <= 6; ++face) {
                if (!Game::slotcheckvalue(face, c->slots[i])) continue;
                c->assigndice(die(face, player), static_cast<std::int32_t>(i));
                break;
            }
    }
    void joinparty() {
        Rules::state().monstermode = true;
        auto& m = elements::Monstermode::state();
        for (const char* n : {"The Warrior", "Frog"})
            m.cardlist.push_back(elements::Monstermodecard::make(n));
        m.currentmonster = "Warrior";
    }
    static void leaveparty() {
        elements::Monstermode::state().reset();
        Rules::state().monstermode = false;
    }
    // Creates the card as asked, gives it dice, uses it and lets it land.
    void playthrough(const std::string& name, bool weaken) {
        const std::size_t before = lines.size();
        // The switch card switches between members of the finale party: the player is one.
        const bool party = name.rfind("Switch Fighter", 0) == 0;
        if (party) joinparty();
        Card c = Equipment::make(name);
        c->equippedby = player;
        if (weaken) c->downgrade();
        givefittingdice(c);
        c->doequipmentaction(player, monster, 1, c->assigneddice);
        frames(party ? 60 : 45, {c});
        if (party) leaveparty();
        EXPECT_EQ(c->timesused, 1) << name;
        // A reusable card stays on the board while its copy flies and lands.
        const Card flown = c->tempreuseableequipment.empty() ? c : c->tempreuseableequipment[0];
        EXPECT_TRUE(flown->usedthisbattle) << name;
        // Nothing the card ran failed: a script error or a missing name is logged.
        for (std::size_t i = before; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find("rror"), std::string::npos) << name << ": " << lines[i];
    }
};

TEST_F(ShippedEquipment, EveryCardCanBeMadeUpgradedWeakenedGivenDiceAndUsed) {
    const auto& all = Gamedata::state().equipmenttemplates;
    ASSERT_GE(all.size(), 79u);
    for (const auto& t : all) {
        for (const std::string& name : {t->name, t->name + "+"})
            for (bool weaken : {false, true}) {
                try {
                    playthrough(name, weaken);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << name << (weaken ? " weakened: " : ": ") << e.what();
                }
            }
    }
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

// A card that takes no die and may be used again and again in a turn is a free action
// without end: the player could fire it for ever, and a simulated player would.
TEST_F(ShippedEquipment, NoCardThatNeedsNoDieIsReusableWithoutLimit) {
    for (const auto& t : Gamedata::state().equipmenttemplates)
        for (const std::string& name : {t->name, t->name + "+"}) {
            Card c = Equipment::make(name);
            const bool free =
                !c->slots.empty() && std::all_of(c->slots.begin(), c->slots.end(), [](auto s) {
                    return s >= elements::DiceSlotType::FREE1 && s <= elements::DiceSlotType::FREE6;
                });
            EXPECT_FALSE(free && c->reuseable < 0) << name;
        }
}

// Any card that is not special may be sold in a mixed shop: two of them that read, take
// dice and act alike would be one card under two names in a player's hands. An enemy's
// own (special) card may still match a hero's.
TEST_F(ShippedEquipment, NoTwoCardsAPlayerCanBuyAreOneCard) {
    using Shape = std::tuple<std::string, std::vector<elements::DiceSlotType>, std::string>;
    std::map<Shape, std::string> sold;
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        if (t->special || t->name.find_first_of("_@") != std::string::npos) continue;
        const Shape shape{t->fulldescription, t->slots,
                          t->script + "#" + t->scriptiffury + "#" + t->scriptbeforecombat};
        const auto [at, fresh] = sold.emplace(shape, t->name);
        EXPECT_TRUE(fresh) << t->name << " is " << at->second;
    }
}

// A card's text tells what its script does: a player picks cards by reading them, and a
// card that pierced shields while its text only spoke of damage hid its best part.
TEST_F(ShippedEquipment, EveryCardSaysWhatItsScriptDoes) {
    const std::pair<const char*, const char*> told[] = {{"pierceattack(", "through shields"},
                                                        {"inflict(FIRE", "burn"},
                                                        {"inflict(ICE", "freeze"},
                                                        {"inflict(SHOCK", "shock"},
                                                        {"inflict(POISON", "poison"},
                                                        {"inflict(BLIND", "blind"},
                                                        {"inflict(LOCK", "lock"},
                                                        {"inflict(WEAKEN", "weaken"},
                                                        {"inflict(CONFUSE", "confuse"},
                                                        {"inflict(CURSE", "curse"},
                                                        {"inflict(SILENCE", "silence"},
                                                        {"inflictself(DODGE", "dodge"},
                                                        {"inflictself(THORNS", "thorns"},
                                                        {"inflictself(SHIELD", "shield"},
                                                        {"inflictself(LOCK", "your dice"},
                                                        {"inflictself(REDUCE", "reduce"},
                                                        {"attackself(", "yourself"}};
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        std::string text = t->fulldescription;
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string script = t->script + t->scriptiffury;
        for (const auto& [word, phrase] : told)
            EXPECT_TRUE(script.find(word) == std::string::npos ||
                        text.find(phrase) != std::string::npos)
                << t->name << ": " << word << " is not told as \"" << phrase << "\"";
    }
}

} // namespace
