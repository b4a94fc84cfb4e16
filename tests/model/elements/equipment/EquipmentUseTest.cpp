/*
 * Plays whole uses of a card and checks damage, sounds, statuses and the state the card is left
 * in. The shared helper places dice and starts the action, which first settles curses and reuse;
 * the card or a copy of it then flies for half a second, and the script and its hooks run when it
 * lands. Tests therefore check some things at once and others after 31 frames. Statuses and rules
 * must be set before the stage that reads them, which is why some tests change them between the
 * hit and a repeat.
 */
#include "support/game/CardFixture.h"
#include "audio/SoundHistory.h"
#include "game/state/TutorialSwitches.h"
#include "audio/SoundAssets.h"
#include "support/game/ShownParticles.h"

#include <functional>

#include "elements/statuses/StatusEffect.h"
#include "game/cutscene/Tutorial.h"
#include "game/script/Script.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "states/frontend/LoadStuff.h"
#include "states/options/Settings.h"

namespace {

// A fury's repeat: the card back home in a quarter second, then its flight.
constexpr int REPEATFRAMES = 15 + 31;

using elements::DiceSlotType;
using elements::Equipment;
using K = DiceSlotType;
using Strings = std::vector<std::string>;

// Club is the plain card of these tests: it hits for its die, so a 4 takes 20 health to 16. It has
// a different sound for each side, which lets a test tell whose sound was picked.
class EquipmentUse : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // The first test reads the log of tutorial events, and this switch is set for that before
        // any card is used.
        TutorialSwitches::state().waitingforevent = true;
        auto t = addtemplate("Club", {K::NORMAL});
        t->playersound = "club_hit";
        t->enemysound = "club_enemy";
    }
    // Places the dice and uses the card on the monster.
    void use(const Card& c, const std::vector<int>& faces,
             const std::shared_ptr<FakeFighter>& actor = nullptr) {
        // A face that the slot refuses is simply left off the card, so tests must pick faces that
        // fit.
        for (int f : faces) c->assigndice(die(f, actor ? actor : player));
        auto who = actor ? actor : player;
        // The target is whichever side is not acting; without an actor the player attacks the
        // monster.
        c->doequipmentaction(who, who == player ? monster : player, 1, c->assigneddice);
    }
};

TEST_F(EquipmentUse, APlainUseFliesThenRunsItsScriptSoundsAndBookkeeping) {
    auto c = card("Club");
    use(c, {4});
    EXPECT_TRUE(c->playinganimation);
    // The flight takes 30 frames: 29 fall just short of the landing, and two more pass it.
    frames(29);
    EXPECT_EQ(monster->hp, 20) << "the script waits for the card to land";
    frames(2);
    EXPECT_EQ(monster->hp, 16);
    EXPECT_EQ(player->hp, 20);
    EXPECT_EQ(shownparticles::symbols(), Strings{"[attack_medium]"});
    EXPECT_EQ(sounds(), (Strings{"chat_warrior_voice", "club_hit"}));
    EXPECT_EQ(TutorialSwitches::state().eventlog, Strings{"equipmentused"});
    EXPECT_FALSE(c->ready);
    EXPECT_FALSE(c->show);
    EXPECT_TRUE(c->usedthisbattle);
    EXPECT_EQ(c->timesused, 1);
    EXPECT_EQ(c->assigneddice[0]->dicealpha, 0);
    EXPECT_EQ(player->equipmentused, 1);
    EXPECT_EQ(player->equipmentslotsleft, 1);
    EXPECT_EQ(player->equipmenthistory->size(), 1u);
    // A normal use sends the card off the top of the screen.
    EXPECT_LT(c->y, 0);
}

TEST_F(EquipmentUse, SoundsPickTheOverrideOrTheSidesOwnAndMarkTheVariant) {
    auto enemy = card("Club");
    enemy->equippedby = monster;
    use(enemy, {2}, monster);
    frames(40);
    EXPECT_EQ(sounds(), (Strings{"club_enemy", "chat_warrior_voice"})); // the player reacts
    auto t = addtemplate("Mace", {K::NORMAL}, "add1");
    t->playersound = "mace_hit";
    auto up = card("Mace+");
    use(up, {2});
    frames(31);
    EXPECT_EQ(sounds(), (Strings{"chat_warrior_voice", "mace_hit", "equipmentisupgraded"}));
    // The override silences both the hit and the mark for an upgraded card; the fighter's voice is
    // still heard.
    t->sfxoverride = "none";
    auto quiet = card("Mace+");
    use(quiet, {2});
    frames(31);
    EXPECT_EQ(sounds(), (Strings{"chat_warrior_voice"}));
}

