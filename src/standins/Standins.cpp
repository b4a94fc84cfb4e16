#include "standins/Standins.h"

#include "game/locale/Symbol.h"
#include "lumenkit/Gfx.h"
#include "starling/text/TextLocale.h"

// The loading screen's preloading of every graphic is not built; the image symbols' pictures
// must be in the image library before the first font is made, or the font leaves them out.
void Standins::preloadsymbolimages() {
    for (const auto& [name, kind] : starling::text::TextLocale::state().symboltile)
        if (kind == Symbol::IMAGE) lumenkit::Gfx::loadimage(name);
}
