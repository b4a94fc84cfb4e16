/*
 * Holds the changeable state of the screens, the cutscenes, the tutorial and the application in
 * one context object instead of in separate globals. ScreenParts has a member for each of these
 * classes, reset() resets them one by one, and the accessors below hand each class its own part of
 * ScreenContext::current(). A class's state() looks up the context on every call and so follows a
 * change of the current one.
 */
#include "game/app/ScreenContext.h"

#include "game/app/ApplicationMain.h"
#include "game/app/ManifestResources.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneLaunch.h"
#include "game/cutscene/Tutorial.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Blacksmith.h"
#include "states/dungeon/Copyshop.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/dungeon/Shopstate.h"
#include "states/dungeon/TerribleCurse.h"
#include "states/fight/Combat.h"
#include "states/fight/DramaticBossIntro.h"
#include "states/fight/LevelUpScreen.h"
#include "states/frontend/Credits.h"
#include "states/frontend/Errorstate.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/Title.h"
#include "states/options/DebugSettings.h"
#include "states/options/Editormode.h"
#include "states/options/Modmode.h"
#include "states/options/Settings.h"
#include "states/options/TranslatorState.h"
#include "states/runsetup/ChallengeScreen.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "states/runsetup/GameComplete.h"
#include "states/runsetup/Remixstate.h"
#include "states/viewers/ViewCutscene.h"
#include "states/viewers/ViewDeck.h"
#include "states/viewers/ViewParty.h"
#include "states/viewers/ViewSpellbook.h"

// A new screen with state takes three edits in this file: a member here, a line in
// ScreenContext::reset and an accessor below. The compiler or linker notices a missing member or a
// missing accessor that is used, but a forgotten reset builds without complaint and lets old
// values live on after reset(). On destruction the members go in reverse order, cutscenelaunch
// first and manifestresources last.
struct ScreenParts {
    ManifestResources::State manifestresources;
    ApplicationMain::State applicationmain;
    Cutscene::State cutscene;
    Tutorial::State tutorial;
    states::ViewCutscene::State viewcutscene;
    states::ViewParty::State viewparty;
    states::ViewDeck::State viewdeck;
    states::ViewSpellbook::State viewspellbook;
    states::Modmode::State modmode;
    states::DebugSettings::State debugsettings;
    states::Editormode::State editormode;
    states::Settings::State settings;
    states::TranslatorState::State translatorstate;
    states::ChallengeScreen::State challengescreen;
    states::DoYouWantToContinue::State doyouwanttocontinue;
    states::Remixstate::State remixstate;
    states::GameComplete::State gamecomplete;
    states::FinaleCharacterSelection::State finalecharacterselection;
    states::Episodestate::State episodestate;
    states::CharacterSelect::State characterselect;
    states::LevelUpScreen::State levelupscreen;
    states::DramaticBossIntro::State dramaticbossintro;
    states::LoadStuff::State loadstuff;
    states::Title::State title;
    states::LanguageSelection::State languageselection;
    states::Credits::State credits;
    states::Errorstate::State errorstate;
    states::FindersKeepers::State finderskeepers;
    states::Shopstate::State shopstate;
    states::Barterstate::State barterstate;
    states::TerribleCurse::State terriblecurse;
    states::Blacksmith::State blacksmith;
    states::PickupEquipment::State pickupequipment;
    states::Backpack::State backpack;
    states::Copyshop::State copyshop;
    // Combat's part has the type ScreenState and is reached through Combat::screen(); the
    // Combat::state() that Main::init uses is a different accessor.
    states::Combat::ScreenState combatscreen;
    CutsceneLaunch::State cutscenelaunch;
};

// Defaulted here, where ScreenParts is a complete type, and not inside the class.
ScreenContext::ScreenContext() = default;

// Resets the parts in place, in the order they are declared. The members themselves stay where
// they are, so a State& taken earlier still refers to a live object, but what it read from that
// object before may be out of date. ManifestResources::State shows one way a part does this: its
// reset assigns a fresh State over the old one.
void ScreenContext::reset() {
    ScreenParts& p = parts();
    // Afterwards rootpath is empty and "default" is gone from libraryPaths and preloadLibraryNames
    // until ManifestResources::init runs again. The rule that rootpath ends with "/" therefore
    // holds from init on, not from construction.
    p.manifestresources.reset();
    p.applicationmain.reset();
    p.cutscene.reset();
    p.tutorial.reset();
    p.viewcutscene.reset();
    p.viewparty.reset();
    p.viewdeck.reset();
    p.viewspellbook.reset();
    p.modmode.reset();
    p.debugsettings.reset();
    p.editormode.reset();
    p.settings.reset();
    p.translatorstate.reset();
    p.challengescreen.reset();
    p.doyouwanttocontinue.reset();
    p.remixstate.reset();
    p.gamecomplete.reset();
    p.finalecharacterselection.reset();
    p.episodestate.reset();
    p.characterselect.reset();
    p.levelupscreen.reset();
    p.dramaticbossintro.reset();
    p.loadstuff.reset();
    p.title.reset();
    p.languageselection.reset();
    p.credits.reset();
    p.errorstate.reset();
    p.finderskeepers.reset();
    p.shopstate.reset();
    p.barterstate.reset();
    p.terriblecurse.reset();
    p.blacksmith.reset();
    p.pickupequipment.reset();
    p.backpack.reset();
    p.copyshop.reset();
    p.combatscreen.reset();
    p.cutscenelaunch.reset();
}

