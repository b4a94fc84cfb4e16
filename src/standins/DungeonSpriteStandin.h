#pragma once

#include <memory>
#include <string>

#include "displayobjects/ISprite.h"

// The floor screen's player figure until the dungeon screens exist (states.Dungeon's
// playersprite, spritemode and the finale member's map animation with its offsets).
class DungeonSpriteStandin {
public:
    struct State {
        std::shared_ptr<displayobjects::ISprite> playersprite;
        // 0: the floor draws playersprite; 1: the animation named below.
        int spritemode = 0;
        std::string monstermode_playerspritename;
        double monstermode_playersprite_xoff = 0, monstermode_playersprite_yoff = 0;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
};
