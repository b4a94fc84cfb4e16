#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "displayobjects/cards/RobotCardPanel.h"

namespace displayobjects {

// The robot's request card: six value buttons, each a gamble for a die of that value; a
// refused value closes for the turn and errors one of the robot's ready cards. While a
// jackpot is collected it shows the rewards instead.
class RobotRequestPanel : public RobotCardPanel {
public:
    // "displayobjects.RobotRequestPanel".
    static const dyn::Class& reflection();

    // The card's own panel when it is a request card, else null.
    static RobotRequestPanel* of(Card& card);

    RobotRequestPanel();
    ~RobotRequestPanel() override;

    // A new turn: the history empties and every value opens again.
    void clearhistory();
    // One request for a die of value n for the player; true when granted.
    bool roulettespin(std::int32_t n);
    // The chance in 100 that the next request is granted.
    double grantchance() const;

    std::vector<bool> rollhistory;
    // Index 1 to 6: the value's button is open.
    std::array<bool, 7> buttonavailable{true, true, true, true, true, true, true};

protected:
    // Its print: the odds line.
    void buildface(Card& e) override;
    void drawface(Card& e, double x, double y, const elements::Fighter* robot) override;

private:
    void drawbuttons(Card& e, int left, int right);
    void drawodds(Card& e, int middle);
    void drawhistory(Card& e, int middle);
};

} // namespace displayobjects
