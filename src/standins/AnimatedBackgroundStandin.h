#pragma once

#include <optional>
#include <string>
#include <vector>

#include "elements/dungeon/DungeonPlace.h"
#include "elements/dungeon/RoverorAtyle.h"

// The layered animated background of an area until the animated display exists
// (displayobjects.AnimatedBackground): it keeps what it was asked to load.
class AnimatedBackgroundStandin {
public:
    void load(elements::RoverorAtyle area, elements::DungeonPlace place, bool force = false);
    void dispose();

    std::optional<elements::RoverorAtyle> area;
    std::optional<elements::DungeonPlace> place;
    int loads = 0;
};

// The shopkeeper's animated background until the animated display exists
// (displayobjects.AnimatedShopBackground).
class AnimatedShopBackgroundStandin {
public:
    void load(const std::string& shop);

    std::vector<std::string> loaded;
};
