/*
 * Plays whole simulated fights on game data that has been spoiled, and checks that the damage ends
 * up as counted script errors in the result instead of stopping the fight. One test swaps the
 * scripts of the loaded templates; the other spoils a copied table before it is loaded. In both,
 * loaddata has to run before play, which works on the shared game data.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio/AudioControl.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/art/Particles.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "game/state/Inventory.h"
#include "kit/tween/Tweens.h"
#include "standins/CombatStandin.h"
#include "support/game/GameFixture.h"
#include "support/kit/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Fights of our data where the tables or the cards' scripts were made hostile.
class HostileFight : public GameFixture {
protected:
    // The spoiled templates sit in shared state, so without these resets later tests in the same
    // process would meet them.
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        CombatStandin::state().reset();
        Inventory::state().reset();
        Gamedata::state().reset();
        Rules::reset();
        audio::AudioControl::state().reset();
        Particles::state().reset();
        Script::state().reset();
        GameFixture::TearDown();
    }
    static std::string install() {
        const std::string data = ROLLMIRE_DATA;
        // Cuts the last four characters, so a path ending in /data keeps its slash: /x/data gives
        // /x/. It relies on ROLLMIRE_DATA ending in exactly that word.
        return data.substr(0, data.size() - std::string("data").size());
    }
    static bool mentions(const FightSimulator::Result& r, const std::string& part) {
        for (const std::string& e : r.errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

// Every card of both fighters loops for ever: each use ends as a script error naming its
// card, the enemy's search ends, and the fight plays to its time limit.
TEST_F(HostileFight, CardsThatNeverEndCannotHoldUpTheFight) {
    FightSimulator::loaddata(install());
    // The scripts are swapped after loading, since loading is what fills the templates.
    for (const auto& t : Gamedata::state().equipmenttemplates) t->script = "while (true) {}";
    const auto r = FightSimulator::play(clock, FightSimulator::characters().front(),
                                        FightSimulator::fighters().front(), 1, {}, 30);
    EXPECT_GT(r.scripterrors, 0);
    EXPECT_TRUE(mentions(r, "ran too long (card ")) << FightSimulator::line(r);
}

// A card script of the tables that does not parse is counted in every fight.
TEST_F(HostileFight, ATableScriptThatDoesNotParseIsAScriptErrorOfTheFight) {
    // The table is edited in a temporary copy, so the shipped data stays as it is.
    testsupport::TempFolder folder("rollmire-hostile-fight");
    fs::create_directories(folder / "data");
    for (const char* part : {"text", "soundstuff"})
        fs::copy(fs::path(ROLLMIRE_DATA) / part, folder / ("data/" + std::string(part)),
                 fs::copy_options::recursive);
    const fs::path table = folder / "data/text/equipment.csv";
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    std::string csv = text.str();
    const std::size_t at = csv.find("attack(d);");
    ASSERT_NE(at, std::string::npos);
    csv.replace(at, 10, "attack(d;");
    std::ofstream(table, std::ios::trunc) << csv;
    FightSimulator::loaddata(folder.string() + "/");
    const auto r = FightSimulator::play(clock, FightSimulator::characters().front(),
                                        FightSimulator::fighters().front(), 1);
    EXPECT_GE(r.scripterrors, 1);
    EXPECT_TRUE(mentions(r, "In equipment.csv, line 2: column 6 (\"script: on execute\"): the "
                            "script does not parse"))
        << FightSimulator::line(r);
    // The printed summary has to carry the same count as the result.
    EXPECT_NE(FightSimulator::line(r).find("script errors " + std::to_string(r.scripterrors)),
              std::string::npos);
}

} // namespace
