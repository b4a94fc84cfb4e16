/*
 * Holds the state of a run in one RunParts object that belongs to the context. The classes that
 * keep run state have their state() defined here, each returning a reference to its member of the
 * current context's parts. Code such as Inventory::reset therefore works on whichever context is
 * current when it calls. RunContext::reset puts the parts back one by one, without replacing the
 * object that holds them.
 */
#include "game/state/RunContext.h"

#include "elements/dungeon/DungeonRun.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RemixPublic.h"
#include "game/state/RunEpisode.h"
#include "game/state/RunRemixes.h"
#include "game/state/TutorialSwitches.h"

// The header only declares this type, so a part can be added without touching the files that
// include it. A new part needs three things here: its member, its line in reset and its accessor.
struct RunParts {
    elements::ZizaRavaCommands::State zizaravacommands;
    elements::ZizaRavaEnemy::State zizaravaenemy;
    elements::Monstermode::State monstermode;
    elements::GridPointer::State gridpointer;
    elements::LevelProgress::State levelprogress;
    elements::DungeonRun::State dungeonrun;
    elements::Deck::State deck;
    elements::SpellbookPublic::State spellbookpublic;
    elements::Spellbook::State spellbook;
    elements::DeckPublic::State deckpublic;
    RemixPublic::State remixpublic;
    RunRemixes::State runremixes;
    TutorialSwitches::State tutorialswitches;
    Inventory::State inventory;
    RunEpisode::State runepisode;
    Game::RunState game;
};

RunContext::RunContext() {
    // The finale's commands start from their reset, not their defaults.
    parts().zizaravacommands.reset();
}

// Parts are reset in place, so a reference from an earlier state() call still points at the same
// member afterwards, with new contents.
void RunContext::reset() {
    RunParts& p = parts();
    p.zizaravacommands.reset();
    p.zizaravaenemy.reset();
    p.monstermode.reset();
    p.gridpointer.reset();
    p.levelprogress.reset();
    p.dungeonrun.reset();
    p.deck.reset();
    p.spellbookpublic.reset();
    p.spellbook.reset();
    p.deckpublic.reset();
    // Offers and clash groups are gone until scripts fill them again.
    p.remixpublic.reset();
    // Leaves no slots at all, so getfirstemptyslot answers -1 until resetfornewrun makes five.
    p.runremixes.reset();
    // Every show switch is on again and no event is awaited.
    p.tutorialswitches.reset();
    // Drops both grids; Inventory::reset makes them again when it finds no backpack.
    p.inventory.reset();
    p.runepisode.reset();
    p.game.reset();
}

elements::ZizaRavaCommands::State& elements::ZizaRavaCommands::state() {
    return RunContext::current().parts().zizaravacommands;
}
elements::ZizaRavaEnemy::State& elements::ZizaRavaEnemy::state() {
    return RunContext::current().parts().zizaravaenemy;
}
elements::Monstermode::State& elements::Monstermode::state() {
    return RunContext::current().parts().monstermode;
}
elements::GridPointer::State& elements::GridPointer::state() {
    return RunContext::current().parts().gridpointer;
}
elements::LevelProgress::State& elements::LevelProgress::state() {
    return RunContext::current().parts().levelprogress;
}
elements::DungeonRun::State& elements::DungeonRun::state() {
    return RunContext::current().parts().dungeonrun;
}
elements::Deck::State& elements::Deck::state() { return RunContext::current().parts().deck; }
elements::SpellbookPublic::State& elements::SpellbookPublic::state() {
    return RunContext::current().parts().spellbookpublic;
}
elements::Spellbook::State& elements::Spellbook::state() {
    return RunContext::current().parts().spellbook;
}
elements::DeckPublic::State& elements::DeckPublic::state() {
    return RunContext::current().parts().deckpublic;
}
RemixPublic::State& RemixPublic::state() { return RunContext::current().parts().remixpublic; }
RunRemixes::State& RunRemixes::state() { return RunContext::current().parts().runremixes; }
TutorialSwitches::State& TutorialSwitches::state() {
    return RunContext::current().parts().tutorialswitches;
}
Inventory::State& Inventory::state() { return RunContext::current().parts().inventory; }
RunEpisode::State& RunEpisode::state() { return RunContext::current().parts().runepisode; }
// The run's part of Game has a type called RunState, where the other accessors here return a
// State.
Game::RunState& Game::state() { return RunContext::current().parts().game; }
