/*
 * Keeps one party member's health, skill and used flag, and lets the countdowns of its cards be
 * put back later. countdownmemory_memorise() takes one entry per card in the fighter's order and
 * countdownmemory_recall() writes the values back in that same order, so the cards must not be
 * reordered in between. reflection() offers these fields and methods to scripts.
 */
#include "elements/special/Monstermodecard.h"

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"

namespace elements {

Monstermodecard::Monstermodecard(std::string n) : name(std::move(n)) {}

Monstermodecard::Ptr Monstermodecard::make(const std::string& name) {
    return std::make_shared<Monstermodecard>(name);
}

void Monstermodecard::clearmemory() { countdownmemory = {}; }

void Monstermodecard::countdownmemory_memorise(const Fighter& fighter) {
    clearmemory();
    for (const auto& card : fighter.equipment)
        countdownmemory.push_back(MonstercardEquipmentMemory::make(card.get()));
}

void Monstermodecard::countdownmemory_recall(Fighter& fighter) const {
    if (countdownmemory.size() != fighter.equipment.size()) return;
    for (std::size_t i = 0; i < countdownmemory.size(); ++i) {
        const auto& m = countdownmemory[i];
        // An entry not marked as a countdown leaves its card's current value alone, and a null
        // entry or card is skipped.
        if (m && m->iscountdown && fighter.equipment[i])
            fighter.equipment[i]->remainingcountdown = m->countdownvalue;
    }
}

// The name, hp, maxhp and skill survive a reset.
void Monstermodecard::reset() {
    clearmemory();
    used = false;
}

bool Monstermodecard::matches(const std::string& other) const {
    // The article is tried one way only: a card named "The Wolf" matches "Wolf", but a card named
    // "Wolf" does not match "The Wolf".
    return name == other || name == "The " + other;
}

const dyn::Class& Monstermodecard::reflection() {
    using M = Monstermodecard;
    // The entry type is registered first, since the countdownmemory field below holds pointers to
    // it.
    MonstercardEquipmentMemory::reflection();
    static const dyn::Class& cls =
        dyn::ClassBuilder<M>("elements.Monstermodecard")
            .factory([](std::span<const dyn::Value> a) {
                return make(a.empty() ? std::string() : dyn::Convert<std::string>::from(a[0]));
            })
            .field("name", &M::name)
            .field("hp", &M::hp)
            .field("maxhp", &M::maxhp)
            .field("skill", &M::skill)
            .field("used", &M::used)
            .field("countdownmemory", &M::countdownmemory)
            .method("clearmemory", &M::clearmemory)
            .method("countdownmemory_memorise",
                    [](M& m, const std::shared_ptr<Fighter>& f) {
                        if (f) m.countdownmemory_memorise(*f);
                    })
            .method("countdownmemory_recall",
                    [](M& m, const std::shared_ptr<Fighter>& f) {
                        if (f) m.countdownmemory_recall(*f);
                    })
            .method("reset", &M::reset)
            .build();
    return cls;
}

} // namespace elements