// Each hook of a use runs as a game script of its fighter and card: its damage lands on top
// of the card's 4, on the side its kind aims at.
TEST_F(EquipmentUse, ItsHooksRunAsGameScriptsOfTheirFighter) {
    // Health on both sides is checked after each case, since a hook aimed at the wrong side would
    // otherwise pass.
    struct Case {
        const char* hook;
        std::function<void(const Card&)> set;
        bool byenemy;
        int playerhp, monsterhp;
    };
    // Both sides start at 20 and the card takes 4. In the first case d is the power, 4, so the
    // hook takes 4 more and leaves 12. Fury's hook takes 1 and leaves 15, and the echo takes 2 and
    // leaves 14. In the enemy's case the player loses 4 and 1, which leaves 15.
    const Case cases[] = {
        {"before execute, with the power as d",
         [](const Card& c) { c->scriptbeforeexecute = "attack(d);"; }, false, 20, 12},
        {"fury",
         [this](const Card& c) {
             player->give("fury", 1);
             c->scriptiffury = "attack(1);";
         },
         false, 20, 15},
        {"another card's echo",
         [this](const Card&) {
             auto echo = card("Club");
             echo->scriptonanyequipmentuse = "attack(2);";
             player->equipment = {echo};
         },
         false, 20, 14},
        {"the enemy's rule hook",
         [](const Card&) { Rules::state().extrascript_enemyequipmentuse = {"attack(1);"}; }, true,
         15, 20},
    };
    for (const Case& k : cases) {
        // The fury's repeat is its own test: a fresh table each time.
        kit::tween::Tweens::shared().clear();
        player->hp = monster->hp = 20;
        player->equipment.clear();
        auto c = card("Club");
        if (k.byenemy) c->equippedby = monster;
        k.set(c);
        use(c, {4}, k.byenemy ? monster : nullptr);
        // Long enough for the first landing but not for fury's repeat, whose damage would spoil
        // the sum.
        frames(31);
        EXPECT_EQ(player->hp, k.playerhp) << k.hook;
        EXPECT_EQ(monster->hp, k.monsterhp) << k.hook;
        // A script's failure is kept in its state, so it has to be looked for; otherwise wrong
        // damage would be the one sign of it.
        EXPECT_FALSE(Script::state().error.has_value()) << k.hook;
    }
}

TEST_F(EquipmentUse, AMonsterHitSaysItsVoiceLineThroughTheAudioFrontEnd) {
    // The voice line needs all three: a file in the install folder, the working folder pointing
    // there, and the voice's name in the list.
    file("soundstuff/voiceovers/slime/action/grr.ogg");
    audio::SoundAssets::state().cwd = install.string();
    audio::SoundAssets::state().voicelist = {"slime"};
    monster->voice = "slime";
    use(card("Club"), {4});
    frames(31);
    // Held by reference, so the check after the later frames sees new entries.
    const auto& heard = audio::SoundHistory::current().fullaudiohistory;
    EXPECT_TRUE(heard.empty());
    frames(7); // the reaction comes 0.1 s after the hit
    EXPECT_EQ(heard, Strings{"voiceovers/slime/action/grr"});
}

TEST_F(EquipmentUse, ACurseFizzlesTheCardAndSpendsTheCurse) {
    player->give("curse", 1);
    // Odds of 100 make the curse certain and 0 rules it out, so no test here depends on chance.
    Rules::state().curseodds = 100;
    auto c = card("Club");
    use(c, {4});
    EXPECT_EQ(sounds(), (Strings{"_curse"}));
    EXPECT_FALSE(player->hasstatus("curse"));
    EXPECT_FALSE(c->ready);
    EXPECT_TRUE(c->assigneddice[0]->consumed);
    ASSERT_EQ(c->animation.size(), 1u);
    EXPECT_EQ(c->animation[0]->commands[1].name, "screenshake");
    // This runs well past the landing, so a script that was merely late would be caught.
    frames(40);
    EXPECT_EQ(monster->hp, 20) << "a fizzled card runs no script";
    player->give("curse", 1);
    auto skill = card("Club");
    skill->makeskillcard();
    use(skill, {3});
    EXPECT_TRUE(player->hasstatus("curse")); // skill cards are never cursed
    Rules::state().curseodds = 0;
    use(card("Club"), {3});
    EXPECT_TRUE(player->hasstatus("curse"));
}

