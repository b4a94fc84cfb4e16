#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

// A fight told the way a table writer reads it: whose turn starts, what each side rolls,
// which card is played with which dice, hit points and statuses as they change, the game's
// warnings (each once) and the winner. It watches the fight once per frame.
class FightStory {
public:
    // The two fighters to watch; frames before it tell nothing.
    void cast(const elements::Fighter& player, const elements::Fighter& monster);

    // A line of the game's log; a line told already in this fight is only counted.
    void logged(std::string_view line);
    // What changed since the previous frame.
    void frame();
    // An action the simulated player took that leaves no trace to watch (a snap, a request).
    void told(const std::string& line);
    // The winner, and the log lines that came more than once.
    void end(const std::string& winner, std::int32_t turns);

    std::vector<std::string> lines;

private:
    struct Look {
        std::int32_t hp = 0;
        std::map<std::string, std::int32_t> statuses;
    };
    void commands();
    // A fighter's cards used this turn, and how many of them were told.
    struct Played {
        dyn::ArrayPtr list;
        std::size_t told = 0;
    };
    void cardsplayed(const elements::Fighter& f, Played& seen);
    void dicetaken(const elements::Fighter& f);
    void changes(const elements::Fighter& f, Look& before);
    static Look look(const elements::Fighter& f);
    // Skill buttons pressed, cards that joined a fighter (summons, gadgets, the deck's hand),
    // the deck's piles, the spellbook's slots, party switches and limit breaks.
    void skills(const elements::Fighter& f);
    void newcards(const elements::Fighter& f);
    void deck();
    void spellbook();
    void party();
    void limit();

    const elements::Fighter* player = nullptr;
    const elements::Fighter* monster = nullptr;
    const elements::Fighter* turnof = nullptr;
    Look playerlook, monsterlook;
    std::size_t tracedone = 0;
    Played playerplayed, monsterplayed;
    // The dice each card held when last seen, by the card itself: two cards of one name
    // played together each tell their own. The weak pointer tells a card gone from a new
    // one at its address.
    struct Held {
        std::weak_ptr<const elements::Equipment> card;
        std::string faces;
    };
    std::map<const elements::Equipment*, Held> dice;
    // Per card, the skill buttons still open when last seen.
    std::map<const elements::Equipment*, std::vector<bool>> open;
    std::map<const elements::Fighter*, std::vector<const elements::Equipment*>> cards;
    std::size_t drawpile = 0, discardpile = 0;
    std::vector<std::string> spellslots;
    std::string member;
    std::int32_t limitsused = 0;
    std::vector<std::pair<std::string, int>> logcounts;
    // Each line's place in logcounts: a fight that logs many lines stays fast.
    std::map<std::string, std::size_t, std::less<>> logindex;
};
