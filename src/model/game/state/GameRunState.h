#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "kit/app/Timers.h"

// What the run is: the fighters, the floor, the turn's arrivals, the stack-dice rules, the dice
// history, the words chosen, the game clock and pending delayed calls. A simulator without
// screens needs all of it; what only drawing and the pointer need is GameUiState.
struct GameRunState {
    dyn::InstancePtr achievements; // Achievements
    dyn::InstancePtr _player;      // elements.Fighter
    dyn::InstancePtr _monster;     // elements.Fighter
    // The game clock: ms since program start at the last update, the one before, and
    // the seconds between them.
    std::int32_t now = 0;
    std::int32_t lastframetime = 0;
    double deltatime = 0.0;
    // Dice and cards expected and arrived at the start of a turn.
    std::int32_t diceplaced = 0;
    std::int32_t dicetoplace = 0;
    std::int32_t equipmentplaced = 0;
    std::int32_t equipmenttoplace = 0;
    std::int32_t conditionalequipmentdicesum = 0;
    dyn::ArrayPtr lastwordsenemies;
    // 0-based floor on show; -1 before a new run's first floor.
    std::int32_t currentfloor = 0;
    // The node whose encounter is under way; the end of a fight clears it.
    dyn::InstancePtr activenode; // elements.GraphNode
    dyn::ArrayPtr comboreturnlist;
    dyn::ArrayPtr combodicelist;
    std::string selectedlastwords;
    std::string selectedlastwords_text;
    std::string selectedfirstwords;
    dyn::ArrayPtr dicehistory = std::make_shared<dyn::Array>();
    // The stack-dice rules, for the player's dice and the enemy's.
    bool rules_stackplayerdice = false;
    std::int32_t rules_stackplayerdice_index = 0;
    bool rules_stackplayerdice_resetsequence = false;
    bool rules_stackplayerdice_loopsequence = false;
    bool rules_stackenemydice = false;
    std::int32_t rules_stackenemydice_index = 0;
    bool rules_stackenemydice_resetsequence = false;
    bool rules_stackenemydice_loopsequence = false;
    dyn::InstancePtr continuesave; // utils.ContinueSave
    // One timer per pending delayed call, in the order the calls were made.
    std::vector<kit::app::Timers::Id> runningtimers;

    void reset() { *this = GameRunState(); }
};