TEST_F(EquipmentUse, TheCursedOverlayGlitchesForAnErrorThenFadesAway) {
    auto c = card("Club");
    c->animate("error");
    // The checks fall at 0.5, 1.0 and 1.25 seconds: full overlay, part way through the fade, and
    // gone.
    frames(30, {c});
    EXPECT_EQ(c->cursedimage, 1);
    EXPECT_TRUE(c->useglitch);
    frames(30, {c});
    EXPECT_GT(c->cursedimage, 0) << "fading from 0.8 s on";
    frames(15, {c});
    EXPECT_EQ(c->cursedimage, 0);
    EXPECT_FALSE(c->useglitch);
}

TEST_F(EquipmentUse, AReversedCurseTurnsTheActionOnItsUser) {
    // Two are given so that the drop to 1 shows that a use spends one and not the whole status.
    player->give("alternate_curse", 2);
    Rules::state().curseodds = 100;
    Rules::state().extrascript_playerequipmentuse = {"attack(1);"};
    auto c = card("Club");
    use(c, {5});
    EXPECT_EQ(player->status("alternate_curse"), 1);
    frames(31);
    // The card's 5 and the rule hook's 1 both land on the player: the hook ran reversed too.
    EXPECT_EQ(player->hp, 14);
    EXPECT_EQ(monster->hp, 20);
    EXPECT_GT(c->y, 2160); // it flew off the bottom
    EXPECT_EQ(sounds(), (Strings{"_curse", "chat_warrior_voice", "club_hit"}));
}

TEST_F(EquipmentUse, AReusableCardSendsACopyAndStaysReady) {
    auto c = card("Dagger");
    ASSERT_EQ(c->reuseable, 3);
    use(c, {2});
    EXPECT_TRUE(c->ready);
    EXPECT_EQ(c->usesleft, 2);
    EXPECT_EQ(c->overwritefinalline, "[gray](2 uses this turn)");
    ASSERT_EQ(c->tempreuseableequipment.size(), 1u);
    // The die moves to the copy and its link back is changed to match. That empties the card's own
    // slot, so it can be used again while the copy is still in flight.
    auto copy = c->tempreuseableequipment[0];
    EXPECT_EQ(c->assigneddice[0], nullptr);
    ASSERT_NE(copy->assigneddice[0], nullptr);
    EXPECT_EQ(copy->assigneddice[0]->assigned.lock(), copy);
    frames(31);
    EXPECT_FALSE(copy->show);
    EXPECT_TRUE(c->ready);
    EXPECT_EQ(monster->hp, 18) << "the copy's use ran the card's script";
    c->resetfornewturn("player");
    // Copies are kept for the turn and dropped when the next one starts, which also refills the
    // uses to 3.
    EXPECT_TRUE(c->tempreuseableequipment.empty());
    EXPECT_EQ(c->usesleft, 3);
}

TEST_F(EquipmentUse, RecycleKeepsTheStatusAndReequipSpendsIt) {
    player->give("recycle", 1);
    auto c = card("Club");
    use(c, {2});
    EXPECT_TRUE(c->ready);
    EXPECT_TRUE(player->hasstatus("recycle"));
    // Recycle is taken away first; otherwise it could be what keeps the second card ready.
    player->removestatus("recycle");
    player->give("reequipnext", 1);
    auto d = card("Club");
    use(d, {2});
    EXPECT_TRUE(d->ready);
    EXPECT_FALSE(player->hasstatus("reequipnext"));
}

TEST_F(EquipmentUse, UnderTheRustRuleACardWearsOutAndBreaks) {
    Rules::state().inventor_equipmentrust = 2;
    auto c = card("Club");
    EXPECT_EQ(c->totalusesremaining, 2);
    use(c, {3});
    EXPECT_TRUE(c->ready);
    EXPECT_EQ(c->totalusesremaining, 1);
    // The first copy is allowed to land before the second use begins.
    frames(31);
    use(c, {3});
    EXPECT_FALSE(c->ready);
    EXPECT_FALSE(c->active);
    EXPECT_FALSE(c->playinganimation) << "only its copy flies";
    // Breaking sets the count to -1 and not to 0, so 1 goes straight to -1 on the last use.
    EXPECT_EQ(c->totalusesremaining, -1);
    EXPECT_TRUE(logged("Error: Inventor Gadgets not available")); // the Warrior has none
    EXPECT_EQ(c->animation.back()->commands[2].text, "[curse] Error!");
    auto enemy = card("Club");
    enemy->equippedby = monster;
    use(enemy, {3}, monster);
    EXPECT_EQ(enemy->totalusesremaining, 0); // the enemy's cards do not reuse under rust
    EXPECT_TRUE(enemy->tempreuseableequipment.empty());
}

