#pragma once

#include <string>

// The sound pair of an equipment or item name in the equipment-sounds table of the audio
// events; a missing section, entry or key gives empty texts.
class EquipmentSounds {
public:
    static void find(const std::string& section, const std::string& name, std::string& playersound,
                     std::string& enemysound);
};
