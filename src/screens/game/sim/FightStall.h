#pragma once

#include <cstdint>

// Whether a fight has stopped going anywhere, as the player sees it: the foe's health has
// not fallen below its lowest over the last TURNS of the player's turns in a row, so
// neither its cards nor a status on the foe are wearing it down.
class FightStall {
public:
    static constexpr std::int32_t TURNS = 6;

    // Seen on every frame of the player's turn: the turn's number and the foe's health.
    void seen(std::int32_t turn, std::int32_t foehealth);
    bool hopeless() const { return idle_ >= TURNS; }

private:
    std::int32_t turn_ = -1;
    std::int32_t lowest_ = 0;
    std::int32_t idle_ = 0;
};
