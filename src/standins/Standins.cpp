#include "standins/Standins.h"

#include "dyn/Class.h"
#include "game/locale/Symbol.h"
#include "kit/log/Log.h"
#include "lumenkit/Gfx.h"
#include "starling/text/TextLocale.h"

Standins::State& Standins::state() {
    static State s;
    return s;
}

// The loading screen's preloading of every graphic is not built; the image symbols' pictures
// must be in the image library before the first font is made, or the font leaves them out.
void Standins::preloadsymbolimages() {
    for (const auto& [name, kind] : starling::text::TextLocale::state().symboltile)
        if (kind == Symbol::IMAGE) lumenkit::Gfx::loadimage(name);
}

dyn::Value Standins::gameoperation(const std::string& name) {
    if (state().pendingcalled.insert(name).second)
        kit::log::Log::warning("Game." + name + " is not available yet");
    return dyn::Value();
}