// A reusable card counted both its turn's uses and the rust's, refilling its uses each
// time: past its count it fired without end, and it never wore out.
TEST_F(EquipmentUse, UnderTheRustRuleAReusableCardWearsOutAndKeepsItsUsesATurn) {
    Rules::state().inventor_equipmentrust = 3;
    addtemplate("Sling", {K::NORMAL})->reuseable = 2;
    auto c = card("Sling");
    // For the player the rust count of 3 decides and not the card's own 2: it is still ready after
    // two uses in the same turn and breaks on the third.
    for (int i = 0; i < 2; ++i) {
        use(c, {3});
        EXPECT_TRUE(c->ready) << "use " << i + 1;
        frames(31);
    }
    use(c, {3});
    EXPECT_FALSE(c->ready);
    EXPECT_EQ(c->totalusesremaining, -1) << "worn out on its third use";
    auto enemy = card("Sling");
    enemy->equippedby = monster;
    use(enemy, {3}, monster);
    EXPECT_TRUE(enemy->ready);
    frames(31);
    use(enemy, {3}, monster);
    EXPECT_FALSE(enemy->ready) << "two uses a turn, as without the rule";
}

TEST_F(EquipmentUse, FuryRepeatsTheCardAndSpendsItself) {
    player->give("fury", 1);
    auto c = card("Club");
    use(c, {4});
    frames(31);
    EXPECT_EQ(sounds(), (Strings{"chat_warrior_voice", "equipmentisfury", "club_hit"}));
    EXPECT_EQ(monster->hp, 16);
    EXPECT_FALSE(player->hasstatus("fury"));
    EXPECT_TRUE(c->show);
    EXPECT_EQ(c->assigneddice[0]->dicealpha, 1); // the dice stay for the repeat
    EXPECT_TRUE(c->playinganimation) << "on its way back to fire again";
    frames(REPEATFRAMES);
    EXPECT_EQ(monster->hp, 12) << "the repeat hits with the same die";
    // A further span in which a third hit would land if the fury had not been spent.
    frames(REPEATFRAMES);
    EXPECT_EQ(monster->hp, 12) << "the fury is spent";
}

// A curse that fizzles the fury's repeat leaves the card at home, done: the end of the turn
// waits on cards still playing, and this one would never have finished.
TEST_F(EquipmentUse, ARepeatTheCurseFizzlesIsDonePlaying) {
    player->give("fury", 1);
    auto c = card("Club");
    use(c, {4});
    frames(31);
    ASSERT_TRUE(c->playinganimation);
    // The curse is given after the first hit, so that use is untouched and the repeat has to pass
    // the curse check for itself.
    player->give("curse", 1);
    Rules::state().curseodds = 100;
    frames(REPEATFRAMES);
    EXPECT_FALSE(player->hasstatus("curse")) << "the repeat was cursed";
    EXPECT_EQ(monster->hp, 16);
    EXPECT_FALSE(c->playinganimation);
}

TEST_F(EquipmentUse, PreventDefaultAndMaintainFuryLimitTheRepeat) {
    player->give("fury", 1);
    player->getstatus("fury")->value = 2; // fury does not stack by adding: two uses set here
    auto c = card("Club");
    // This flag stops the repeat but not the cost: fury falls from 2 to 1. It clears itself, so it
    // holds for one use.
    c->preventdefault = true;
    use(c, {4});
    frames(31 + REPEATFRAMES);
    EXPECT_EQ(monster->hp, 16) << "no repeat";
    EXPECT_FALSE(c->preventdefault);
    EXPECT_EQ(player->status("fury"), 1);
    auto kept = card("Club");
    // With this flag the repeat happens without spending fury. alreadyfuryed then marks the card
    // so that the fury still held does not start another repeat, and both flags are cleared when
    // the repeat is done. The health goes from 16 to 12 and then to 8.
    kept->maintainfury = true;
    use(kept, {4});
    frames(31);
    EXPECT_TRUE(kept->alreadyfuryed);
    EXPECT_EQ(player->status("fury"), 1);
    // The repeat comes, and repeats no more.
    frames(REPEATFRAMES);
    EXPECT_EQ(monster->hp, 8);
    EXPECT_FALSE(kept->alreadyfuryed);
    EXPECT_FALSE(kept->maintainfury);
    frames(REPEATFRAMES);
    EXPECT_EQ(monster->hp, 8);
}

