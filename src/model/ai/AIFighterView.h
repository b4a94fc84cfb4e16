#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace ai {

class AIArena;
struct AIBoard;
struct AIFighter;

// A simulated fighter as card scripts see it by name ("ai.AIFighter"): a window onto one
// fighter of one board, moved to the next board before each use. Once the search is over
// it reaches nothing, and using it is a script error.
class AIFighterView : public dyn::Reflected {
public:
    void point(AIBoard* board, AIFighter* fighter) {
        board_ = board;
        fighter_ = fighter;
    }
    AIFighter& fighter() const;
    AIArena& arena() const;
    std::string toString() const override;
    static const dyn::Class& reflection();

private:
    AIBoard* board_ = nullptr;
    AIFighter* fighter_ = nullptr;
};

} // namespace ai
