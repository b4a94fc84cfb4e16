/*
 * Runs the scripts held in the loaded game data against a real pair of fighters and collects each
 * call to a name the host does not know. A second test runs every episode's start script and
 * compares the resulting enemy health factor with the episode's rules text. Both go through the
 * fixture's helpers, which need player and monster set by matchup first and add to one shared list
 * of unknown names, reported at the end of the test.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "elements/script/RollmireScript.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;

// Every script of our data calls only names the host binds: a table writer's typo in a
// function name shows up here, not in a fight.
class ShippedScripts : public FightFixture {
protected:
    std::vector<std::string> unknown;
    // Records a failed run only when its first error line starts with "Unknown variable". Scripts
    // run here outside their proper moment, so other errors are let pass. The second line of the
    // description is read with at(), which throws if it is absent.
    void check(const std::string& where, bool ran) {
        const auto& d = Script::state().errordescription;
        if (!ran && !d.empty() && d[0].starts_with("Unknown variable"))
            unknown.push_back(where + ": " + d[0] + " in " + d.at(1));
    }
    void action(const std::string& where, const std::string& text) {
        if (text.empty()) return;
        auto s = Script::load(text);
        EXPECT_TRUE(s->interp) << where << " does not parse";
        // actionexecute's outcome is read from this shared error, so one left by an earlier script
        // would be counted against this one.
        Script::state().error.reset();
        Script::actionexecute(*s, player, monster, 4);
        check(where, !Script::state().error);
    }
    // Unlike action, this takes success from the return value of rungamescript, so there is no
    // error to reset first.
    void game(const std::string& where, const std::string& text, const std::string& kind) {
        if (!text.empty()) check(where, Script::rungamescript(text, kind, player, nullptr, 2));
    }
    FighterPtr player, monster;
};

TEST_F(ShippedScripts, CallOnlyBoundNames) {
    std::tie(player, monster) = matchup("Warrior", "Frog");
    // Proves that the check can fail: a name nobody binds must give exactly one entry. The list is
    // then cleared so that the probe is not reported as a fault in the data.
    action("probe", "nosuchname();");
    ASSERT_EQ(unknown.size(), 1u);
    unknown.clear();
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        action(t->name, t->script);
        action(t->name + " (fury)", t->scriptiffury);
        // Each hook runs under the same kind, whichever event it belongs to, because only the
        // names it calls matter here.
        for (const std::string* hook :
             {&t->scriptbeforeexecute, &t->scriptbeforestartturn, &t->scriptonstartturn,
              &t->scriptendturn, &t->scriptbeforecombat, &t->scriptaftercombat,
              &t->scriptonanyequipmentuse, &t->scriptonsnap})
            game(t->name + " (hook)", *hook, "equipment_onexecute");
        // The same two fighters serve for every card, so health is put back after each one to keep
        // the effects of earlier scripts from piling up.
        player->hp = monster->hp = 100;
    }
    for (const auto& f : Gamedata::state().fightertemplates)
        for (const std::string* s :
             {&f->scriptbeforecombat, &f->scriptaftercombat, &f->scriptbeforestartturn,
              &f->scriptonstartturn, &f->scriptendturn})
            game(f->name, *s, "fighter_scriptonstartturn");
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            for (const std::string* s :
                 {&e->scriptleveluprewards, &e->scriptstartgame, &e->scriptafterlevelup,
                  &e->scriptbeforecombat, &e->scriptaftercombat, &e->scriptafterfloor})
                game(e->episodename, *s, "startgame");
    for (const std::string& u : unknown) ADD_FAILURE() << u;
}

// A player reads what an episode changes: one whose start raises the enemies' health says so
// in its rules, and one whose rules say so raises it.
TEST_F(ShippedScripts, EpisodesThatRaiseEnemyHealthSaySoInTheirRules) {
    std::tie(player, monster) = matchup("Warrior", "Frog");
    int raised = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            // Rules are shared state: without a fresh one, a factor raised by one episode would
            // still be there for the next, even one with no start script.
            Rules::state() = Rules::State();
            game(e->episodename, e->scriptstartgame, "startgame");
            const bool raises = Rules::state().enemyhpadjust > 1;
            // Any wording between the two ends counts, so "Enemies have 20% more health." would
            // match.
            const bool says = std::any_of(e->rulesdescription.begin(), e->rulesdescription.end(),
                                          [](const std::string& line) {
                                              return line.starts_with("Enemies have ") &&
                                                     line.ends_with(" health.");
                                          });
            EXPECT_EQ(says, raises) << c->name << " " << e->level << " " << e->episodename
                                    << ": enemy health x" << Rules::state().enemyhpadjust;
            raised += raises;
        }
    // If no start script took effect, an episode without the rules line would agree trivially;
    // asking for more than 20 raising episodes shows that the scripts really ran.
    EXPECT_GT(raised, 20);
    for (const std::string& u : unknown) ADD_FAILURE() << u;
}

} // namespace
