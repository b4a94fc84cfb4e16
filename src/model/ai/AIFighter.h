#pragma once

#include <array>
#include <memory>
#include <vector>
#include <cstdint>
#include <string>
#include <string_view>

#include "ai/AIDice.h"
#include "ai/AIEquipment.h"

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

namespace ai {

class AIArena;

// One simulated fighter, flat and copied by value with its board. Its name and innate
// traits never change during a search and sit in the arena under `info`; statuses are
// kept by the arena's status numbers.
struct AIFighter {
    static constexpr std::size_t kMaxDice = 16;
    static constexpr std::size_t kMaxCards = 12;
    static constexpr std::size_t kMaxStatuses = 16;

    struct Status {
        std::int16_t id = 0;
        std::int32_t value = 0;
    };

    std::int16_t info = -1;
    std::int32_t hp = 0;
    std::int32_t maxhp = 0;
    std::int32_t gold = 0;
    std::int32_t bonusscore = 0;
    bool endturn = false;
    bool uncertain = false;
    bool airule_usealldice = false;
    bool airule_canthrowdice = false;
    std::uint8_t ndice = 0;
    std::uint8_t ncards = 0;
    std::uint8_t nstatus = 0;
    std::array<AIDice, kMaxDice> dicepool{};
    std::array<AIEquipment, kMaxCards> equipment{};
    std::array<Status, kMaxStatuses> status{};

    // Copies what the simulation needs of a real fighter, registering its real dice and
    // cards in the arena.
    static AIFighter fromfighter(AIArena& arena, const elements::Fighter& f);
    // The same with the cards to foresee given: a player's hand, stolen card and spellbook
    // are not all in its equipment.
    static AIFighter fromfighter(AIArena& arena, const elements::Fighter& f,
                                 const std::vector<std::shared_ptr<elements::Equipment>>& cards);

    // By status number, with the run's alternate rule applied through the arena.
    void addstatus(const AIArena& arena, int id, std::int32_t value);
    std::int32_t getstatus(const AIArena& arena, int id) const;
    void clearstatus(const AIArena& arena, int id);
    // By name; an empty name means every status (sum, or clear all).
    void addstatus(AIArena& arena, std::string_view type, std::int32_t value);
    std::int32_t getstatus(AIArena& arena, std::string_view type) const;
    void clearstatus(AIArena& arena, std::string_view type);
    std::int32_t statustotal() const;

    bool hasinnate(const AIArena& arena, std::string_view name) const;
    void reducehp(std::int32_t amount);
    // Appends up to n dice with no real die and value -1; returns the index of the first.
    int rolldice(int n);
    int freedice() const;

    std::string name(const AIArena& arena) const;
    std::string toString(const AIArena& arena) const;
    std::string toStringSimple(const AIArena& arena) const;
    std::string shieldtext(const AIArena& arena) const;

private:
    Status* find(int id);
    const Status* find(int id) const;
};

} // namespace ai
