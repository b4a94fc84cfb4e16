#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/SoundAssets.h"
#include "elements/equipment/DiceSlotType.h"
#include "audio/SoundHistory.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/art/Particles.h"
#include "game/data/Rules.h"
#include "game/sim/FightSimulator.h"
#include "game/state/Inventory.h"
#include "kit/audio/Device.h"
#include "kit/audio/Source.h"
#include "kit/tween/Tweens.h"
#include "audio/AudioControl.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "states/fight/Combat.h"
#include "states/frontend/LoadStuff.h"
#include "states/options/Settings.h"
#include "support/game/GameFixture.h"
#include "support/game/TextPattern.h"
#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

namespace {

// Our data loaded through the simulator; fights on the fixture's fake clock.
class FightSimulatorTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const std::string data = ROLLMIRE_DATA;
        FightSimulator::loaddata(data.substr(0, data.size() - std::string("data").size()));
    }
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        kit::audio::Device::close();
        GameFixture::TearDown();
    }
    static FightSimulator::Extras extras(std::vector<std::string> cards,
                                         std::vector<std::string> remixes = {},
                                         std::int32_t episode = 1, bool useskills = false) {
        FightSimulator::Extras e;
        e.cards = std::move(cards);
        e.remixes = std::move(remixes);
        e.episode = episode;
        e.useskills = useskills;
        return e;
    }
    static void expectclean(const FightSimulator::Result& r) {
        EXPECT_EQ(r.scripterrors, 0) << report(r);
    }
    static std::string report(const FightSimulator::Result& r) {
        std::string out = FightSimulator::line(r);
        for (const std::string& e : r.errors) out += "\n    " + e;
        return out;
    }
    // The statuses card scripts inflict by name, in lower case.
    static std::set<std::string>
    inflicted(const std::map<std::string, std::vector<std::string>>& scripts) {
        std::set<std::string> out;
        static const TextPattern call(R"(inflict(?:self)?\(([A-Z_]+))");
        for (const auto& [script, cards] : scripts)
            for (const auto& m : call.matches(script))
                if (m[1] != "ALTERNATE") out.insert(lumenkit::S::lowercase(m[1]));
        return out;
    }
    // A card of our dagger's shape that gives both fighters the status, then strikes.
    static std::string inflictingcard(const std::string& status) {
        auto t = std::make_shared<elements::templates::EquipmentTemplate>(
            *Gamedata::getequipmenttemplate("Dagger"));
        t->name = "Test " + status;
        t->script =
            "inflictself(\"" + status + "\", 1); inflict(\"" + status + "\", 1); attack(d);";
        Gamedata::state().equipmenttemplates.push_back(t);
        return t->name;
    }
    // The cards whose one slot is a counter lock.
    static std::vector<std::string> countercards() {
        std::vector<std::string> out;
        for (const auto& t : Gamedata::state().equipmenttemplates)
            if (!t->slots.empty() && t->slots.front() >= elements::DiceSlotType::LOCKED2 &&
                t->slots.front() <= elements::DiceSlotType::LOCKED7)
                out.push_back(t->name);
        return out;
    }
    // The on-execute scripts of every card of data/, with the cards that carry each.
    static std::map<std::string, std::vector<std::string>> cardscripts() {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& t : Gamedata::state().equipmenttemplates)
            if (!t->script.empty()) out[t->script].push_back(t->name);
        return out;
    }
};

// One character a case: the sweep's cases run side by side.
class FightSimulatorPairingTest : public FightSimulatorTest,
                                  public testing::WithParamInterface<std::string> {};

