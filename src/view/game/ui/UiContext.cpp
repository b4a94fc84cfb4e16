/*
 * Owns the state of the UI classes in one UiParts object and defines their static state accessors
 * on top of it. A call such as Screen::state() goes to the current UiContext, then to its parts,
 * then to the member. Classes that look like they hold global state therefore share the lifetime
 * of the context, and reset clears them together.
 */
#include "game/ui/UiContext.h"

#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/display/MapPictures.h"
#include "elements/display/PlayerTurnControls.h"
#include "game/art/Art.h"
#include "game/art/Particles.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Profiler.h"
#include "game/ui/Screen.h"
#include "game/ui/ShownButtons.h"

// Defined here and only declared in the header, so code that includes UiContext.h does not depend
// on these members. A new part needs a member, a line in reset and an accessor.
struct UiParts {
    ExtendedGui::State extendedgui;
    Gui::State gui;
    FadeControl::State fadecontrol;
    Screen::State screen;
    Profiler::State profiler;
    Particles::State particles;
    Art::State art;
    displayobjects::TooltipManager::State tooltipmanager;
    ShownButtons::State shownbuttons;
    displayobjects::LumenkitTextField::State lumenkittextfield;
    elements::MapPictures mappictures;
    elements::PlayerTurnControls::EndTurnFace endturnface;
};

// Defined here, where UiParts is a complete type.
UiContext::UiContext() = default;

// Clears the parts in place without replacing the UiParts object, so addresses of its members,
// such as those Screen::reflection binds, stay valid. Gui::reset and Game::ui() are not given this
// object, so call this on the current context.
void UiContext::reset() {
    UiParts& p = parts();
    p.extendedgui.reset();
    Gui::reset(); // p.gui, with its registration in the framework
    p.fadecontrol.reset();
    p.screen.reset();
    p.profiler.reset();
    p.particles.reset();
    p.art.reset();
    p.tooltipmanager.reset();
    p.shownbuttons.reset();
    p.lumenkittextfield.reset();
    p.mappictures.reset();
    // Assigning an empty value puts its fields back to their defaults.
    p.endturnface = {};
    // Game's UI part is owned in the model, where its reflection binds it.
    Game::ui().reset();
}

// These accessors look up the current context on each call and cache nothing.
ExtendedGui::State& ExtendedGui::state() { return UiContext::current().parts().extendedgui; }
Gui::State& Gui::state() { return UiContext::current().parts().gui; }
FadeControl::State& FadeControl::state() { return UiContext::current().parts().fadecontrol; }
Screen::State& Screen::state() { return UiContext::current().parts().screen; }
Profiler::State& Profiler::state() { return UiContext::current().parts().profiler; }
Particles::State& Particles::state() { return UiContext::current().parts().particles; }
Art::State& Art::state() { return UiContext::current().parts().art; }
displayobjects::TooltipManager::State& displayobjects::TooltipManager::state() {
    return UiContext::current().parts().tooltipmanager;
}
ShownButtons::State& ShownButtons::state() { return UiContext::current().parts().shownbuttons; }
displayobjects::LumenkitTextField::State& displayobjects::LumenkitTextField::state() {
    return UiContext::current().parts().lumenkittextfield;
}
elements::MapPictures& elements::MapPictures::current() {
    return UiContext::current().parts().mappictures;
}
elements::PlayerTurnControls::EndTurnFace& elements::PlayerTurnControls::endturnfitted() {
    return UiContext::current().parts().endturnface;
}
