#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ai/AIDice.h"
#include "elements/equipment/DiceSlotType.h"

namespace elements {
class Equipment;
}

namespace ai {

class AIArena;

// One simulated card, flat and copied by value. What never changes during a search (the
// real card, its name, script and slot kinds' source) sits in the arena under `info`.
struct AIEquipment {
    static constexpr std::size_t kMaxSlots = 6;
    using Kind = elements::DiceSlotType;

    std::int16_t info = -1;
    std::uint8_t nslots = 0;
    // Free slots of the real card at the snapshot (the real card does not change meanwhile).
    std::uint8_t realslotsfree = 0;
    bool needsdoubles = false;
    bool shocked_needsanydice = false;
    bool shocked_needshealth = false;
    bool shocked_poisoncountdown = false;
    bool ready = false;
    bool availablethisturn = false;
    std::int32_t poisoncountdown = 0;
    std::int32_t countdown = 0;
    std::int32_t maxcountdown = 0;
    std::int32_t usesleft = 0;
    std::int32_t charge = 0;
    std::int32_t timesused = 0;
    std::array<Kind, kMaxSlots> kinds{};
    // One entry per slot; `filled` says which hold a die.
    std::array<AIDice, kMaxSlots> assigneddice{};
    std::uint8_t filled = 0;

    // Registers the real card and the real dice on it in the arena.
    static AIEquipment fromcard(AIArena& arena, const std::shared_ptr<elements::Equipment>& card);

    bool hasdie(std::size_t slot) const { return (filled >> slot) & 1u; }
    // The first empty slot, -1 when every slot holds a die.
    int firstempty() const;
    int emptyslots() const;
    int freekindslots() const;
    std::int32_t slottotal() const;
    bool countdowncard() const { return nslots > 0 && kinds[0] == Kind::COUNTDOWN; }
    bool runningcountdown() const { return maxcountdown >= 1 && countdown >= 1; }

    bool considermultipledice() const;
    // Every slot is a free one: the card fires without dice.
    bool needsnodice() const { return nslots > 0 && freekindslots() == nslots && maxcountdown < 1; }
    // Throws dyn::Error for a shocked card, which the move generation never asks about.
    bool fitsdice(const AIDice& die) const;
    bool fitsnum(std::int32_t n) const;
    // Puts the die on the card; throws dyn::Error when the move should not have been made.
    void assign(AIDice& die, const std::string& name);
    void removeallassigned() { filled = 0; }
    bool anyshock() const {
        return shocked_needsanydice || shocked_needshealth || shocked_poisoncountdown;
    }
    std::string toString(const std::string& name) const;

private:
    void lowerpoison(std::int32_t by);
};

} // namespace ai
