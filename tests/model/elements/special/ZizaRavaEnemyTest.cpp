/*
 * Plays Ziza Rava's fight from her template and words to her last phase. startcombat and endturn
 * choose her turn, keep it as lastturn in a static state, deal its cards and set the next rule and
 * penalty for the commands. The scroll functions slide the combat camera between 1200, the board,
 * and 0, her place, and move the player's y along with it. Some tests call these steps directly,
 * and one lets the fight's queue call them. Because the states are static, the fixture rebuilds
 * them before each test and ends her combat afterwards.
 */
#include "elements/special/ZizaRavaEnemy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/templates/FighterTemplate.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Monstermode;
using elements::ZizaRavaCommands;
using elements::ZizaRavaEnemy;
using ZR = ZizaRavaEnemy;
using Cards = std::vector<std::string>;

class ZizaRavaEnemyTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        ZizaRavaCommands::state().reset();
        ZR::init();
        // A party that gives the ideal choice, whatever the seed.
        for (const char* n : {"Cactus", "The Warrior", "Skeleton"})
            Monstermode::state().cardlist.push_back(elements::Monstermodecard::make(n));
        // Only the Warrior is kept from the matchup. The Yeti is ignored here and gives way to her
        // as the game's monster below.
        std::tie(player, std::ignore) = matchup("Warrior", "Yeti");
        // The template is built after init, which empties the turn list, and after the party is
        // filled.
        her = elements::Fighter::make("Ziza Rava", false, ZR::gettemplate());
        Game::set_monster(her);
    }
    void TearDown() override {
        ZizaRavaCommands::disable();
        ZizaRavaCommands::state().reset();
        // Ending her combat also clears the stacked dice rule in the game's static state, which
        // would otherwise make later monsters roll sixes.
        ZR::endcombat();
        FightFixture::TearDown();
    }
    // Valid only once startcombat has run: until then lastturn is null and this would dereference
    // it.
    static Cards turncards() { return ZR::state().lastturn->equipment; }
    Cards dealt() const {
        Cards out;
        for (const auto& c : her->equipment) out.push_back(c->name);
        return out;
    }
    // The cast cuts off fractions, so one frame is added to avoid stopping short: 0.6 seconds
    // become 37 frames.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60) + 1); }
    FighterPtr player, her;
};

TEST_F(ZizaRavaEnemyTest, InitStartsFromTheWordsTableWithTheCameraBelow) {
    // The table's text has no plain commas or quotes inside a line: "[;]" is read as a comma and
    // "~" as a quote. A number that does not parse, such as "x", counts as 0, which is why "Who?"
    // is found under key 0.
    file("data/text/cutscenes/specialenemyencounters.csv",
         "speaker,number,line,second\nZiza Rava Intro,0,Hi[;] ~you~!,\nZiza Rava,x,Who?,Me\n"
         "Contestant,3,Go!,\n");
    // SetUp has already filled the turn list, so this second init must also clear it.
    ZR::init();
    const auto& s = ZR::state();
    EXPECT_EQ(s.camera_top, 0);
    EXPECT_EQ(s.camera_bottom, 1200);
    EXPECT_TRUE(s.turnlist.empty());
    EXPECT_FALSE(s.active);
    EXPECT_EQ(s.zizaravaintro, "Hi, \"you\"!");
    EXPECT_EQ(s.firstwordmap.at(0), "Who?");
    EXPECT_EQ(s.lastwordmap.at(0), "Me");
    EXPECT_EQ(s.contestantresponsewordmap.at(3), "Go!");
}

TEST_F(ZizaRavaEnemyTest, HerTemplateIsBuiltInCode) {
    const auto t = ZR::gettemplate();
    EXPECT_EQ(t->name, "Ziza Rava");
    EXPECT_EQ(t->level, 1000);
    EXPECT_EQ(t->health, 200);
    EXPECT_EQ(t->dice, 5);
    EXPECT_EQ(t->innate, Cards{"randomequipmentzizarava"});
    EXPECT_TRUE(t->introisdialogue && t->alwayssaylastwords);
    EXPECT_FALSE(t->lastwords1.empty());
    // Her last words come from the same numbered words as her first ones, under 7.
    EXPECT_EQ(t->lastwords1, ZR::firstword(7));
    // SetUp has built the template once already, so a size of 6 also shows that building it again
    // does not append to the list.
    EXPECT_EQ(ZR::state().turnlist.size(), 6u);
    EXPECT_EQ(ZR::state().lastturn, nullptr);
}

