/*
 * Checks the text that card and status descriptions become once their angle-bracket tags are
 * filled in. The fixture builds cards from newly added templates, assigns dice to them and passes
 * a line through Game::equipmentstring with the shared player. Tests change card, fighter and
 * party values between calls, so later expectations rest on state set earlier in the same test.
 */
#include "elements/special/Monstermode.h"
#include "support/game/CardFixture.h"

namespace {

using elements::DiceSlotType;
using K = DiceSlotType;

class GameDescriptions : public CardFixture {
protected:
    Card with(std::vector<K> slots, std::vector<int> faces) {
        // The running number keeps template names apart when one test builds several cards.
        static int n = 0;
        const std::string name = "Text" + std::to_string(n++);
        addtemplate(name, std::move(slots));
        auto c = card(name);
        for (int f : faces) c->assigndice(die(f));
        return c;
    }
    std::string text(const Card& c, const std::string& line) {
        return Game::equipmentstring(c, player, line);
    }
};

TEST_F(GameDescriptions, TagsAreScannedCaseFreeAndBadOnesShowOrVanish) {
    // An unclosed tag drops the rest of the line, an empty or blank one leaves nothing, and an
    // unknown name gives ERROR, as does a space before a known name.
    const std::pair<const char*, const char*> rows[] = {
        {"No tags > here", "No tags > here"},
        {"<D6>", "[d6]"},
        {"< d6>", "ERROR"},
        {"a<>b< >c", "abc"},
        {"Deal <d6", "Deal "},
        {"<nope>!", "ERROR!"},
    };
    for (auto [line, want] : rows) EXPECT_EQ(text(nullptr, line), want) << line;
}

TEST_F(GameDescriptions, PowerTagsCountDiceAndFreeSlots) {
    EXPECT_EQ(text(with({K::NORMAL, K::NORMAL}, {}), "<d6>"), "[d6]");
    EXPECT_EQ(text(with({K::NORMAL, K::NORMAL}, {2, 3}), "<d6>"), "5[]");
    EXPECT_EQ(text(with({K::NORMAL, K::FREE2}, {}), "<d6>"), "[d6] + 2");
    // The die's 3 and the free slot's 2 are summed to 5; without a die the sum stays written out.
    EXPECT_EQ(text(with({K::NORMAL, K::FREE2}, {3}), "<d6>"), "5[]");
    EXPECT_EQ(text(with({K::NORMAL, K::FREE3}, {}), "<double>"), "[]2x([d6]+3)");
    EXPECT_EQ(text(with({K::NORMAL}, {4}), "<double> <triple>"), "8[] 12[]");
    EXPECT_EQ(text(with({K::NORMAL, K::NORMAL}, {4, 4}), "<slotdoubles>"), "4");
    EXPECT_EQ(text(with({K::NORMAL, K::NORMAL}, {4, 3}), "<slotdoubles>"), "[d6]");
}

TEST_F(GameDescriptions, CardAndFighterTags) {
    auto c = with({K::NORMAL}, {});
    std::string swords, upgraded;
    // The plain sword starts at 9, loses 2 per use and stops at 1, so uses 4 and 5 both show 1;
    // the upgraded one loses 1 per use and ends at 4.
    for (int used = 0; used < 6; ++used) {
        c->timesused = used;
        swords += text(c, "<cardboardsword>");
        upgraded += text(c, "<upgradedcardboardsword>");
    }
    EXPECT_EQ(swords, "975311");
    EXPECT_EQ(upgraded, "987654");
    auto count = card("Particle Cannon");
    EXPECT_EQ(text(count, "In <countdown>"), "In 12");
    EXPECT_EQ(text(c, "<myshield>"), "0[]");
    player->give("shield", 3);
    EXPECT_EQ(text(c, "<myshield>/<doublemyshield>"), "3[]/6[]");
    EXPECT_EQ(Game::equipmentstring(c, nullptr, "<myshield> <var:x>"), "[d6] 0");
    player->setvar("hits", dyn::Value(2));
    EXPECT_EQ(text(c, "<var:hits> <var_tempdicedetonator:hits> <var_tempkapowkludge:hits>"),
              "2 4 3");
    player->dicepool.push_back(die(2));
    EXPECT_EQ(text(c, "<unassigneddice>"), "1");
    auto& party = elements::Monstermode::state();
    party.maxswitches = 3;
    party.switchesthisturn = 1;
    EXPECT_EQ(text(c, "Switch: <monstermodeswitch>!"), "[gray](2 uses this turn)!");
    party.switchesthisturn = 3;
    EXPECT_EQ(text(c, "<monstermodeswitch>"), "[gray](No switches left)");
    // The party state is shared, so the changed switch counts must not outlive this test.
    party.reset();
}

TEST_F(GameDescriptions, StatusLinesKnowOnlyTheValue) {
    EXPECT_EQ(Game::statusstring("In <value> turns", 3), "In 3 turns");
    EXPECT_EQ(Game::statusstring("<other>", 3), "0");
    EXPECT_EQ(Game::statusstring("plain", 3), "plain");
}

} // namespace
