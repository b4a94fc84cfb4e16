#include "game/app/RunReport.h"

#include <fstream>

#include "elements/dungeon/DungeonBlockType.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "kit/log/Log.h"
#include "states/dungeon/Dungeon.h"

namespace {

void addgrid(std::string& out, const char* label,
             const std::shared_ptr<elements::ItemContainer>& grid) {
    if (!grid) return;
    for (const std::string& line : grid->debuglines())
        out += std::string(label) + " " + line + "\n";
}

std::string nodekinds() {
    const auto floor = states::Dungeon::currentfloor();
    if (!floor) return "nodes none\n";
    std::string out = "nodes";
    // The layout's unused places are left out: they are no part of the floor walked.
    for (const auto& node : floor->nodes)
        if (node && node->type != elements::DungeonBlockType::INVISIBLE)
            (out += " ") += elements::DungeonBlockTypes::name(node->type);
    return out + "\n";
}

} // namespace

std::string RunReport::text() {
    std::string out = "floor " + std::to_string(Game::state().currentfloor + 1) + "\n";
    const auto player = Game::player();
    if (!player) return out + "no player\n";
    out += "gold " + std::to_string(player->gold) + "\n";
    out += "hp " + std::to_string(player->hp) + "/" + std::to_string(player->maxhp) + "\n";
    // The equipped grid is only built on a floor: a test fight's cards are laid out afresh,
    // leaving the game's own grid as the quit hook will save it.
    auto equipped = std::make_shared<elements::ItemContainer>(0, 0, 0, 0, 1);
    Inventory::mirrorplayer(*equipped);
    addgrid(out, "equipped", equipped);
    equipped->dispose();
    addgrid(out, "backpack", Inventory::state().backpack);
    return out + nodekinds();
}

bool RunReport::writeifasked(const std::vector<std::string>& arguments) {
    std::string path;
    for (const std::string& a : arguments)
        if (a.starts_with(ARGUMENT)) path = a.substr(std::string(ARGUMENT).size());
    if (path.empty()) return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text();
    if (file.good()) return true;
    kit::log::Log::error("Cannot write the report " + path);
    return false;
}