// Her phases end to end by her turns' ends: judgements, the wheel, its rotation with the
// commands it draws, the preparation at 80 hit points and the final rotation.
TEST_F(ZizaRavaEnemyTest, HerTurnsWalkThePhases) {
    ZR::startcombat(her);
    std::vector<Cards> seen = {turncards()};
    // The opening turn plus four ends of turn give the five entries compared below.
    for (int i = 0; i < 4; ++i) {
        ZR::endturn(her);
        seen.push_back(turncards());
    }
    // The party yields six judgement cards in the order green, hats, plants, shields, swords,
    // swords. They are dealt from the back, one, then two, then three, which uses up the list
    // before the wheel.
    const std::vector<Cards> judgements = {
        {"Judgement@swords"},
        {"Judgement@swords", "Judgement@shields"},
        {"Judgement@plants", "Judgement@hats", "Judgement@green"},
        {"Wheel of Fortune"},
        {"Divine Sword", "Cornucopia"}};
    EXPECT_EQ(seen, judgements);
    auto& commands = ZizaRavaCommands::state();
    EXPECT_EQ(commands.nextpenalty, "lose5hp");
    // The first turn after the wheel has a fixed penalty but an empty rule, the selector that
    // changerule answers with a draw from its whole list.
    EXPECT_EQ(commands.nextrule, "");
    EXPECT_EQ(commands.turncount, 0);
    EXPECT_EQ(her->firstwords, ZR::firstword(4));
    EXPECT_TRUE(her->canspeakfirstwords && her->alwaysspeakfirstwords);

    // The rotation has six turns. The sixth entry is the Divine Sword with Cornucopia already seen
    // after the wheel, and Divine Hammer then starts the round again.
    const std::vector<Cards> wheel = {{"Divine Hammer"},    {"Divine Dagger"},
                                      {"Divine Sword"},     {"Divine Axe"},
                                      {"Divine Megaphone"}, {"Divine Sword", "Cornucopia"},
                                      {"Divine Hammer"}};
    // Odd turn counts pick a rule from the player's cards, the easy way for counts 1 and 3 and the
    // full way from 5 on. An empty string marks the even counts, where the rule comes from the
    // dice and may be either easy or medium.
    const std::vector<std::string> rules = {"equipment_easy", "", "equipment_easy", "",
                                            "equipment",      "", "equipment"};
    for (std::size_t t = 0; t < wheel.size(); ++t) {
        ZR::endturn(her);
        EXPECT_EQ(turncards(), wheel[t]) << "turn count " << t + 1;
        if (rules[t].empty())
            EXPECT_TRUE(commands.nextrule == "easy" || commands.nextrule == "medium");
        else
            EXPECT_EQ(commands.nextrule, rules[t]);
        EXPECT_FALSE(commands.nextpenalty.empty());
    }
    // No card is played in this test, so the commands are switched on by hand; otherwise their end
    // after the preparation could not be seen.
    commands.active = true;
    // Her hit points are looked at when a turn ends, so the change must come before endturn. The
    // preparation then replaces the next wheel turn.
    her->hp = 80;
    ZR::endturn(her);
    EXPECT_EQ(ZR::state().lastturn->state, "zizarava_final_phaseprepare");
    EXPECT_EQ(turncards(), Cards{"Divine Rod"});
    ZR::endturn(her);
    EXPECT_FALSE(commands.active) << "her commands end with the preparation";
    EXPECT_EQ(her->firstwords, ZR::firstword(5));
    std::vector<Cards> last;
    for (int i = 0; i < 5; ++i) {
        // Read before endturn, since the first final card was already chosen when the preparation
        // ended. Four cards rotate, so the fifth entry is Meteor again.
        last.push_back(turncards());
        ZR::endturn(her);
    }
    EXPECT_EQ(last,
              (std::vector<Cards>{
                  {"Meteor"}, {"Apocalypse"}, {"Absolute Zero"}, {"Mega Storm"}, {"Meteor"}}));
}

TEST_F(ZizaRavaEnemyTest, EveryTurnDealsItsCardsAndEveryDieShowsSix) {
    ZR::startcombat(her);
    states::Combat::state().turn = "monster";
    for (int turn = 0; turn < 6; ++turn) {
        EXPECT_EQ(dealt(), turncards()) << turn;
        EXPECT_TRUE(Game::state().rules_stackenemydice);
        // No seed is set: five sixes on each turn must come from the stacking rule and not from
        // luck.
        for (const auto& d : her->rolldice(5, 0, 0, 0, "diceroll", true))
            EXPECT_EQ(d->basevalue, 6) << turn;
        // Empties the pool so that one turn's dice do not pile up into the next.
        her->dicepool.clear();
        ZR::endturn(her);
    }
    ZR::endcombat();
    EXPECT_FALSE(Game::state().rules_stackenemydice);
}

