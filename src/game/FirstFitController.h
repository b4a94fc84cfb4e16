#pragma once

#include "game/CombatController.h"

// The simplest player: each die into the first card slot that takes it, in order; every
// full card used; the turn ended when nothing is left to do; words clicked away as they
// show. Fight simulations play with it.
class FirstFitController : public CombatController {
public:
    void playerturn(elements::Fighter& player, elements::Fighter& monster) override;
    void listen(elements::Fighter& speaker, bool speaking) override;

private:
    bool clicking_ = false;
};