// A card that grants fury, used while fury is held, repeats on the fury held when it was used
// and not on the fury its own repeats give back: it once fed itself for ever, a fight's
// turn never ending while the target took no damage.
TEST_F(EquipmentUse, ACardGrantingFuryRepeatsOnlyOnTheFuryItFound) {
    auto t = addtemplate("Horn", {K::NORMAL});
    // The use itself grants fury, and the hook's 1 damage counts how often the card ran. Starting
    // with one fury, the use and its repeat take 20 to 18; the same again later gives 16.
    t->script = "inflictself(FURY);";
    t->scriptiffury = "attack(1);";
    player->give("fury", 1);
    auto c = card("Horn");
    use(c, {4});
    // Time for ten repeats, so a card that kept feeding itself would show in the damage.
    frames(31 + 10 * REPEATFRAMES);
    EXPECT_EQ(monster->hp, 18) << "the use and its one repeat";
    EXPECT_FALSE(c->playinganimation);
    EXPECT_EQ(player->status("fury"), 1) << "the last use's own grant is kept";
    // Used again later in the turn, it finds that fury and repeats once more.
    use(c, {4});
    frames(31 + 10 * REPEATFRAMES);
    EXPECT_EQ(monster->hp, 16);
    EXPECT_FALSE(c->playinganimation);
}

TEST_F(EquipmentUse, AlternateFuryCostsTheCardNextTurnAndSkillCardsNeverRepeat) {
    player->give("alternate_fury", 1);
    auto c = card("Club");
    use(c, {4});
    frames(31);
    // The repeat has a price here: the card is not available next turn.
    EXPECT_FALSE(c->availablenextturn);
    player->give("fury", 1);
    auto skill = card("Club");
    skill->makeskillcard();
    use(skill, {4});
    frames(31);
    // The skill card neither repeats nor spends the fury, and it is hidden after its one use.
    EXPECT_EQ(player->status("fury"), 1);
    EXPECT_FALSE(skill->show);
}

TEST_F(EquipmentUse, ADodgeSkipsTheScriptButNotTheBookkeeping) {
    monster->give("dodge", 1);
    auto c = card("Club");
    use(c, {4});
    frames(31);
    // The sound of the dodge takes the place of the card's own hit.
    EXPECT_EQ(sounds(), (Strings{"chat_warrior_voice", "use_dodge_status_to_avoid"}));
    EXPECT_EQ(monster->hp, 20);
    EXPECT_FALSE(monster->hasstatus("dodge"));
    EXPECT_EQ(c->timesused, 1);
    EXPECT_EQ(player->equipmentslotsleft, 1);
}

TEST_F(EquipmentUse, ACardTurnedByAnOddPowerCannotBeDodged) {
    addtemplate("Twin", {K::NORMAL, K::NORMAL})->castdirection = 2;
    // The power decides: 3 and 4 make 7, which is odd, so the dodge is not used up; 4 and 4 make
    // 8, so it is. What remains of the status is removed before the next row.
    for (auto [faces, dodged] : {std::pair{std::vector<int>{3, 4}, false}, {{4, 4}, true}}) {
        monster->give("dodge", 1);
        auto c = card("Twin");
        use(c, faces);
        frames(31);
        EXPECT_EQ(monster->hasstatus("dodge"), !dodged);
        monster->removestatus("dodge");
    }
    monster->give("alternate_dodge", 1);
    Rules::state().alternatedodgeodds = 100;
    use(card("Club"), {2});
    frames(31);
    EXPECT_FALSE(monster->hasstatus("alternate_dodge"));
}

TEST_F(EquipmentUse, TheDeckRedrawsItsPileAfterAUse) {
    player->layout = elements::EquipmentLayout::DECK;
    // The deck is not handed a fighter, so the player is also made the game's current one.
    Game::set_player(player);
    elements::Deck::addtodiscard(elements::Deck::createcard("Dagger"));
    use(card("Club"), {2});
    frames(31);
    EXPECT_TRUE(elements::Deck::state().inplaypile.empty());
    // The draw comes a little after the landing, so the pile is checked both before and after it.
    frames(13);
    EXPECT_EQ(elements::Deck::state().inplaypile.size(), 1u);
}

// Covers both kinds of flight: the Dagger sends a copy and the Club flies itself.
TEST_F(EquipmentUse, NothingOutlivesACardGoneMidFlight) {
    auto c = card("Dagger");
    use(c, {2});
    auto d = card("Club");
    use(d, {2});
    c.reset();
    d.reset();
    // The history is cleared as well, so that it cannot keep a used card alive.
    player->equipmenthistory->clear();
    frames(60);
    EXPECT_TRUE(TutorialSwitches::state().eventlog.empty());
    // The tweens have to end by themselves and without running the use, as the empty event log
    // shows. A callback that kept its card alive would fail here.
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

} // namespace
