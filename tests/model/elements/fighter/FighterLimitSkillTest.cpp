/*
 * Checks how a fighter holds its limit break and the alternate one as skills found by name: built
 * from the template, swapped by a call or a status, and missing when the name is unknown. The
 * charge and its maximum belong to the fighter and not to the skill, which is why a swap leaves
 * them alone. Captured log text shows that a bad name is reported instead of thrown.
 */
#include <gtest/gtest.h>

#include "dyn/Reflect.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "support/game/FightFixture.h"
#include "support/kit/LogCapture.h"

namespace {

using elements::Fighter;
using elements::Skill;

class FighterLimitSkill : public FightFixture {
protected:
    // The warrior of our data with its limit lines replaced.
    static FighterPtr warrior(const std::string& limit, const std::string& alternate) {
        // The template is copied because hero() builds from the one character() returns, and the
        // replaced lines must not reach it.
        auto t = std::make_shared<elements::templates::FighterTemplate>(*character("Warrior"));
        t->limit = limit;
        t->alternatelimit = alternate;
        return Fighter::make("Warrior", false, t);
    }
    static std::string named(const dyn::Value& v) {
        auto skill = std::dynamic_pointer_cast<Skill>(v.instancePtr());
        return skill ? dyn::Reflect::get(v, "name", dyn::Access::Host).toString() : "<none>";
    }
};

TEST_F(FighterLimitSkill, OurWarriorHoldsItsLimitBreaksAsSkillsByName) {
    auto f = hero("Warrior");
    ASSERT_TRUE(f->limitbreak);
    ASSERT_TRUE(f->alternatelimitbreak);
    const dyn::Value v = dyn::Value::instance(f);
    EXPECT_EQ(named(dyn::Reflect::get(v, "limitbreak", dyn::Access::Host)), "Last Stand");
    EXPECT_EQ(named(dyn::Reflect::get(v, "alternatelimitbreak", dyn::Access::Host)), "Second Wind");
    EXPECT_EQ(f->limitbreak->ypos, 0);
    EXPECT_TRUE(f->limitbreak->description.has_value());
}

TEST_F(FighterLimitSkill, ChangingTheLimitBreakSwapsTheSkillAndKeepsTheCharge) {
    auto f = hero("Warrior");
    f->limitvalue = 5;
    const auto max = f->limitmax;
    const auto first = f->limitbreak;
    f->changelimitbreak("last stand");
    EXPECT_EQ(f->limitbreak, first) << "the same name, in any case, keeps the skill";
    // Gaining this status switches to the alternate limit break, and removing it further down
    // switches back.
    f->addstatus("alternate_silence", 1);
    EXPECT_EQ(f->limitbreakname(), "Second Wind");
    EXPECT_NE(f->limitbreak, f->alternatelimitbreak) << "a fresh skill, not the spare";
    EXPECT_EQ(f->limitvalue, 5);
    EXPECT_EQ(f->limitmax, max);
    testsupport::LogCapture log;
    f->changelimitbreak("Nonesuch");
    EXPECT_EQ(f->limitbreakname(), "Second Wind") << "an unknown name keeps the skill held";
    EXPECT_NE(log.text().find("Nonesuch"), std::string::npos) << log.text();
    f->removestatus("alternate_silence");
    EXPECT_EQ(f->limitbreakname(), "Last Stand");
    EXPECT_EQ(f->limitvalue, 5);
}

TEST_F(FighterLimitSkill, AnUnknownLimitInATemplateIsLoggedAndLeavesNone) {
    // The first two fields go into the template, unknown is the name the log must mention, and
    // haslimit tells whether the main limit break was found.
    struct Case {
        const char* limit;
        const char* alternate;
        const char* unknown;
        bool haslimit;
    };
    for (Case c : {Case{"Nonesuch", "Second Wind", "Nonesuch", false},
                   Case{"Last Stand", "Nowhere Move", "Nowhere Move", true}}) {
        SCOPED_TRACE(c.unknown);
        testsupport::LogCapture log;
        FighterPtr f;
        ASSERT_NO_THROW(f = warrior(c.limit, c.alternate));
        EXPECT_EQ(static_cast<bool>(f->limitbreak), c.haslimit);
        // Looks at whichever skill had the unknown name: the main one in the first case, the
        // alternate in the second.
        EXPECT_FALSE(c.haslimit ? f->alternatelimitbreak : f->limitbreak);
        EXPECT_EQ(f->limitmax > 0, c.haslimit) << "no gauge without a limit break";
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_NE(log.text().find("Warrior"), std::string::npos);
        EXPECT_NE(log.text().find(c.unknown), std::string::npos);
        f->reducehp(8);
        // Damage charges the gauge only when there is one, so 8 points leave it at 0 in the first
        // case.
        EXPECT_EQ(f->limitvalue > 0, c.haslimit);
        f->addstatus("alternate_silence", 1);
        // With no alternate to switch to, Last Stand stays. In the first case Second Wind is a
        // known name, yet a fighter that began without a limit break doesn't gain one through the
        // status.
        EXPECT_EQ(f->limitbreakname(), c.haslimit ? "Last Stand" : "");
        f->dispose();
    }
}

} // namespace
