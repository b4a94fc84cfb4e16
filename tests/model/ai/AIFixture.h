/*
 * Sets up what an AI test needs: a test makes cards, hands them to fighters, snapshots two
 * fighters into the arena, then lists, prints or applies moves on the board it gets back. Boards
 * come back as references into `arena`, a member, so they must not be used once the test has
 * ended. Setup and teardown both reset the contexts and the rules, and setup fixes the random
 * seed, so that state kept there does not leak from one test into the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIMove.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "support/game/FreshContexts.h"

// Fighters and cards made by hand (no data tables), the boards the AI makes of them, and
// the log captured.
class AIFixture : public ::testing::Test {
protected:
    using K = elements::DiceSlotType;
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    using CardPtr = std::shared_ptr<elements::Equipment>;

    void SetUp() override {
        freshgamecontexts();
        Rules::reset();
        lumenkit::Random::set_seed(1234);
        // The callback captures `this`, so it must not outlive the fixture; the one it replaces is
        // kept for TearDown to put back.
        previous =
            kit::log::Log::setCallback([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // Put back before the resets, so anything they log no longer goes to this fixture's
        // `lines`.
        kit::log::Log::setCallback(previous);
        freshgamecontexts();
        Rules::reset();
    }

    static CardPtr card(const std::string& name, const std::string& script,
                        std::vector<K> slots = {K::NORMAL}) {
        auto c = std::make_shared<elements::Equipment>();
        c->name = name;
        c->script = script;
        c->slots = std::move(slots);
        // Both lists run parallel to `slots`: a card with two slots gets two empty entries in
        // each.
        c->assigneddice.resize(c->slots.size());
        c->slotpositions.resize(c->slots.size());
        return c;
    }
    static FighterPtr fighter(const std::string& name, std::int32_t hp,
                              const std::vector<std::int32_t>& dice,
                              const std::vector<CardPtr>& cards = {}) {
        auto f = std::make_shared<elements::Fighter>();
        f->name = name;
        f->hp = f->maxhp = hp;
        for (std::int32_t v : dice) {
            auto d = std::make_shared<elements::Dice>();
            d->basevalue = v;
            f->dicepool.push_back(d);
        }
        f->equipment = cards;
        return f;
    }
    // A snapshot of two fighters in this test's arena.
    ai::AIBoard& snapshot(const FighterPtr& self, const FighterPtr& target) {
        ai::AIBoard b;
        b.takesnapshot(arena, *self, *target);
        return arena.board(arena.newboard(b));
    }
    std::vector<ai::AIMove> moves(const ai::AIBoard& b) {
        std::vector<ai::AIMove> out;
        b.getallmoves(out);
        return out;
    }
    static std::vector<std::string> texts(const std::vector<ai::AIMove>& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m.toString());
        return out;
    }
    // The move applied to a copy of its board, as the search does it.
    ai::AIBoard& after(const ai::AIBoard& b, const ai::AIMove& m) {
        // The move is copied and pointed at the new board before it is simulated, so neither `b`
        // nor the caller's move is changed.
        ai::AIBoard& next = arena.board(arena.newboard(b));
        ai::AIMove applied = m.copy();
        applied.board = &next;
        next.simulatemove(applied);
        return next;
    }
    bool logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    ai::AIArena arena;
    std::vector<std::string> lines;
    kit::log::Log::Callback previous;
};
