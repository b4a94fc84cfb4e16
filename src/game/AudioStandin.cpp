/*
 * Looks up a card's two sound names in the shared equipment-sounds table, going from section to
 * name to key and checking at each level that a dictionary is there.
 */
#include "game/AudioStandin.h"

#include "dyn/Dict.h"
#include "dyn/Std.h"

AudioStandin::State& AudioStandin::state() {
    static State s;
    return s;
}

void AudioStandin::soundsfor(const std::string& section, const std::string& name,
                             std::string& playersound, std::string& enemysound) {
    const dyn::Value& json = state().equipmentjson;
    if (!json.isDict()) return;
    const dyn::Value* part = json.asDict().find(section);
    if (part == nullptr || !part->isDict()) return;
    const dyn::Value* entry = part->asDict().find(name);
    if (entry == nullptr || !entry->isDict()) return;
    auto text = [&](const char* key) {
        const dyn::Value* v = entry->asDict().find(key);
        // A missing key and an explicit null both give an empty text; other values are converted
        // to text.
        return v == nullptr || v->isNull() ? std::string() : dyn::Std::string(*v);
    };
    playersound = text("player_sound");
    enemysound = text("enemy_sound");
}