TEST_P(FightSimulatorPairingTest, TheCharacterFightsEveryFighterToAnEndWithoutAScriptError) {
    const auto characters = FightSimulator::characters();
    const auto fighters = FightSimulator::fighters();
    ASSERT_EQ(characters.size(), 6u);
    ASSERT_TRUE(std::find(characters.begin(), characters.end(), GetParam()) != characters.end());
    ASSERT_GE(fighters.size(), 20u);
    EXPECT_TRUE(std::find(fighters.begin(), fighters.end(), "Warrior") == fighters.end());
    for (const std::string& f : fighters) {
        const auto r = FightSimulator::play(clock, GetParam(), f, 1);
        EXPECT_EQ(r.scripterrors, 0) << report(r);
        EXPECT_NE(r.winner, "none") << report(r);
        EXPECT_GE(r.turns, 1) << report(r);
        EXPECT_TRUE(r.fightersfreed) << report(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, FightSimulatorPairingTest,
                         testing::Values("Warrior", "Thief", "Robot", "Inventor", "Witch",
                                         "Jester"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// The finale's party meets its contestants, built as their nodes build them, and the host;
// its party mode is on for every fight.
TEST_F(FightSimulatorTest, TheFinaleFightsItsContestantsAndTheHostWithoutAScriptError) {
    const auto opponents = FightSimulator::opponents(FightSimulator::FINALE);
    ASSERT_EQ(opponents.size(), 7u);
    EXPECT_EQ(opponents.back(), "Ziza Rava");
    for (const std::string& f : opponents) {
        const auto r = FightSimulator::play(clock, FightSimulator::FINALE, f, 1);
        EXPECT_EQ(r.scripterrors, 0) << report(r);
        EXPECT_NE(r.winner, "none") << report(r);
        EXPECT_TRUE(r.fightersfreed) << report(r);
    }
}

// With --episode finale each character leads the finale's party as its hero: it meets the
// other contestants and the host, and each fight starts as a fresh run does, whatever the
// fight before it left behind.
TEST_F(FightSimulatorTest, EachHeroLeadsTheFinaleAgainstTheOtherContestantsAndTheHost) {
    FightSimulator::Extras finale;
    finale.finale = true;
    for (const std::string& hero : FightSimulator::characters()) {
        const auto opponents = FightSimulator::finaleopponents(hero);
        ASSERT_EQ(opponents.size(), 6u) << hero;
        EXPECT_EQ(std::count(opponents.begin(), opponents.end(), hero), 0) << hero;
        EXPECT_EQ(opponents.back(), "Ziza Rava");
        for (const std::string& f : opponents) {
            const auto r = FightSimulator::play(clock, hero, f, 1, finale);
            EXPECT_EQ(r.scripterrors, 0) << report(r);
            EXPECT_TRUE(r.fightersfreed) << report(r);
        }
    }
}

// A hero sturdy enough to see her whole fight: her judgements, the wheel, its rotation of
// Divine cards, the preparation and the final phase, without a script error, to her fall.
TEST_F(FightSimulatorTest, TheHostsFightPlaysHerFivePhases) {
    FightSimulator::Extras finale;
    finale.finale = true;
    finale.health = 5000;
    const auto r = FightSimulator::play(clock, "Robot", "Ziza Rava", 1, finale, 3600);
    EXPECT_EQ(r.scripterrors, 0) << report(r);
    // Her fall plays the ending, not the level-up screen: still the player's win.
    EXPECT_EQ(r.winner, "player") << report(r);
    const auto played = [&r](const std::string& card) {
        return std::any_of(r.story.begin(), r.story.end(), [&card](const std::string& l) {
            return l.find("Ziza Rava plays " + card) != std::string::npos;
        });
    };
    const struct {
        const char* phase;
        std::vector<std::string> cards;
    } phases[] = {{"judgements", {"Judgement@"}},
                  {"the wheel", {"Wheel of Fortune"}},
                  {"the rotation", {"Divine Hammer", "Divine Dagger", "Divine Sword"}},
                  {"the preparation", {"Divine Rod"}},
                  {"the final phase", {"Meteor", "Apocalypse", "Absolute Zero", "Mega Storm"}}};
    for (const auto& p : phases)
        EXPECT_TRUE(std::any_of(p.cards.begin(), p.cards.end(), played)) << p.phase << "\n"
                                                                         << report(r);
}

// Every fighter fights once, the characters taking turns, so that each card, chat voice and
// fighter's voice comes into play (fightsim checks every pairing); each sound event and
// voice a fight plays is found, and the fights speak many lines, so the check is not empty.
TEST_F(FightSimulatorTest, EveryFighterAndCharacterFindsEverySoundEventAndVoiceItPlays) {
    const auto characters = FightSimulator::characters();
    const auto fighters = FightSimulator::fighters();
    ASSERT_FALSE(characters.empty());
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const auto r =
            FightSimulator::play(clock, characters[i % characters.size()], fighters[i], 1);
        EXPECT_TRUE(r.missingsounds.empty()) << report(r) << "\n    " << r.missingsounds.front();
    }
    // Events play silently here; the voices' files are still chosen and heard.
    const auto& heard = audio::SoundHistory::current().fullaudiohistory;
    EXPECT_GE(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& s) { return s.starts_with("voiceovers/"); }),
              20);
    // But on no device: a mixer on the wall clock would keep voices alive for as long as the
    // machine is quiet, and every frame would poll them.
    EXPECT_FALSE(kit::audio::Device::isOpen());
    EXPECT_EQ(kit::audio::Source::live(), 0u);
}

// A card sound the tables lack and a fighter's voice without files are told, in the line too.
TEST_F(FightSimulatorTest, AFightTellsOfTheSoundsItCannotFind) {
    const std::string card = inflictingcard("dodge");
    Gamedata::getequipmenttemplate(card)->sfxoverride = "nosuchsound";
    Gamedata::getfightertemplate("Frog")->voice = "nosuchvoice";
    const auto r = FightSimulator::play(clock, "Warrior", "Frog", 1, extras({card}));
    auto told = [&r](const std::string& line) {
        return std::count(r.missingsounds.begin(), r.missingsounds.end(), line);
    };
    EXPECT_GE(told("Event nosuchsound does not exist"), 1) << report(r);
    EXPECT_GE(told("Error: no voice for nosuchvoice, personality"), 1) << report(r);
    EXPECT_NE(FightSimulator::line(r).find(", missing sounds "), std::string::npos);
}

// What fights may not reach is there too: each card's own sound event, each character's
// chatter and chat voice, each fighter's chatter, and files for both kinds of line of each
// fighter's voice.
TEST_F(FightSimulatorTest, EverySoundOurTablesNameIsThere) {
    using audio::AudioControl;
    for (const auto& t : Gamedata::state().equipmenttemplates)
        if (!t->sfxoverride.empty() && t->sfxoverride != "none") {
            EXPECT_TRUE(AudioControl::checkequipmentsound(t->sfxoverride)) << t->name;
        }
    for (const std::string& c : FightSimulator::characters())
        for (const char* suffix : {"", "_voice"}) {
            const std::string event = "chat_" + lumenkit::S::lowercase(c) + suffix;
            EXPECT_TRUE(AudioControl::checkequipmentsound(event)) << event;
        }
    for (const auto& t : Gamedata::state().fightertemplates) {
        if (!t->chatvoice.empty()) {
            EXPECT_TRUE(AudioControl::checkequipmentsound(t->chatvoice)) << t->name;
        }
        for (const char* kind : {"action", "personality"})
            if (!t->voice.empty()) {
                EXPECT_FALSE(
                    AudioControl::getsoundsinfolder("voiceovers/" + t->voice + "/" + kind + "/")
                        .empty())
                    << t->name << " " << kind;
            }
    }
}

// Particles recycle on the fake clock as on screen: over several fights the pools keep the
// size the first fight left and never fill up.
TEST_F(FightSimulatorTest, PooledParticlesRecycleOverManyFights) {
    FightSimulator::play(clock, "Warrior", "Frog", 1);
    const auto& particles = Particles::state();
    ASSERT_TRUE(particles.pool && particles.texthoppool);
    const auto size = particles.pool->objlist.size();
    const auto hops = particles.texthoppool->objlist.size();
    for (const std::string& c : FightSimulator::characters())
        for (std::int32_t seed = 1; seed <= 2; ++seed) {
            FightSimulator::play(clock, c, "Frog", seed);
            EXPECT_EQ(particles.pool->objlist.size(), size) << c;
            EXPECT_EQ(particles.texthoppool->objlist.size(), hops) << c;
            EXPECT_LT(particles.texthoppool->totalinuse, static_cast<int>(hops)) << c;
        }
}

// The story tells whose turn it is, the cards played and the winner, not the turn phases.
TEST_F(FightSimulatorTest, TheStoryTellsTurnsCardsAndTheWinner) {
    const auto r = FightSimulator::play(clock, "Warrior", "Frog", 1);
    auto told = [&r](const std::string& part) {
        return std::count_if(r.story.begin(), r.story.end(),
                             [&](const std::string& l) { return l.find(part) != l.npos; });
    };
    EXPECT_GE(told("turn 1: Warrior"), 1) << told("turn");
    EXPECT_GE(told("Warrior plays Rusty Sword with "), 1);
    EXPECT_GE(told("Frog hp "), 1);
    EXPECT_EQ(told("enemyai"), 0);
    EXPECT_EQ(r.story.back(),
              "winner " + r.winner + " after " + std::to_string(r.turns) + " turns");
    EXPECT_LT(r.story.size(), r.trace.size());
}

// Two cards of one name each tell the dice they were played with, also in the same turn.
TEST_F(FightSimulatorTest, TheStoryTellsTheDiceOfEachOfTwoSameNamedCards) {
    const auto r = FightSimulator::play(clock, "Warrior", "Frog", 1, extras({"Rusty Sword"}));
    std::size_t plays = 0;
    for (const std::string& l : r.story) {
        if (l.find("Warrior plays Rusty Sword") == l.npos) continue;
        ++plays;
        EXPECT_NE(l.find(" with "), l.npos) << l;
    }
    EXPECT_GE(plays, 2u);
}

TEST_F(FightSimulatorTest, TheSameSeedPlaysTheSameFight) {
    const auto a = FightSimulator::play(clock, "Warrior", "Gardener", 5);
    const auto b = FightSimulator::play(clock, "Warrior", "Gardener", 5);
    EXPECT_EQ(FightSimulator::line(a), FightSimulator::line(b));
    EXPECT_THROW(FightSimulator::play(clock, "Nobody", "Gardener", 1), std::exception);
    EXPECT_THROW(FightSimulator::play(clock, "Warrior", "Nobody", 1), std::exception);
    EXPECT_THROW(FightSimulator::play(clock, "Warrior", "Gardener", 1, extras({}, {"Nobody"})),
                 std::exception);
}

// A run's fights take their seeds from the generator, not base + fight: neighbouring bases
// share no fight, and the largest base wraps nowhere.
TEST_F(FightSimulatorTest, NeighbouringBasesShareNoFightSeed) {
    std::set<std::int32_t> seeds;
    for (std::int32_t base : {1, 2, 3, lumenkit::Random::INTMAX, -1})
        for (std::int32_t k = 0; k < 10; ++k) {
            const std::int32_t s = FightSimulator::fightseed(base, k);
            EXPECT_NE(s, 0) << base << " " << k;
            EXPECT_TRUE(seeds.insert(s).second) << base << " " << k;
        }
    EXPECT_EQ(FightSimulator::fightseed(1, 1),
              lumenkit::Random::step(FightSimulator::fightseed(1, 0)));
}

// Neighbouring fights of a set draw unrelated streams: fight K+1's draws are not fight K's
// a few steps on, as they were while a fight's seed was the generator's start.
TEST_F(FightSimulatorTest, NeighbouringFightsDrawUnrelatedStreams) {
    const auto draws = [](std::int32_t seed) {
        lumenkit::Random::set_seed(FightSimulator::generatorseed(seed));
        std::vector<std::int32_t> d;
        for (int i = 0; i < 24; ++i) d.push_back(lumenkit::Random::gen31());
        return d;
    };
    for (std::int32_t base : {1, 901, -1707773468})
        for (std::int32_t k = 0; k < 8; ++k) {
            const auto a = draws(FightSimulator::fightseed(base, k));
            const auto b = draws(FightSimulator::fightseed(base, k + 1));
            for (std::size_t shift = 0; shift < 4; ++shift)
                EXPECT_FALSE(std::equal(b.begin(), b.end() - 4, a.begin() + shift))
                    << "base " << base << ", fight " << k << ", shift " << shift;
        }
}

// With skills on, the player presses its ordinary skill card's button; without, never.
TEST_F(FightSimulatorTest, WithSkillsThePlayerPressesItsSkillCard) {
    expectclean(FightSimulator::play(clock, "Warrior", "Yeti", 1));
    EXPECT_FALSE(FightSimulator::cardsused().count("Warrior Rally"));
    expectclean(FightSimulator::play(clock, "Warrior", "Yeti", 1, extras({}, {}, 1, true)));
    EXPECT_TRUE(FightSimulator::cardsused().count("Warrior Rally"));
}

// With skills on, the jester snaps the pairs in its hand away; without, it never does.
TEST_F(FightSimulatorTest, WithSkillsTheJesterSnapsThePairsInItsHand) {
    const auto plain = FightSimulator::play(clock, "Jester", "Yeti", 1, extras({"Pie", "Pie"}));
    const auto snapping =
        FightSimulator::play(clock, "Jester", "Yeti", 1, extras({"Pie", "Pie"}, {}, 1, true));
    expectclean(plain);
    expectclean(snapping);
    EXPECT_NE(plain.story, snapping.story);
}

// The search player plays every character to an end without a script error, and beats
// more fighters than the first-fit player over the same seeds. (That a seed replays the same
// game is checked across processes by the runsim_search program tests.)
TEST_F(FightSimulatorTest, TheSearchPlayerFightsToAnEndAndBeatsTheFirstFit) {
    FightSimulator::Extras search;
    search.player.search = true;
    for (const std::string& c : FightSimulator::characters()) {
        const auto a = FightSimulator::play(clock, c, "Paper Knight", 4, search);
        expectclean(a);
        EXPECT_NE(a.winner, "none") << report(a);
    }
    int searchwins = 0, firstfitwins = 0;
    for (const char* f : {"Copycat", "Loud Bird", "Paper Knight", "Cactus", "Bear", "Buster"})
        for (std::int32_t seed = 1; seed <= 3; ++seed) {
            searchwins +=
                FightSimulator::play(clock, "Warrior", f, seed, search).winner == "player";
            firstfitwins += FightSimulator::play(clock, "Warrior", f, seed).winner == "player";
        }
    EXPECT_GT(searchwins, firstfitwins);
}

// The search player keeps a pair it can still play: the fifth episode's jester draws his two
// Pies together, and snapping them away at once would leave his only blows unplayed.
TEST_F(FightSimulatorTest, TheSearchPlayerPlaysAPairBeforeItSnapsItAway) {
    FightSimulator::Extras search = extras({}, {}, 5);
    search.player.search = true;
    int pies = 0;
    for (std::int32_t seed = 1; seed <= 3; ++seed) {
        const auto r = FightSimulator::play(clock, "Jester", "Yeti", seed, search);
        expectclean(r);
        pies += std::count_if(r.story.begin(), r.story.end(), [](const std::string& l) {
            return l.find("Jester plays Pie with") != l.npos;
        });
    }
    EXPECT_GT(pies, 0);
}

// The story tells the actions a screen would show: gadget presses, spell casts, deck draws,
// the finale's party switch.
TEST_F(FightSimulatorTest, TheStoryTellsSkillsSpellsDeckPlaysAndPartySwitches) {
    FightSimulator::Extras search;
    search.player.search = true;
    const struct {
        const char* character;
        const char* fighter;
        const char* told;
    } cases[] = {
        {"Inventor", "Frog", "Inventor presses "},
        {"Witch", "Frog", "Witch casts "},
        {"Jester", "Frog", "deck: "},
        {"Backstage", "Ziza Rava", "party: switches to "},
    };
    for (const auto& c : cases) {
        const auto r = FightSimulator::play(clock, c.character, c.fighter, 3, search);
        expectclean(r);
        EXPECT_TRUE(std::any_of(r.story.begin(), r.story.end(),
                                [&](const std::string& l) { return l.find(c.told) != l.npos; }))
            << c.character << " never told \"" << c.told << "\"";
    }
}

// Every remix's rule script runs before the fight, and the fight still ends.
TEST_F(FightSimulatorTest, EveryRemixOfOurDataFightsToAnEnd) {
    for (const auto& remix : Gamedata::state().remixtemplates.vector()) {
        const auto r = FightSimulator::play(clock, "Warrior", "Yeti", 2, extras({}, {remix->name}));
        expectclean(r);
        EXPECT_NE(r.winner, "none") << report(r);
    }
}

// Fights of every pairing, then fights with each card nobody held, until every card script of
// data/ has run; every status a card script inflicts then shows on a fighter, in its plain
// form and, under the remix that turns every status alternate, in its alternate form; and
// every innate trait fights; the Robot's counter opens every counter card.
TEST_F(FightSimulatorTest, EveryCardStatusAndTraitOfOurDataComesIntoPlay) {
    const auto fighters = FightSimulator::fighters();
    for (const std::string& c : FightSimulator::characters())
        for (const std::string& f : FightSimulator::fighters())
            FightSimulator::play(clock, c, f, 2);
    const auto scripts = cardscripts();
    for (const auto& [script, cards] : scripts)
        if (!FightSimulator::scriptsrun().count(script))
            for (const std::string& card : cards) {
                const auto r = FightSimulator::play(clock, "Warrior", "Yeti", 3, extras({card}));
                EXPECT_EQ(r.scripterrors, 0) << report(r);
            }
    // Counter cards open once the Robot has counted their dice this turn: the Robot of the
    // episode that asks the machine for dice plays each, pressing its skills.
    for (const std::string& card : countercards())
        for (std::int32_t seed = 1; seed <= 40 && !FightSimulator::cardsused().count(card);
             ++seed) {
            const auto r =
                FightSimulator::play(clock, "Robot", "Yeti", seed, extras({card}, {}, 2, true));
            EXPECT_EQ(r.scripterrors, 0) << report(r);
        }
    for (const std::string& card : countercards())
        EXPECT_TRUE(FightSimulator::cardsused().count(card)) << card << " never opened";
    std::string never;
    int nevercount = 0;
    for (const auto& [script, cards] : scripts)
        if (!FightSimulator::scriptsrun().count(script))
            never += "\n  " + cards.front() + ": " + script, ++nevercount;
    RecordProperty("card_scripts", static_cast<int>(scripts.size()));
    EXPECT_EQ(nevercount, 0) << nevercount << " of " << scripts.size()
                             << " card scripts never ran:" << never;

    // A status the seeded fights happened not to show gets a few more fights with each card
    // that inflicts it.
    for (const std::string& status : inflicted(scripts))
        for (const auto& [script, cards] : scripts)
            for (int seed = 3; seed < 8 && inflicted({{script, cards}}).count(status) &&
                               !FightSimulator::statusesseen().count(status);
                 ++seed)
                FightSimulator::play(clock, "Warrior", "Yeti", seed, extras({cards.front()}));
    // A status the pairings never showed comes in through the cards that inflict it.
    const auto& seen = FightSimulator::statusesseen();
    for (const auto& [script, cards] : scripts)
        for (const std::string& status : inflicted({{script, cards}}))
            if (!seen.count(status))
                for (const std::string& card : cards)
                    expectclean(FightSimulator::play(clock, "Warrior", "Yeti", 3, extras({card})));
    for (const std::string& status : inflicted(scripts))
        EXPECT_TRUE(seen.count(status)) << status << " never showed on a fighter";
    // Under the remix that gives every status its alternate form, the same cards bring the
    // alternate statuses in.
    for (const auto& [script, cards] : scripts)
        for (const std::string& status : inflicted({{script, cards}}))
            if (Gamedata::getstatustemplate("alternate_" + status) &&
                !seen.count("alternate_" + status))
                for (const std::string& card : cards)
                    expectclean(FightSimulator::play(clock, "Warrior", "Yeti", 3,
                                                     extras({card}, {"Everything Changes"})));
    // Some land on the player only (silence): the fighters that carry those cards bring them.
    for (const auto& [script, cards] : scripts)
        for (const std::string& status : inflicted({{script, cards}}))
            if (Gamedata::getstatustemplate("alternate_" + status) &&
                !seen.count("alternate_" + status))
                for (const auto& t : Gamedata::state().fightertemplates)
                    if (std::find_first_of(t->equipment.begin(), t->equipment.end(), cards.begin(),
                                           cards.end()) != t->equipment.end() &&
                        std::find(fighters.begin(), fighters.end(), t->name) != fighters.end())
                        expectclean(FightSimulator::play(clock, "Warrior", t->name, 3,
                                                         extras({}, {"Everything Changes"})));
    for (const std::string& status : inflicted(scripts))
        if (Gamedata::getstatustemplate("alternate_" + status)) {
            EXPECT_TRUE(seen.count("alternate_" + status))
                << "alternate_" << status << " never showed on a fighter";
        }
    // A status no card of data/ inflicts comes in through a card made for the test, so its
    // rule still runs in a fight.
    for (const auto& st : Gamedata::state().statustemplates.vector())
        if (!seen.count(st->name))
            expectclean(FightSimulator::play(clock, "Warrior", "Yeti", 3,
                                             extras({inflictingcard(st->name)})));
    for (const auto& st : Gamedata::state().statustemplates)
        EXPECT_TRUE(seen.count(st->name)) << st->name << " never showed on a fighter";
    std::set<std::string> traits;
    for (const auto& t : Gamedata::state().fightertemplates)
        for (const auto& i : t->innate) traits.insert(i);
    for (const std::string& t : traits) EXPECT_TRUE(FightSimulator::traitsseen().count(t)) << t;
    std::string missing;
    int count = 0;
    for (const auto& st : Gamedata::state().statustemplates)
        if (!seen.count(st->name)) missing += " " + st->name, ++count;
    RecordProperty("statuses_never_seen", count);
    RecordProperty("statuses_never_seen_names", missing);
}

namespace fs = std::filesystem;

// Whether a line of the list holds the part.
bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Every card of both fighters loops for ever: each use ends as a script error naming its
// card, the enemy's search ends, and the fight plays to its time limit.
TEST_F(FightSimulatorTest, CardsThatNeverEndCannotHoldUpTheFight) {
    for (const auto& t : Gamedata::state().equipmenttemplates) t->script = "while (true) {}";
    const auto r = FightSimulator::play(clock, FightSimulator::characters().front(),
                                        FightSimulator::fighters().front(), 1, {}, 30);
    EXPECT_GT(r.scripterrors, 0);
    EXPECT_TRUE(mentions(r.errors, "ran too long (card ")) << FightSimulator::line(r);
}

// A card script of the tables that does not parse is counted in every fight.
TEST_F(FightSimulatorTest, ATableScriptThatDoesNotParseIsAScriptErrorOfTheFight) {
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
    EXPECT_TRUE(mentions(r.errors,
                         "In equipment.csv, line 2: \"Rusty Sword\", column 6 (\"script: on "
                         "execute\"): the script does not parse"))
        << FightSimulator::line(r);
    EXPECT_NE(FightSimulator::line(r).find("script errors " + std::to_string(r.scripterrors)),
              std::string::npos);
}

} // namespace
