#include "standins/Standins.h"

#include "displayobjects/LumenkitTextField.h"
#include "audio/AudioControl.h"
#include "dyn/Class.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/data/Gamedata.h"
#include "standins/LoadStuffStandin.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/data/Safetychecks.h"
#include "game/ui/Screen.h"
#include "game/locale/Symbol.h"
#include "kit/log/Log.h"
#include "lumenkit/Gfx.h"
#include "starling/text/TextLocale.h"

Standins::State& Standins::state() {
    static State s;
    return s;
}

void Standins::modsinit(const std::vector<std::string>&) {}
void Standins::cleartextfieldcache() { displayobjects::LumenkitTextField::clearcache(); }

// The loading screen's preloading of every graphic is not built; the image symbols' pictures
// must be in the image library before the first font is made, or the font leaves them out.
void Standins::symbolinit() {
    Symbol::init();
    for (const auto& [name, kind] : starling::text::TextLocale::state().symboltile)
        if (kind == Symbol::IMAGE) lumenkit::Gfx::loadimage(name);
}
void Standins::localeinit(const std::string& id) {
    MyLocale::registerclasses();
    MyLocale::init(id);
}
void Standins::cloudsync() {}
void Standins::clearpendingsaves() {}
void Standins::loadsettings() {}
void Standins::loadlanguagesettings() {}
void Standins::applyloadedsettings() {}
void Standins::screeninit() { Screen::init(); }
void Standins::guiinit() { ExtendedGui::init(); }
void Standins::particlesenable() {}
void Standins::jesterinit() {}
void Standins::zizaravainit() {}
void Standins::cutsceneinit() {}
void Standins::tutorialinit() {}
void Standins::fadeinit() { FadeControl::init(); }
void Standins::cuttoblack() { FadeControl::cuttoblack(); }
void Standins::fadein() { FadeControl::fadein(); }
void Standins::combatassetsunloaded() {}
void Standins::gamefontchange() {
    if (MyLocale::state().gamefont) MyLocale::state().gamefont->change();
}
const dyn::Class& Standins::loadingscreen() { return LoadStuffStandin::reflection(); }

void Standins::playsound(const std::string& event, const std::string& size) {
    state().played.emplace_back(event, size);
    audio::AudioControl::play(event, size.empty() ? audio::AudioControl::Tag() : size);
}
std::string Standins::translate(const std::string& text) { return MyLocale::translate(text); }
std::string Standins::currentlanguage() { return MyLocale::state().currentlanguage; }
bool Standins::use4kassets() { return state().use4kassets; }
std::string Standins::combatturn() { return state().combatturn; }
bool Standins::combatmode() { return state().combatmode; }
bool Standins::monstermode() { return state().monstermode; }
bool Standins::monsterisboss() { return state().monsterisboss; }
bool Standins::isunlocked(const std::string& unlock) { return state().unlocks.count(unlock) > 0; }
void Standins::pancombatbackground(double) {}
void Standins::rebuilddungeonscreen() {}
void Standins::rebuildcombatscreen() {}
void Standins::enabledisplaybackgrounds(bool on) { state().displaybackgrounds = on; }
dyn::InstancePtr Standins::loadcontinuesave(bool& found, std::string& error) {
    found = false;
    error.clear();
    return nullptr;
}

void Standins::loaddatatable(const std::string& loader) {
    state().loaded.push_back(loader);
    Gamedata::reflection().callStatic(loader, {});
}
void Standins::loadenemylastwordsprogress() {}
void Standins::loadprogress() {}
dyn::InstancePtr Standins::newachievements() { return nullptr; }
void Standins::safetychecks() { Safetychecks::run(); }

dyn::Value Standins::gameoperation(const std::string& name) {
    if (state().pendingcalled.insert(name).second)
        kit::log::Log::warning("Game." + name + " is not available yet");
    return dyn::Value();
}
