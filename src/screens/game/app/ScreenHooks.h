#pragma once

// The screens' answers to what the model and the view ask of them through hooks (a fight's
// end, the screen a node opens, a shake): installed once by the start-up chain, the
// simulators and the tests, before any screen runs. Each area installs its own; installing
// again changes nothing.
namespace screenhooks {

void installAll();

void installFight();
void installDungeon();
void installFrontEnd();
void installFighterView();
void installCardView();
void installSceneryView();
void installUtilities();

} // namespace screenhooks