// The reference is good for as long as the context it came from. Code that may run across a change
// of context should call state() again and not keep the reference; ManifestResources::init takes
// it once and uses it within a single call.
ManifestResources::State& ManifestResources::state() {
    return ScreenContext::current().parts().manifestresources;
}
ApplicationMain::State& ApplicationMain::state() {
    return ScreenContext::current().parts().applicationmain;
}
// installFrontEnd stores the update functions of Cutscene and Tutorial as hooks, so a state() call
// inside them finds the context that is current when the hook runs, not the one that was current
// at installation.
Cutscene::State& Cutscene::state() { return ScreenContext::current().parts().cutscene; }
Tutorial::State& Tutorial::state() { return ScreenContext::current().parts().tutorial; }
// The states:: prefix is needed on the return type as well as on the function, because these
// definitions stand outside the namespace and the return type is read before the class's scope is
// entered.
states::ViewCutscene::State& states::ViewCutscene::state() {
    return ScreenContext::current().parts().viewcutscene;
}
states::ViewParty::State& states::ViewParty::state() {
    return ScreenContext::current().parts().viewparty;
}
states::ViewDeck::State& states::ViewDeck::state() {
    return ScreenContext::current().parts().viewdeck;
}
states::ViewSpellbook::State& states::ViewSpellbook::state() {
    return ScreenContext::current().parts().viewspellbook;
}
states::Modmode::State& states::Modmode::state() {
    return ScreenContext::current().parts().modmode;
}
states::DebugSettings::State& states::DebugSettings::state() {
    return ScreenContext::current().parts().debugsettings;
}
states::Editormode::State& states::Editormode::state() {
    return ScreenContext::current().parts().editormode;
}
// Settings is driven through separate overlay hooks for init, startframe and endframe, so what it
// carries from one to the next cannot live in local variables.
states::Settings::State& states::Settings::state() {
    return ScreenContext::current().parts().settings;
}
states::TranslatorState::State& states::TranslatorState::state() {
    return ScreenContext::current().parts().translatorstate;
}
states::ChallengeScreen::State& states::ChallengeScreen::state() {
    return ScreenContext::current().parts().challengescreen;
}
states::DoYouWantToContinue::State& states::DoYouWantToContinue::state() {
    return ScreenContext::current().parts().doyouwanttocontinue;
}
states::Remixstate::State& states::Remixstate::state() {
    return ScreenContext::current().parts().remixstate;
}
states::GameComplete::State& states::GameComplete::state() {
    return ScreenContext::current().parts().gamecomplete;
}
states::FinaleCharacterSelection::State& states::FinaleCharacterSelection::state() {
    return ScreenContext::current().parts().finalecharacterselection;
}
states::Episodestate::State& states::Episodestate::state() {
    return ScreenContext::current().parts().episodestate;
}
states::CharacterSelect::State& states::CharacterSelect::state() {
    return ScreenContext::current().parts().characterselect;
}
states::LevelUpScreen::State& states::LevelUpScreen::state() {
    return ScreenContext::current().parts().levelupscreen;
}
states::DramaticBossIntro::State& states::DramaticBossIntro::state() {
    return ScreenContext::current().parts().dramaticbossintro;
}
// LoadStuff is called in the second start-up step and shown as a scene in the last, so a context
// must be current before Main::init runs if either is to use this state.
states::LoadStuff::State& states::LoadStuff::state() {
    return ScreenContext::current().parts().loadstuff;
}
states::Title::State& states::Title::state() { return ScreenContext::current().parts().title; }
states::LanguageSelection::State& states::LanguageSelection::state() {
    return ScreenContext::current().parts().languageselection;
}
states::Credits::State& states::Credits::state() {
    return ScreenContext::current().parts().credits;
}
states::Errorstate::State& states::Errorstate::state() {
    return ScreenContext::current().parts().errorstate;
}
states::FindersKeepers::State& states::FindersKeepers::state() {
    return ScreenContext::current().parts().finderskeepers;
}
states::Shopstate::State& states::Shopstate::state() {
    return ScreenContext::current().parts().shopstate;
}
states::Barterstate::State& states::Barterstate::state() {
    return ScreenContext::current().parts().barterstate;
}
states::TerribleCurse::State& states::TerribleCurse::state() {
    return ScreenContext::current().parts().terriblecurse;
}
states::Blacksmith::State& states::Blacksmith::state() {
    return ScreenContext::current().parts().blacksmith;
}
states::PickupEquipment::State& states::PickupEquipment::state() {
    return ScreenContext::current().parts().pickupequipment;
}
states::Backpack::State& states::Backpack::state() {
    return ScreenContext::current().parts().backpack;
}
states::Copyshop::State& states::Copyshop::state() {
    return ScreenContext::current().parts().copyshop;
}
// The one accessor here that is not called state(). The scenery hook preloadfinalebackdrop writes
// its backdrop to the background field of this object, so it goes into the context current at that
// call.
states::Combat::ScreenState& states::Combat::screen() {
    return ScreenContext::current().parts().combatscreen;
}
// The launch data is a part of its own beside Cutscene::State, so resetting one of the two by
// itself does not touch the other; ScreenContext::reset does both.
CutsceneLaunch::State& CutsceneLaunch::state() {
    return ScreenContext::current().parts().cutscenelaunch;
}
