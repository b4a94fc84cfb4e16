/*
 * Checks how trait names in a fighter's innate list become effects and text. Innate::check takes a
 * fighter and an event name, walks the list and changes dice, statuses or equipment; its result
 * says that the fighter goes first, not that some trait fired. A firing also sets innatetriggered
 * to 1, and InnateView::show uses that as a timer to brighten the trait box and then let it dim.
 * The trait tests call check directly instead of playing a fight, so each sees one event at a
 * time.
 */
#include "elements/statuses/Innate.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "elements/display/InnateView.h"
#include "elements/special/JesterEnemy.h"
#include "support/game/FightFixture.h"
#include "view/displayobjects/WidgetFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Innate;
using elements::InnateView;

class InnateTraits : public FightFixture {
protected:
    // Replaces the whole innate list, so a test sees just the traits it names, whatever the Frog
    // was made with.
    static FighterPtr withtraits(std::vector<std::string> traits) {
        auto f = elements::Fighter::make("Frog");
        f->innate = std::move(traits);
        return f;
    }
};

// A null fighter is accepted by both has and check and counts as having no traits.
TEST_F(InnateTraits, AFighterWithoutTraitsHasNoneAndNothingFires) {
    auto f = withtraits({});
    const auto dice = f->dice;
    EXPECT_FALSE(Innate::has(f.get(), "goesfirst"));
    EXPECT_FALSE(Innate::has(nullptr, "goesfirst"));
    for (const char* event : {"startcombat", "startturn", "endturn", "endcombat"})
        EXPECT_FALSE(Innate::check(f, event)) << event;
    EXPECT_FALSE(Innate::check(nullptr, "startcombat"));
    EXPECT_EQ(f->dice, dice);
    EXPECT_TRUE(f->status.empty());
    EXPECT_EQ(f->innatetriggered, 0);
}

TEST_F(InnateTraits, NamesCompareExactly) {
    auto f = withtraits({"goesfirst"});
    EXPECT_TRUE(Innate::has(f.get(), "goesfirst"));
    EXPECT_FALSE(Innate::has(f.get(), "GoesFirst"));
    EXPECT_FALSE(Innate::has(f.get(), "goes"));
}

// Traits run in list order and goesfirst ends the walk. With goesfirst in front the vampire status
// is not given; with vampire in front it is given before the walk stops, so reordering a fighter's
// traits changes its fight.
TEST_F(InnateTraits, GoingFirstStopsTheTraitsAfterIt) {
    auto first = withtraits({"goesfirst", "vampire"});
    EXPECT_TRUE(Innate::check(first, "startcombat"));
    EXPECT_FALSE(first->hasstatus("vampire"));
    EXPECT_EQ(first->innatetriggered, 1.0);

    auto second = withtraits({"vampire", "goesfirst"});
    EXPECT_TRUE(Innate::check(second, "startcombat"));
    EXPECT_EQ(second->statusvalue("vampire"), 1);
    // Going first fires only when a fight starts.
    EXPECT_FALSE(Innate::check(second, "startturn"));
}

// The trait fires here and check still returns false. Two turn starts add two dice, but
// innatetriggered is set rather than summed, so it stays at 1.
TEST_F(InnateTraits, GainingDiceAddsOneAtEveryTurnStart) {
    auto f = withtraits({"gaindice"});
    const auto dice = f->dice;
    EXPECT_FALSE(Innate::check(f, "startturn"));
    EXPECT_FALSE(Innate::check(f, "startturn"));
    EXPECT_EQ(f->dice, dice + 2);
    EXPECT_EQ(f->innatetriggered, 1.0);
    Innate::check(f, "endturn");
    EXPECT_EQ(f->dice, dice + 2);
}

TEST_F(InnateTraits, RandomEquipmentRunsTheJestersTurnSetUp) {
    auto jester = withtraits({"randomequipment"});
    Game::set_monster(jester);
    // The template is chosen before any event. The turn start then leaves lastturn null, and it is
    // the turn end that deals the next set of three cards.
    elements::JesterEnemy::gettemplate(1);
    Innate::check(jester, "startturn");
    EXPECT_EQ(elements::JesterEnemy::state().lastturn, nullptr);
    Innate::check(jester, "endturn");
    ASSERT_NE(elements::JesterEnemy::state().lastturn, nullptr);
    EXPECT_EQ(elements::JesterEnemy::state().lastturn->state, "jester1_1");
    EXPECT_EQ(jester->equipment.size(), 3u);
    // This rule lives in the shared game state, not on the jester, so endcombat has to switch it
    // back off or it would carry over into the next fight.
    EXPECT_TRUE(Game::state().rules_stackenemydice);
    Innate::check(jester, "endcombat");
    EXPECT_FALSE(Game::state().rules_stackenemydice);
}

