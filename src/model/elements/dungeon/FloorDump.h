#pragma once

#include <string>
#include <vector>

#include "elements/dungeon/Floor.h"

namespace elements {

// A floor as text, one line per visible node: kind, content, place and links, with the
// floor's style, theme, template, camera, start and stairs. Equal floors give equal text.
class FloorDump {
public:
    static std::string describe(const Floor& floor);
    static std::string describe(const std::vector<Floor::Ptr>& floors);
};

} // namespace elements
