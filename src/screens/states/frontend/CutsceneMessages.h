#pragma once

#include <string>

#include "dyn/Value.h"

namespace states {

// The arguments of the two cutscenes whose lines come from the introductions table: the
// episode introduction ("basicintro") and the endings against the final opponents. A
// message is a record { text, state }.
class CutsceneMessages {
public:
    // The introduction character of an ending script, or "" for any other cutscene.
    static std::string endingcharacter(const std::string& ending);
    // The background of the introduction: the first floor's area, the dungeon's before any
    // floor exists, the game show's in test mode.
    static std::string introductionbackground(bool test);
    // The name of the player's character template, "" without one.
    static std::string playercharacter();
    // { background, messages, test }: one introduction of that character at the intensity
    // progress has reached, or in test mode every introduction in a row.
    static dyn::Value introduction(bool test, const std::string& character);
    // { messages_beforespin, messages_afterspin, test } for an ending's character.
    static dyn::Value ending(const std::string& character, bool test);
};

} // namespace states
