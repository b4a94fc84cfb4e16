#pragma once

#include "modkit/format/JsonHelp.h"

// The mod loader's typed JSON reads, under the game's own name.
class JsonHelp : public modkit::format::JsonHelp {
public:
    // "JsonHelp": the five operations as bool, float, int, str and arrStr.
    static const dyn::Class& reflection();
};
