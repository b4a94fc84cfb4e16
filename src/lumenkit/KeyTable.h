#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lumenkit/Key.h"

namespace lumenkit {

// The fixed facts about keys: native codes, shown names, the key a character belongs to,
// and the corrections of native key codes some platforms report.
class KeyTable {
public:
    // The 76 keys with their native codes, in registration order.
    static const std::vector<std::pair<Key, int>>& codes();
    static std::string name(Key key);
    static std::optional<Key> fromCharacter(char c);
    // Keyed by "<character code>_<key code>", the replacement key code.
    static std::map<std::string, int> corrections();
};

} // namespace lumenkit
