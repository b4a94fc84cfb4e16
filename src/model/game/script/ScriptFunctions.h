#pragma once

#include <string>

#include "dyn/Value.h"

namespace elements {
class RollmireScript;
}

// The names run set-up and other game scripts get besides the function table: the level-up
// screen's choices and a few read-only views of the run.
class ScriptFunctions {
public:
    static void init(elements::RollmireScript& script);
    // Entries are "name" or "name:parameter"; blank entries are skipped.
    static void chooseinitialequipment(const dyn::Value& options);
    // The must-take reward first, then at most count of the options (shuffled and cut to
    // count when there are more; the caller's list is changed).
    static void leveluprewards(const dyn::Value& level, const dyn::Value& musttake,
                               const dyn::Value& options, const dyn::Value& count);
};