TEST_F(ZizaRavaEnemyTest, TheIntroRaisesTheCameraThenStartsHerMusic) {
    const double home = StageSize::current().height - 649;
    // The player's y and the camera move by the same distance in opposite directions: 1200 to 0
    // for the camera puts the player at home + 1200, off the stage.
    Game::set_combatcamera(1200);
    player->y = home;
    ZR::scrollup_intro();
    wait(5.4);
    // The rise ends between these two waits. The music's phase must stay empty until the camera
    // has arrived.
    EXPECT_GT(Game::get_combatcamera(), 0);
    EXPECT_TRUE(ZR::state().combatphase.empty());
    wait(0.2);
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), 0);
    EXPECT_DOUBLE_EQ(player->y, home + 1200);
    EXPECT_EQ(ZR::state().combatphase, "entercombat_zizarava_phase2");

    // Each scroll starts from where the one before left the camera, so the order of these steps
    // matters. In selection mode the camera comes down without bringing the player back.
    Monstermode::state().mode = "selection";
    ZR::scrolldown_intro();
    wait(2.1);
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), 1200);
    EXPECT_DOUBLE_EQ(player->y, home + 1200) << "the player stays off while choosing";
    Monstermode::state().mode = "monster";
    ZR::scrollup_previewmoves();
    wait(0.6);
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), 0);
    // Outside selection the way down carries the player along, back to where he started.
    ZR::scrolldown_previewmoves();
    wait(0.6);
    EXPECT_DOUBLE_EQ(player->y, home);
}

// Her fall, however the fight was won, raises the stage to her for her last words; outside
// her fight the camera stays where it is.
TEST_F(ZizaRavaEnemyTest, HerFallRaisesTheStageOnlyInHerFight) {
    Game::set_combatcamera(ZR::state().camera_bottom);
    ZR::showfall();
    wait(0.6);
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), ZR::state().camera_bottom);
    // Only the flag is set, with no turn begun, so the second call differs from the first in
    // nothing else.
    ZR::state().active = true;
    ZR::showfall();
    wait(0.6);
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), ZR::state().camera_top);
}

// Her fight as the queue plays it: the stage rises to her while she speaks and her music
// starts its second phase, comes down to the board for the roll, and rises again at the end
// of the player's turn; her next words move the music on.
TEST_F(ZizaRavaEnemyTest, HerFightMovesTheStageAndHerMusicThroughTheQueue) {
    ZR::state().active = true;
    Game::set_combatcamera(ZR::state().camera_bottom);
    begin(player, her);
    std::vector<std::string> seen;
    std::vector<double> stops; // where the camera stood still, in order
    double last = Game::get_combatcamera();
    int still = 0;
    // Ends after 3600 frames or twelve states at the latest, so a stuck queue fails the checks
    // below instead of hanging the test.
    for (int i = 0; i < 60 * 60 && seen.size() < 12; ++i) {
        frames(1);
        const std::string& at = states::Combat::state().state;
        if (seen.empty() || seen.back() != at) seen.push_back(at);
        const double camera = Game::get_combatcamera();
        still = camera == last ? still + 1 : 0;
        // A stop is a camera unchanged for 30 frames. Testing for exactly 30 records a long rest
        // once, and comparing with the last stop keeps a pause at the same height from counting
        // twice.
        if (still == 30 && (stops.empty() || stops.back() != camera)) stops.push_back(camera);
        last = camera;
        if (at == "playerturn:zizaravascrollup") break;
    }
    // The loop leaves as soon as the last rise begins. These frames let it finish, and its end is
    // then added by hand.
    frames(90);
    stops.push_back(Game::get_combatcamera());
    EXPECT_EQ(stops, (std::vector<double>{1200, 0, 1200, 0}));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "playerturn:zizaravascrollup"), seen.end());
    const auto events = soundlog.events();
    const auto phase2 = std::find(events.begin(), events.end(), "entercombat_zizarava_phase2");
    ASSERT_NE(phase2, events.end());
    // The search starts at the second phase, so the third is accepted only if it comes after it.
    EXPECT_NE(std::find(phase2, events.end(), "entercombat_zizarava_phase3"), events.end())
        << "her first words, said after the rise, move the music on";
    EXPECT_EQ(ZR::state().combatphase, "entercombat_zizarava_phase3");
}

} // namespace
