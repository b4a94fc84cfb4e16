/*
 * Looks up two sound names in the loaded equipment JSON.
 */
#include "game/data/EquipmentSounds.h"

#include "audio/AudioControl.h"

// If the section or entry is missing, both outputs keep the caller's values; a found entry
// overwrites both.
void EquipmentSounds::find(const std::string& section, const std::string& name,
                           std::string& playersound, std::string& enemysound) {
    const auto& json = audio::AudioControl::state().equipmentjson;
    if (!json.is_object()) return;
    auto part = json.find(section);
    if (part == json.end() || !part->is_object()) return;
    auto entry = part->find(name);
    if (entry == part->end() || !entry->is_object()) return;
    auto text = [&](const char* key) {
        auto v = entry->find(key);
        if (v == entry->end() || v->is_null()) return std::string();
        // A value that is no string is passed on as its JSON text.
        return v->is_string() ? v->get<std::string>() : v->dump();
    };
    playersound = text("player_sound");
    enemysound = text("enemy_sound");
}
