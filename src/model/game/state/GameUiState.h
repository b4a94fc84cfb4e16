#pragma once

#include <cstdint>
#include <memory>

#include "dyn/Value.h"

// What the screens share for drawing and the pointer: the immediate-mode protocol of dice and
// collectibles under the mouse, the map's hover and the walking figure, dice placement on the
// board, the flicker, the colours and the camera. The rules never need it; GameRunState is
// the run.
struct GameUiState {
    // The install carries the 4K art set beside the 1080 set (set by boot).
    bool has4kassets = false;
    // The logical screen shows "(modding cheats are active)" while true.
    bool cheatsactive = false;
    bool flickactive = false;
    double flickertimer = 0.0;
    // What the flicker's tween holds: a reset drops a running flicker.
    std::shared_ptr<int> flickeranchor = std::make_shared<int>(0);
    std::int32_t backgroundcol = 0;
    std::int32_t foregroundcol = 0;
    // 1 during the second half of every 700 ms, for two-frame blinking.
    std::int32_t twoframeanimation = 0;
    std::int32_t playerdirection = 0;
    // The immediate-mode protocol of dice and collectibles under the mouse.
    std::int32_t id_dice = 0;
    std::int32_t hot_dice = 0;
    std::int32_t active_dice = 0;
    dyn::InstancePtr active_diceobj;     // elements.Dice
    dyn::InstancePtr selected_dice;      // elements.Dice
    dyn::InstancePtr id_collectible;     // elements.Collectible
    dyn::InstancePtr hot_collectible;    // elements.Collectible
    dyn::InstancePtr active_collectible; // elements.Collectible
    bool uselowfpsmode = false;
    dyn::InstancePtr target;      // elements.DungeonBlock, never used
    dyn::InstancePtr clickednode; // elements.GraphNode
    dyn::InstancePtr hovernode;   // elements.GraphNode
    // The map figure's walk: the nodes still to step on, and its drawing offset (a record
    // with x and y) and pose.
    dyn::ArrayPtr playerstepqueue;
    bool playermoving = false;
    double playermovespeed = 0.1;
    dyn::DictPtr playeroffset;
    std::int32_t playeranimationstate = 9;
    // Every played sound event writes a log line while true.
    bool showsoundevents = false;
    std::int32_t playerdicexposition = 0;
    std::int32_t playerdiceyposition = 0;
    std::int32_t dicexoffset = 0;
    std::int32_t diceyoffset = 0;
    double _combatcamera = 0.0;
    bool hideskills = false;

    void reset() { *this = GameUiState(); }
};
