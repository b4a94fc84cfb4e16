#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIMove.h"

namespace elements {
class Equipment;
class Fighter;
} // namespace elements
namespace kit::app {
class Clock;
}

namespace ai {

class AIArena;
struct AIBoard;

// The enemy's mind in a fight: for each move of its turn a fresh snapshot, a depth-first
// search over the turn's move sequences in per-frame slices, the first move of the best
// scored line, and that move played out against the real fight.
class MonteCarloTreeSearchAI {
public:
    // How a slice is measured: by the clock (the game), or by a count of iterations, so
    // that tests and replays choose the same move on any machine.
    enum class SliceMode { MILLISECONDS, ITERATIONS };
    struct Settings {
        SliceMode mode = SliceMode::MILLISECONDS;
        const kit::app::Clock* clock = nullptr; // null: the installed clock
        std::int32_t slicems = 4;
        std::int32_t guaranteed = 20;       // iterations every slice runs
        std::int32_t sliceiterations = 500; // a slice's length when counting iterations
        std::int32_t searchlimit = 3000;
        // No slice runs longer than this, whatever the clock says (a clock that stands
        // still would otherwise hold the frame until the tree is exhausted).
        std::int32_t slicecap = 20000;
        // Searches one turn may take before the turn is ended: a move the real fight
        // refuses would otherwise be chosen again and again.
        std::int32_t turnmoves = 64;
        // Game seconds a move's playback may take before it is given up and the turn ends.
        double playbacklimit = 20.0;
    };
    struct State {
        std::unique_ptr<AIArena> arena;
        std::int32_t rootnode = -1;
        std::optional<AIMove> nextmove;
        bool endturn = false;
        std::string executestate;
        double executedelay = 0;
        double searchtime = 0;
        std::int32_t totalsearches = 0;
        // The end position of the best line (its board is kept); -1 when there is none.
        std::int32_t bestleaf = -1;
        // Searches since the turn began (init).
        std::int32_t movesthisturn = 0;
        // Game seconds the current move's playback has taken.
        double executetime = 0;
        Settings settings;
        State();
        ~State();
        State(State&&) noexcept;
        State& operator=(State&&) noexcept;
        void reset();
    };
    static State& state();

    static void init() { state().movesthisturn = 0; }
    static void restart(const elements::Fighter& self, const elements::Fighter& target);
    // With the acting fighter's cards given: the search on a player's side.
    static void restart(const elements::Fighter& self,
                        const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                        const elements::Fighter& target);
    // With what the acting side cannot see taken out of the snapshot before the search.
    static void restart(const elements::Fighter& self,
                        const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                        const elements::Fighter& target,
                        const std::function<void(AIBoard&)>& asseen);
    static bool think();
    // Plays nextmove out, one call a frame; true once it is done
    // (MonteCarloTreeSearchAIPlayback.cpp).
    static bool execute(const std::shared_ptr<elements::Fighter>& self,
                        const std::shared_ptr<elements::Fighter>& target);

    // --- the search's steps ---
    static void initthinking() { state().totalsearches = 0; }
    static void findnextmove_createtree(const AIBoard& board);
    static bool treesearch();
    static std::int32_t findunexpandednode(std::int32_t node);
    static void expansion(std::int32_t node);
    static void markexplorednodes(std::int32_t node);
    static void backpropagation(std::int32_t node, std::int32_t from, double score);
    static std::optional<AIMove> findnextmove_takebestresult();

    // The board at the end of the best line, or the snapshot when there is none.
    static const AIBoard& bestboard();

private:
    static void simulate(AIBoard& board, const AIMove& move);
    static void release(std::int32_t node);
    static void startmove(const std::shared_ptr<elements::Fighter>& self,
                          const std::shared_ptr<elements::Fighter>& target);
    static void useequipment(const std::shared_ptr<elements::Fighter>& self,
                             const std::shared_ptr<elements::Fighter>& target);
    static bool settled();
    static void throwdice();
    static void extinguishdice();
    static void placedice();
    static void unshockequipment();
    static void unaltshockequipment();
};

} // namespace ai
