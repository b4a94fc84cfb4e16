/*
 * Exercises the template records both as C++ objects and through their reflection classes:
 * printing, access by name, cloning, resetting and creation without the constructor's defaults.
 * SetUp registers the classes before each test. The make helper relies on that, as it looks a
 * class up by its full name and calls create on the result at once. The last test also runs a rule
 * script, which changes the shared Rules state.
 */
#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/ChallengeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/ItemTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "elements/templates/ShopkeeperTemplate.h"
#include "elements/templates/SpellTemplate.h"
#include "elements/templates/StatusTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"

using namespace elements::templates;

namespace {

class Templates : public ::testing::Test {
protected:
    void SetUp() override { Gamedata::registerclasses(); }
    static dyn::Value make(const char* cls) { return dyn::Registry::global().find(cls)->create(); }
};

TEST_F(Templates, FreshRecordsPrintTheirDefaultsInMemberOrder) {
    EXPECT_EQ(StatusTemplate::alloc()->toString(),
              "[name: \"\", displayname: \"\", symbol: \"\", description: \"\", stacks: \"false\", "
              "removeatendturn: \"false\", removeatstartturn: \"false\", invisible: \"false\"]");
    std::string eq = EquipmentTemplate::alloc()->toString();
    // The opening and closing brackets in the first and last parts pin down which fields are
    // printed first and last.
    for (const char* part : {"[name: \"\", size: \"2\",", "category: \"ITEM\"",
                             "castdirection: \"1\"", "equipmentcol: \"-1\"", "scriptiffury: \"\"]"})
        EXPECT_NE(eq.find(part), std::string::npos) << part;
    std::string fighter = FighterTemplate::alloc()->toString();
    // Finding the text at position 0 makes this a starts-with check. Fighter records separate
    // their fields with a bar, where the status record above uses a comma and a space.
    EXPECT_EQ(fighter.rfind("[name: \"\"|health: \"0\"|", 0), 0u);
    EXPECT_NE(fighter.find("|level: \"1\"|"), std::string::npos);
    EXPECT_NE(fighter.find("|chatstyle: \"looping\"]"), std::string::npos);
    EXPECT_EQ(fighter.find("reset"), std::string::npos);
    // 39 bars stand between 40 printed fields, so adding a field to the print, or dropping one,
    // changes this count.
    EXPECT_EQ(std::count(fighter.begin(), fighter.end(), '|'), 39);
    std::string episode = EpisodeTemplate::alloc()->toString();
    EXPECT_NE(episode.find("level: \"1\""), std::string::npos);
    EXPECT_NE(episode.find("fightertemplate: \"null\""), std::string::npos);
    EXPECT_NE(CharacterTemplate::alloc()->toString().find("difficulty: \"1\""), std::string::npos);
    // Methods other than toString stay in the print where the class keeps them.
    EXPECT_EQ(ItemTemplate::alloc()->toString().rfind("[clone: ", 0), 0u);
    EXPECT_EQ(RemixTemplate::alloc()->toString().rfind("[apply: ", 0), 0u);
}

TEST_F(Templates, FieldsByNameConvertAndUnknownNamesAreRefused) {
    dyn::Value status = make("elements.templates.StatusTemplate");
    const dyn::Class& cls = StatusTemplate::reflection();
    // Values are converted to the field's own type: the number 2 becomes true in a bool field, and
    // 2.9 below is cut to 2 in an integer field, not rounded to 3.
    cls.set(status, "stacks", dyn::Value(2));
    EXPECT_TRUE(cls.get(status, "stacks").asBool());
    dyn::Value line = make("elements.templates.ShopkeeperTemplate");
    ShopkeeperTemplate::reflection().set(line, "intensity", dyn::Value(2.9));
    EXPECT_EQ(ShopkeeperTemplate::reflection().get(line, "intensity").asInt(), 2);
    // Reading an unknown name gives null, while writing to one throws.
    EXPECT_TRUE(cls.get(status, "nosuchfield").isNull());
    try {
        cls.set(status, "nosuchfield", dyn::Value(1));
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid field:nosuchfield");
    }
    // Only a category stands in the category field.
    dyn::Value eq = make("elements.templates.EquipmentTemplate");
    const dyn::Class& ec = EquipmentTemplate::reflection();
    ec.set(eq, "category", elements::ItemCategories::toValue(elements::ItemCategory::WEAPON));
    // Unlike an unknown name, a value of the wrong kind raises no error here: the string is
    // dropped and WEAPON stays.
    ec.set(eq, "category", dyn::Value("SHIELD"));
    EXPECT_TRUE(ec.get(eq, "category")
                    .same(elements::ItemCategories::toValue(elements::ItemCategory::WEAPON)));
    // Methods can be read by name too and come back as functions.
    EXPECT_TRUE(ec.get(eq, "toString").isFunction());
}

TEST_F(Templates, ClonesShareNothingMutable) {
    auto spell = SpellTemplate::alloc();
    // The field is set by name on the original, and the clone made afterwards carries the 4.
    SpellTemplate::reflection().set(spell->self(), "requirements", dyn::Value(4));
    auto copy = spell->clone();
    copy->name = "Changed";
    EXPECT_EQ(copy->requirements, 4);
    EXPECT_EQ(spell->name, "");

    auto item = ItemTemplate::alloc();
    item->requirements = {"dice"};
    auto itemcopy = item->clone();
    itemcopy->requirements.push_back("mana");
    EXPECT_EQ(item->requirements.size(), 1u);

    auto character = CharacterTemplate::alloc();
    auto episode = EpisodeTemplate::alloc();
    episode->fightertemplate = FighterTemplate::alloc();
    episode->progress->set("win", dyn::Value(3));
    character->episodes.push_back(episode);
    auto ccopy = character->clone();
    // The changes below reach into the copied episode through its fighter template, that
    // template's offset point and the progress dictionary. If clone had copied one of those
    // pointers instead of the object behind it, the change would show up in the original episode.
    auto& ecopy = ccopy->episodes[0];
    ecopy->fightertemplate->equipment.push_back("Sword");
    ecopy->fightertemplate->vfxoffset->x = 9;
    ecopy->progress->set("win", dyn::Value(4));
    EXPECT_NE(ecopy, episode);
    EXPECT_TRUE(episode->fightertemplate->equipment.empty());
    EXPECT_EQ(episode->fightertemplate->vfxoffset->x, 0);
    EXPECT_EQ(episode->progress->get("win").asInt(), 3);
    EXPECT_EQ(ecopy->progress->get("win").asInt(), 4);
}

TEST_F(Templates, FighterResetZeroesHeldPointsInPlace) {
    auto f = FighterTemplate::alloc();
    f->name = "Rat";
    f->equipment = {"Gnaw"};
    // A second owner of the same point. After reset the record must still hold this very object,
    // now zeroed, so code that kept the pointer sees the reset as well.
    auto held = f->combatanimationoffset;
    held->setTo(3, 4);
    f->reset();
    EXPECT_EQ(f->combatanimationoffset, held);
    EXPECT_EQ(held->x, 0);
    EXPECT_EQ(f->name, "");
    EXPECT_TRUE(f->equipment.empty());
    // Reset goes back to the defaults, which are not all empty: chatstyle is "looping" and level
    // is 1.
    EXPECT_EQ(f->chatstyle, "looping");
    // By name, as scripts call it.
    f->level = 7;
    FighterTemplate::reflection().call(f->self(), "reset", {});
    EXPECT_EQ(f->level, 1);
}

TEST_F(Templates, ChallengeFactsAndEmptyInstances) {
    auto c = ChallengeTemplate::alloc();
    c->facts.push_back(std::make_shared<CharacterFact>("Size", "Small"));
    // Only the field's label is looked for, so the way a fact itself is printed is left open.
    EXPECT_NE(c->toString().find("facts: \""), std::string::npos);
    dyn::Value empty = EquipmentTemplate::reflection().createEmpty();
    EXPECT_TRUE(empty.isInstance());
}

TEST_F(Templates, RecordsMadeEmptyByNameHoldZeroValuesAndNullTexts) {
    const dyn::Class& sc = StatusTemplate::reflection();
    dyn::Value status = sc.createEmpty();
    // The text fields print as "null" here, where a record from alloc prints them as empty
    // strings.
    EXPECT_EQ(status.asInstance()->toString(),
              "[name: \"null\", displayname: \"null\", symbol: \"null\", description: \"null\", "
              "stacks: \"false\", removeatendturn: \"false\", removeatstartturn: \"false\", "
              "invisible: \"false\"]");
    // A null text can still be set by name, and its neighbours stay null.
    sc.set(status, "name", dyn::Value("poison"));
    EXPECT_EQ(sc.get(status, "name").asString(), "poison");
    EXPECT_TRUE(sc.get(status, "symbol").isNull());
    // The constructor's defaults are not kept: an empty shopkeeper line has intensity 0.
    dyn::Value line = ShopkeeperTemplate::reflection().createEmpty();
    EXPECT_EQ(ShopkeeperTemplate::reflection().get(line, "intensity").asInt(), 0);
    // A copy keeps what is null; a record made by its constructor has no null text.
    auto copy =
        std::make_shared<StatusTemplate>(*static_cast<StatusTemplate*>(status.asInstance()));
    EXPECT_TRUE(sc.get(copy->self(), "symbol").isNull());
    EXPECT_EQ(sc.get(make("elements.templates.StatusTemplate"), "symbol").asString(), "");
}

TEST_F(Templates, RemixApplyRunsItsRuleChange) {
    // Rules is shared by the whole program, so it is reset before the script runs and again at the
    // end. Otherwise a bonusdamage of 2 would carry over into whatever runs next.
    Rules::reset();
    auto r = RemixTemplate::alloc();
    // FIRE is a bare name in the script and arrives in the list as the lower-case text "fire".
    r->rulechange = "Rules.bonusdamage = 2; Rules.setalternate(FIRE);";
    RemixTemplate::reflection().call(r->self(), "apply", {});
    EXPECT_EQ(Rules::state().bonusdamage, 2);
    EXPECT_EQ(Rules::state().alternatestatus, std::vector<std::string>{"fire"});
    r->rulechange = "";
    r->apply(); // an empty script runs and changes nothing
    EXPECT_EQ(Rules::state().bonusdamage, 2);
    Rules::state().reset();
}

} // namespace
