#pragma once

#include <memory>
#include <string>

namespace elements::templates {
class EquipmentTemplate;
}

// The finale party mode's share of making cards, until the mode exists (special enemies and
// the finale party mode: elements.Monstermode.createmonstercard).
class MonstermodeStandin {
public:
    // The card of a party member, named after the member's fighter template: a big monster
    // card without slots that carries the member's description; null for any other name.
    static std::shared_ptr<elements::templates::EquipmentTemplate>
    createmonstercard(const std::string& name);
};
