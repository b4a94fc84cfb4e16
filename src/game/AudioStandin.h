#pragma once

#include <string>

#include "dyn/Value.h"

// The equipment-sounds table and the sound-event names, until the audio events load them.
class AudioStandin {
public:
    struct State {
        // The parsed equipment-sounds JSON: sections "equipment" and "item".
        dyn::Value equipmentjson;
        void reset() { *this = State(); }
    };
    static State& state();

    // No sound-event table is loaded yet, so no event name is known.
    static bool checkequipmentsound(const std::string&) { return false; }
    // The sound pair of a name in a section; empty texts when absent.
    static void soundsfor(const std::string& section, const std::string& name,
                          std::string& playersound, std::string& enemysound);
};
