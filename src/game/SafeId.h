#pragma once

#include <string_view>

// Ids read from data that name files under the data folder: an id that is absolute,
// names a drive or climbs with ".." could lead outside it and is refused.
class SafeId {
public:
    static bool isSafe(std::string_view id);
};
