/*
 * Holds one card: putting in a different one disposes the old, while setting null leaves size as
 * it was.
 */
#include "standins/CollectibleStandin.h"

#include "elements/equipment/Equipment.h"

void CollectibleStandin::set_equipment(std::shared_ptr<elements::Equipment> card) {
    if (_equipment && _equipment != card) _equipment->dispose();
    _equipment = std::move(card);
    if (_equipment) size = _equipment->size;
}

void CollectibleStandin::dispose() {
    if (_equipment) _equipment->dispose();
}
