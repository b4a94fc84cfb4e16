#pragma once

#include <fstream>
#include <memory>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/TurnHistory.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/sim/FirstFitController.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "states/fight/Combat.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/GameFixture.h"
#include "support/game/ShippedGame.h"
#include "BuildPaths.h"

// A player script: the first-fit player, or one that asks to flee on a given turn.
class ScriptedPlayer : public FirstFitController {
public:
    explicit ScriptedPlayer(bool useskills = false) : FirstFitController(useskills) {}
    int fleeonturn = 0;
    // Places nothing and waits while set.
    bool idle = false;
    void playerturn(elements::Fighter& player, elements::Fighter& monster) override {
        if (player.doendturnnow || idle) return;
        if (fleeonturn && states::Combat::state().turncount >= fleeonturn) {
            player.doendturnnow = true;
            states::Combat::addcommand("startflee");
            return;
        }
        FirstFitController::playerturn(player, monster);
    }
};

// The shipped data loaded, the real fighter class registered, and a fight run on the fake
// clock one frame of 1/60 s at a time.
class FightFixture : public GameFixture {
protected:
    using FighterPtr = std::shared_ptr<elements::Fighter>;

    void SetUp() override {
        elements::Fighter::registerclass();
        GameFixture::SetUp();
        loadshippedgame(11);
    }
    void TearDown() override {
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        kit::tween::Tweens::shared().clear();
        // The deck's and spellbook's cards free their graphics; the fresh contexts of the
        // base's tear-down drop the rest (a fade left mid-way, a run's level-up rewards).
        elements::Deck::reset();
        elements::Spellbook::reset();
        GameFixture::TearDown();
    }

    // A character's first episode, and the player's template of it.
    static std::shared_ptr<elements::templates::EpisodeTemplate> episode(const std::string& n) {
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == n && !c->episodes.empty()) return c->episodes.front();
        return nullptr;
    }
    static std::shared_ptr<elements::templates::FighterTemplate> character(const std::string& n) {
        const auto e = episode(n);
        return e ? e->fightertemplate : nullptr;
    }
    // The character as the player of its first episode, which is then the one being played.
    static FighterPtr hero(const std::string& n) {
        RunEpisode::state().activeepisode = episode(n);
        auto f = elements::Fighter::make(n, false, character(n));
        // A character whose episode lists no skill card is still the one playing.
        if (!f->isplayer) f->createplayer(nullptr);
        return f;
    }
    // A character against a fighter of our data, both set in the game state, as most rule
    // tests want them (made in that order: the order of arguments is not defined).
    static std::pair<FighterPtr, FighterPtr> matchup(const std::string& character,
                                                     const std::string& fighter) {
        FighterPtr player = hero(character);
        FighterPtr monster = elements::Fighter::make(fighter);
        Game::set_player(player);
        Game::set_monster(monster);
        return {player, monster};
    }
    void begin(const FighterPtr& player, const FighterPtr& monster) {
        Game::set_player(player);
        Game::set_monster(monster);
        states::Combat::startcombat(monster);
    }
    // The Warrior's fight against the Frog begun, the enemy's script idle; the player.
    FighterPtr beginwarriorvsfrog() {
        auto [p, m] = matchup("Warrior", "Frog");
        begin(p, m);
        script->idle = true;
        return p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            script->frame();
            states::Combat::update();
            // The fades a fight leaves by, as the screen's frame runs them.
            FadeControl::update();
        }
    }
    // Runs until the fight has left for another screen; false when it never does.
    bool fighttoend(int maxseconds = 600) {
        for (int i = 0; i < maxseconds * 60; ++i) {
            frames(1);
            if (!states::Combat::state().scene.empty()) return true;
        }
        return false;
    }
    static std::string tracetext() {
        std::string out;
        for (const auto& line : states::Combat::state().trace) out += line + "\n";
        return out;
    }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(ROLLMIRE_FIXTURES) + "/combat/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<ScriptedPlayer> script = std::make_shared<ScriptedPlayer>();
};
