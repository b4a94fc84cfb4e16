#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/EquipmentData.h"
#include "game/data/EquipmentScript.h"

namespace utils {

// A developer tool: derives every card's sound events from the equipment spreadsheet and
// writes "new_soundevents.json" (sound-event definitions to paste into the event table) and
// "equipmentsounds.json" (the card-to-event map) to the desktop.
class EquipmentSoundsJsonGenerator {
public:
    struct State {
        std::vector<EquipmentData> equipdata;
        void reset() { *this = State(); }
    };
    static State& state();

    // A file that cannot be written is logged; loading goes on.
    static void run();
    // The rows of a spreadsheet table (column first, as the CSV reader gives it).
    static std::vector<EquipmentData> readrows(const std::vector<std::vector<std::string>>& table);
    static std::shared_ptr<EquipmentScript> getequipscript(const EquipmentData& e);
    static std::string getweapontype(const EquipmentData& e);
    static std::string soundevents(const std::vector<EquipmentData>& rows);
    static std::string equipmentmap(const std::vector<EquipmentData>& rows);
};

} // namespace utils
