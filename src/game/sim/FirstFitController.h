#pragma once

#include "standins/CombatController.h"

// The simplest player: each die into the first card slot that takes it, in order; every
// full card used; the turn ended when nothing is left to do; words clicked away as they
// show. Fight simulations play with it.
class FirstFitController : public CombatController {
public:
    // With skills on, the robot first asks its request card for the dice its counter cards
    // wait for, and every skill button that can be pressed is pressed once, in card and
    // button order, as its click would run it.
    explicit FirstFitController(bool useskills = false) : useskills(useskills) {}
    void playerturn(elements::Fighter& player, elements::Fighter& monster) override;
    void listen(elements::Fighter& speaker, bool speaking) override;

private:
    bool useskills;
    bool clicking_ = false;
};
