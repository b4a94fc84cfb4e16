#pragma once

#include <memory>
#include <string>

namespace utils {

class EquipmentScript;

// One row of the equipment spreadsheet as the sound-event generator reads it.
struct EquipmentData {
    std::string name;
    std::string description;
    std::string script;
    // Set only for active rows.
    std::shared_ptr<EquipmentScript> equipscript;
    bool active = true;
};

} // namespace utils