TEST_F(InnateTraits, DescriptionsAndTheTraitLine) {
    EXPECT_EQ(Innate::description("gaindice"), "gets an extra [dice] dice every turn");
    EXPECT_EQ(Innate::description("randomequipmentzizarava"), "changes equipment every turn");
    // Lookup is by exact spelling here too: a capital letter is enough to get the error text,
    // which is returned as an ordinary string.
    EXPECT_EQ(Innate::description("Vampire"), "ERROR: INNATE TEXT NOT DEFINED");

    auto f = withtraits({"vampire", "goesfirst"});
    f->name = "Vampire";
    EXPECT_EQ(Innate::innatetext(*f), "[yellow]INNATE:[] Vampire can only be killed with a "
                                      "wooden stake[;] and goes first.");
    f->innate = {"goesfirst"};
    EXPECT_EQ(Innate::innatetext(*f), "[yellow]INNATE:[] Vampire goes first.");
    f->innate = {"nosuchtrait"};
    EXPECT_EQ(Innate::innatetext(*f), "[yellow]INNATE:[] Vampire ERROR: INNATE TEXT NOT DEFINED.");

    // The line and each piece are translated; Korean puts a second space after the name.
    auto& locale = MyLocale::state();
    locale.dictionary = std::make_shared<dyn::Dict>();
    for (auto [en, xx] : {std::pair{"[yellow]INNATE:[] {fighter} {traits}.",
                                    "[yellow]INNE:[] {traits} ({fighter})."},
                          {"Vampire", "Vamp"},
                          {"goesfirst", "unused"},
                          {"goes first", "first!"}})
        locale.dictionary->set(en, dyn::Value(std::string(xx)));
    locale.currentlanguage = "ko";
    f->innate = {"goesfirst"};
    // The line is translated before its placeholders are filled, so a language can put the traits
    // ahead of the name.
    EXPECT_EQ(Innate::innatetext(*f), "[yellow]INNE:[] first! (Vamp ).");
}

TEST_F(InnateTraits, ReachedByName) {
    const dyn::Class& cls = Innate::reflection();
    auto f = withtraits({"immunefire"});
    EXPECT_TRUE(cls.callStatic("has", std::vector<dyn::Value>{dyn::Value::instance(f),
                                                              dyn::Value("immunefire")})
                    .asBool());
    EXPECT_EQ(
        cls.callStatic("description", std::vector<dyn::Value>{dyn::Value("immunefire")}).asString(),
        "is immune to fire");
}

class InnateBox : public WidgetFixture {};

TEST_F(InnateBox, AFiredTraitBrightensTheBoxForASecond) {
    picture("innatebox", 40, 10, 0x203040FF);
    displayobjects::LumenkitSprite box(-1, -1, "innatebox");
    displayobjects::Print line;
    auto f = std::make_shared<elements::Fighter>();
    f->name = "Frog";
    InnateView::show(*f, box, line);
    EXPECT_FALSE(box.attached) << "no traits, no box";

    f->innate = {"goesfirst"};
    // Set by hand to stand for a trait that has just fired, as check would leave it.
    f->innatetriggered = 1.0;
    InnateView::show(*f, box, line);
    EXPECT_EQ(box.x, -888);
    // A little below the trait place, clear of the window's top, the line inside the strip.
    EXPECT_GT(box.y, f->innateypos) << "the strip clear of the top";
    EXPECT_DOUBLE_EQ(box.get_alpha(), 1.0);
    EXPECT_TRUE(box.attached);
    ASSERT_TRUE(line.textfield);
    EXPECT_EQ(line.textfield->textalign, lumenkit::Text::CENTER);
    EXPECT_EQ(line.get_x(), StageSize::current().widthmid);
    // The field's top holds the font's leading over its letters, which stand a third of the
    // strip's height lower: the field starts a little above the strip, never under its middle.
    EXPECT_GT(line.get_y(), f->innateypos) << "the strip around its line";
    EXPECT_LT(line.get_y(), box.y + box.get_height() / 2) << "the strip around its line";
    EXPECT_TRUE(onscreen(line.textfield->kitfield()));

    Game::state().deltatime = 1.0 / 60;
    // 61 frames of 1/60 s take off about 1.017, which passes zero even with rounding; exactly 60
    // could leave a tiny positive rest. The show after the loop then draws with the time run out,
    // at the resting opacity of 0.8.
    for (int i = 0; i < 61; ++i) InnateView::show(*f, box, line);
    EXPECT_LE(f->innatetriggered, 0);
    InnateView::show(*f, box, line);
    EXPECT_DOUBLE_EQ(box.get_alpha(), 0.8);
}

} // namespace
