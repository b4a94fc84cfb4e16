#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/special/MonstercardEquipmentMemory.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;

// One member of the finale party: its health while another member fights and, within a
// fight, the countdowns of its cards.
class Monstermodecard : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<Monstermodecard>;

    Monstermodecard() = default;
    explicit Monstermodecard(std::string name);
    static Ptr make(const std::string& name);

    std::string name;
    std::int32_t hp = 0;
    std::int32_t maxhp = 0;
    std::string skill = "Magic Dice";
    bool used = false;
    std::vector<MonstercardEquipmentMemory::Ptr> countdownmemory;

    void clearmemory();
    void countdownmemory_memorise(const Fighter& fighter);
    // Matched to the fighter's cards by position; a row of another length is left alone.
    void countdownmemory_recall(Fighter& fighter) const;
    void reset();
    // Its name or "The " and its name.
    bool matches(const std::string& other) const;

    static const dyn::Class& reflection();
};

} // namespace elements
