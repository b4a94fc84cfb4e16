#pragma once

#include <cstddef>
#include <memory>

#include "elements/fighter/Fighter.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"

namespace benchsupport {

// Large cards first, then small ones into what is left; the number of cards placed.
inline std::size_t fillgrid(elements::ItemContainer& grid) {
    std::size_t n = 0;
    for (const char* name : {"Broadsword", "Dagger"})
        while (grid.addandcreate(name, false, 0)) ++n;
    return n;
}

// The Warrior as its first episode makes it; null without the shipped data.
inline std::shared_ptr<elements::Fighter> firstwarrior() {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == "Warrior" && !c->episodes.empty())
            return elements::Fighter::make("Warrior", false, c->episodes.front()->fightertemplate);
    return nullptr;
}

} // namespace benchsupport
