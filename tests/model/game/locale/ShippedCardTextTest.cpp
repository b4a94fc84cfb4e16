/*
 * Loads the shipped game tables and composes card descriptions the way the game shows them, in
 * each shipped language. The fixture prepares the classes, the game state and the tables once per
 * test; a helper then makes a card by name, translates its description into lines and has the game
 * fill in the dice expressions. One test sweeps all cards for leftovers of failed composing, the
 * other compares a few cards with their exact text. The language is global, so it has to be
 * switched before a description is composed.
 */
#include "LocaleFixture.h"

#include "elements/equipment/Equipment.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"

namespace {

// Every shipped card's description as a player reads it, in every shipped language.
class ShippedCardText : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before loading goes on.
        if (HasFatalFailure()) return;
        Gamedata::registerclasses();
        Gamedata::state().reset();
        Game::reset();
        usebuiltdata();
        MyLocale::init("en");
        Gamedata::loadall();
    }
    // The composed lines of a card's description, no dice placed.
    static std::vector<std::string> composed(const std::string& name) {
        // The card is made anew on each call, so its description is translated in whatever
        // language is current at that moment.
        std::vector<std::string> out;
        auto card = elements::Equipment::make(name);
        for (const std::string& line : MyLocale::translatearray(card->fulldescription))
            out.push_back(Game::equipmentstring(card, nullptr, line));
        return out;
    }
};

TEST_F(ShippedCardText, EveryCardDescriptionComposesInEveryLanguage) {
    const auto& templates = Gamedata::state().equipmenttemplates;
    // The minimum count keeps the sweep from passing merely because few or no templates were
    // loaded.
    ASSERT_GE(templates.size(), 100u);
    for (const std::string& lang : shippedlanguages()) {
        ASSERT_TRUE(MyLocale::changeto(lang, false)) << lang;
        for (const auto& t : templates)
            for (const std::string& line : composed(t->name)) {
                // A '<' left in a line means that a placeholder such as <d6> was not replaced, and
                // "ERROR" marks a text that went wrong on the way.
                EXPECT_EQ(line.find("ERROR"), std::string::npos) << lang << " " << t->name;
                EXPECT_EQ(line.find('<'), std::string::npos) << lang << " " << t->name;
            }
    }
}

TEST_F(ShippedCardText, ACardShowsItsDiceExpression) {
    struct Case {
        const char* lang;
        const char* card;
        const char* want;
    };
    const Case cases[] = {
        {"en", "Sword", "Do [sword][d6] damage."},
        {"en", "Broadsword_upgraded", "Do [sword][d6]+2 damage."},
        {"en", "Boomerang", "Do [sword]2x[d6] damage[;] take [d6] yourself as it flies back."},
        {"en", "Crush", "Do [sword]3x[d6] damage."},
        {"ru", "Shooting Star", "Нанесите [sword]4x[d6] урона."}};
    for (const Case& c : cases) {
        ASSERT_TRUE(MyLocale::changeto(c.lang, false));
        // Comparing the whole vector also demands that the description composes to exactly one
        // line.
        EXPECT_EQ(composed(c.card), std::vector<std::string>{c.want}) << c.card;
    }
}

} // namespace
