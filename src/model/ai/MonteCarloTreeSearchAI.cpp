/*
 * Chooses the acting fighter's next move by trying moves on copied boards. A restart takes the
 * snapshot and plants the root; think is then called until it returns true, with either nextmove
 * or endturn set. Each search step expands one node into a child for each move, and a node without
 * moves is scored and its score carried up to the root; there are no random play-outs. All of it
 * works on the one shared State, so a new restart discards the search before it.
 */
#include "ai/MonteCarloTreeSearchAI.h"

#include <exception>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "elements/fighter/Fighter.h"
#include "kit/app/Clock.h"
#include "kit/log/Log.h"

namespace ai {

using S = MonteCarloTreeSearchAI;

namespace {

// Far below a lost fight, and below the score every node starts from.
constexpr std::int32_t kRefused = -100000000;

} // namespace

// These are defined here because the unique_ptr to AIArena needs the complete type to destroy it,
// and the header only declares it.
S::State::State() = default;
S::State::~State() = default;
S::State::State(State&&) noexcept = default;
S::State& S::State::operator=(State&&) noexcept = default;
// Settings are part of State, so they return to their defaults as well, and the arena is freed.
void S::State::reset() { *this = State(); }

void S::restart(const elements::Fighter& self, const elements::Fighter& target) {
    restart(self, self.equipment, target);
}

void S::restart(const elements::Fighter& self,
                const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                const elements::Fighter& target) {
    restart(self, selfcards, target, nullptr);
}

void S::restart(const elements::Fighter& self,
                const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                const elements::Fighter& target, const std::function<void(AIBoard&)>& asseen) {
    State& s = state();
    s.endturn = false;
    s.nextmove.reset();
    s.executetime = 0;
    // Counted here and checked in think: with turnmoves at 64, the 65th restart since init ends
    // the turn without a search.
    ++s.movesthisturn;
    s.arena = std::make_unique<AIArena>();
    AIBoard snapshot;
    snapshot.takesnapshot(*s.arena, self, selfcards, target);
    // Must run before the tree is made, because the root's board is created from the snapshot as
    // it stands then.
    if (asseen) asseen(snapshot);
    findnextmove_createtree(snapshot);
    initthinking();
}

void S::findnextmove_createtree(const AIBoard& board) {
    State& s = state();
    if (!s.arena) s.arena = std::make_unique<AIArena>();
    s.arena->nodes.clear();
    AINode root;
    root.state.board = s.arena->newboard(board);
    // simulate reports refused moves through the board's arena pointer, so it has to be set before
    // the first expansion.
    s.arena->board(root.state.board).arena = s.arena.get();
    s.arena->nodes.push_back(root);
    s.rootnode = 0;
    s.bestleaf = -1;
}

bool S::think() {
    State& s = state();
    if (!s.arena || s.movesthisturn > s.settings.turnmoves) {
        if (s.arena)
            kit::log::Log::warning("Warning: AI made too many moves this turn. Ending turn.");
        s.nextmove.reset();
        s.executestate = "complete";
        s.endturn = true;
        return true;
    }
    const Settings& set = s.settings;
    const kit::app::Clock& clock = set.clock ? *set.clock : kit::app::Clock::current();
    s.searchtime = static_cast<double>(clock.timerMs());
    std::int32_t guaranteed = set.guaranteed;
    std::int32_t ran = 0;
    // When timed, the guaranteed iterations run even if the time is already up, after which the
    // clock decides; slicecap overrules both. Counting mode looks at sliceiterations alone.
    auto more = [&] {
        if (set.mode == SliceMode::ITERATIONS) return ran < set.sliceiterations;
        if (ran >= set.slicecap) return false;
        return guaranteed > 0 || static_cast<double>(clock.timerMs()) - s.searchtime < set.slicems;
    };
    while (more()) {
        // False means the whole tree has been explored, so the best line is final and the search
        // can stop early.
        if (!treesearch()) {
            s.nextmove = findnextmove_takebestresult();
            return true;
        }
        ++s.totalsearches;
        --guaranteed;
        ++ran;
    }
    // Checked only between slices, so the total can overshoot: with slices of 500 and a limit of
    // 3000, six slices give exactly 3000, which passes, and the search stops after the seventh at
    // 3500.
    if (s.totalsearches > set.searchlimit) {
        s.nextmove = findnextmove_takebestresult();
        return true;
    }
    return false;
}

bool S::treesearch() {
    State& s = state();
    const std::int32_t node = findunexpandednode(s.rootnode);
    if (node < 0) return false;
    expansion(node);
    markexplorednodes(node);
    // Taken only after expansion, which appends to nodes and may move them in memory.
    AINode& n = s.arena->nodes[static_cast<std::size_t>(node)];
    // No moves are left, so the line ends here and its board is scored. Any other node has handed
    // copies of its board to its children and can give its own up.
    if (n.nchildren == 0) {
        const double score = s.arena->board(n.state.board).getscore();
        backpropagation(node, node, score);
    } else if (node != s.rootnode) {
        release(node);
    }
    return true;
}

// Walks down depth first and returns the first node not yet expanded, or -1 when none is left
// below. Starting at the cursor saves passing over finished children again.
std::int32_t S::findunexpandednode(std::int32_t node) {
    auto& nodes = state().arena->nodes;
    AINode& n = nodes[static_cast<std::size_t>(node)];
    if (!n.expanded) return node;
    for (std::int32_t i = n.cursor; i < n.nchildren; ++i) {
        const std::int32_t c = n.firstchild + i;
        const AINode& child = nodes[static_cast<std::size_t>(c)];
        if (child.fullyexplored) continue;
        if (!child.expanded) return c;
        if (child.nchildren == 0) continue;
        if (const std::int32_t found = findunexpandednode(c); found >= 0) return found;
    }
    return -1;
}

void S::simulate(AIBoard& board, const AIMove& move) {
    try {
        board.simulatemove(move);
    } catch (const std::exception& e) {
        // A move the cards refuse ends its line with a score below every other, so it is
        // never played (the same move would be refused again in every search).
        const std::string text = std::string("Error in enemy AI: ") + e.what();
        if (board.arena->firstreport(text)) kit::log::Log::error(text);
        board.self.endturn = true;
        board.self.bonusscore = kRefused;
    }
}

void S::expansion(std::int32_t node) {
    State& s = state();
    AIArena& a = *s.arena;
    const std::int32_t boardindex = a.nodes[static_cast<std::size_t>(node)].state.board;
    const AIBoard& board = a.board(boardindex);
    try {
        board.getallmoves(a.moves);
    } catch (const std::exception& e) {
        const std::string text = std::string("Error in enemy AI: ") + e.what();
        if (a.firstreport(text)) kit::log::Log::error(text);
    }
    // Children are appended in one run, and the rest of the search finds them as firstchild + i.
    // With 5 nodes present and 3 moves, firstchild is 5 and the children are nodes 5 to 7.
    const auto first = static_cast<std::int32_t>(a.nodes.size());
    const bool keepboard = node == s.rootnode;
    for (const AIMove& m : a.moves) {
        AINode child;
        child.parent = node;
        child.state.board = a.newboard(board);
        child.state.hasmove = true;
        child.state.previousmove = m;
        // Only the root's board outlives its expansion; the moves of others lose theirs.
        if (!keepboard) child.state.previousmove.board = nullptr;
        AIBoard& copy = a.board(child.state.board);
        // The copy is played on the child's own board, while previousmove keeps the move as it was
        // listed for the parent's board.
        AIMove applied = m.copy();
        applied.board = &copy;
        simulate(copy, applied);
        a.nodes.push_back(child);
    }
    AINode& n = a.nodes[static_cast<std::size_t>(node)];
    n.firstchild = first;
    n.nchildren = static_cast<std::int32_t>(a.nodes.size()) - first;
    n.expanded = true;
}

// Climbs from a node just expanded and stops at the first ancestor that still has an unfinished
// child. A node without children is finished at once, so a leaf that is its parent's last open
// child finishes the parent too.
void S::markexplorednodes(std::int32_t node) {
    auto& nodes = state().arena->nodes;
    while (node >= 0) {
        AINode& n = nodes[static_cast<std::size_t>(node)];
        if (n.fullyexplored) return;
        // Children finish in order, so the cursor passes every finished one.
        while (n.cursor < n.nchildren &&
               nodes[static_cast<std::size_t>(n.firstchild + n.cursor)].fullyexplored)
            ++n.cursor;
        if (n.cursor < n.nchildren) return;
        n.fullyexplored = true;
        node = n.parent;
    }
}

// Carries a leaf's score towards the root, each node keeping its best score and the child it came
// from, so the root's bestresult is the first move of the best line. Ties go to the later line. A
// leaf of 7 under a parent at 5 and a root at 9 raises the parent to 7 but leaves the root alone,
// so the leaf's board is released.
void S::backpropagation(std::int32_t node, std::int32_t from, double score) {
    State& s = state();
    auto& nodes = s.arena->nodes;
    const std::int32_t leaf = from;
    bool best = true; // the leaf's own score reached every node up to the root
    while (node >= 0) {
        AINode& n = nodes[static_cast<std::size_t>(node)];
        if (score >= n.score) {
            n.score = score;
            n.bestresult = from;
        } else {
            best = false;
        }
        score = n.score;
        from = node;
        node = n.parent;
    }
    if (best) {
        // Only one end board is kept at a time, so the former best gives its board back before the
        // new leaf takes its place.
        if (s.bestleaf >= 0 && s.bestleaf != leaf) release(s.bestleaf);
        s.bestleaf = leaf;
    } else if (leaf != s.bestleaf) {
        release(leaf);
    }
}

void S::release(std::int32_t node) {
    State& s = state();
    if (node == s.rootnode) return;
    AIState& st = s.arena->nodes[static_cast<std::size_t>(node)].state;
    s.arena->freeboard(st.board);
    // A released node stays in the tree for its links, score and move, but its board index must
    // not be used again.
    st.board = -1;
}

std::optional<AIMove> S::findnextmove_takebestresult() {
    State& s = state();
    const AINode& root = s.arena->nodes[static_cast<std::size_t>(s.rootnode)];
    auto fail = [&](const char* warning) -> std::optional<AIMove> {
        kit::log::Log::trace(warning);
        s.executestate = "complete";
        s.endturn = true;
        s.executedelay = 0;
        return std::nullopt;
    };
    if (root.nchildren == 0)
        return fail("Warning: AI failed to find a move. This should never happen, and indicates "
                    "a major problem.");
    s.executestate = "ready";
    s.endturn = false;
    s.executedelay = 0;
    // bestresult is set only in backpropagation, so a search stopped before any line was scored
    // has no move to give; fail then overwrites the "ready" state set above.
    if (root.bestresult < 0) return fail("Warning: AI failed to find a move. Ending turn.");
    return s.arena->nodes[static_cast<std::size_t>(root.bestresult)].state.previousmove;
}

// Needs a tree to have been made. The board belongs to the arena, so the reference does not
// outlive the next restart, which replaces the arena.
const AIBoard& S::bestboard() {
    State& s = state();
    const std::int32_t node = s.bestleaf >= 0 ? s.bestleaf : s.rootnode;
    return s.arena->board(s.arena->nodes[static_cast<std::size_t>(node)].state.board);
}

} // namespace ai
