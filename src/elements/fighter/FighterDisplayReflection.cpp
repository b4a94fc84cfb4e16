/*
 * Registers the fighter's display fields and methods with the dyn reflection layer under string
 * names, so that dynamic code can read, write and call them. Lookups go by these strings, so
 * renaming a C++ member leaves its dynamic name as it was, while changing a string breaks whoever
 * looks it up.
 */
#include "displayobjects/ISprite.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Textbox.h"
#include "dyn/ClassBuilder.h"
#include "elements/fighter/Fighter.h"
#include "lumenkit/Gfx.h"
#include "utils/Point.h"

namespace elements {

void Fighter::displayreflection(dyn::ClassBuilder<Fighter>& b) {
    using F = Fighter;
    using V = dyn::Value;
    // Each defaults list belongs to the method just before it and lines up with that method's
    // parameters: for tint, {V(), V(true)} means that shake is true when left out. A change to a
    // signature needs the same change in its list.
    b.field("tintcol", &F::tintcol)
        .field("tinttime", &F::tinttime)
        .field("shaketime", &F::shaketime)
        .field("textboxes", &F::textboxes)
        .field("textboxesaudio", &F::textboxesaudio)
        .field("combatstatoffset", &F::combatstatoffset)
        .field("statusbarstate", &F::statusbarstate)
        .field("statusbaroffset", &F::statusbaroffset)
        .field("vfxoffset", &F::vfxoffset)
        .method("firstwordscomplete", &F::firstwordscomplete)
        .method("lastwordscomplete", &F::lastwordscomplete)
        .method("showfirstandlastwords", &F::showfirstandlastwords)
        .defaults({V(lumenkit::Gfx::RIGHT)})
        .method("cleanuplastwords", &F::cleanuplastwords)
        .method("update", &F::update)
        .method("show", &F::show)
        .method("tint", &F::tint)
        .defaults({V(), V(true)})
        .method("textparticle", &F::textparticle)
        .method("hplossparticle", &F::hplossparticle)
        .method("symbolparticle", &F::symbolparticle)
        .method("screenposition", &F::screenposition)
        .method("showcombatstats", &F::showcombatstats)
        .defaults({V(), V(), V(), V(0), V(false)})
        .method("removestats", &F::removestats)
        .method("showstatusbarstats", &F::showstatusbarstats)
        .defaults({V(), V(0), V(0), V(false)})
        .method("monstermode_showstatusbar", &F::monstermode_showstatusbar)
        .defaults({V(), V(0), V(0), V(false)})
        .method("showstatusbaricon", &F::showstatusbaricon)
        .defaults({V(), V(0), V(0), V(false)});
    // The limit-break gauge and the super sparkles.
    b.field("limitbarback", &F::limitbarback)
        .field("limitbarfront", &F::limitbarfront)
        .field("limitbarhighlight", &F::limitbarhighlight)
        .field("limitbarshadow", &F::limitbarshadow)
        .field("limitbarglow", &F::limitbarglow)
        .field(
            "supersparkles",
            [](F& f) {
                // The field is typed as a plain ISprite, so it is cast across to Reflected; a
                // sprite that is not reflected reads as a null instance.
                return V::instance(std::dynamic_pointer_cast<dyn::Reflected>(f.supersparkles));
            },
            [](F& f, V v) {
                // A value that is no instance, or an instance that is no ISprite, clears the
                // field.
                f.supersparkles =
                    v.isInstance()
                        ? std::dynamic_pointer_cast<displayobjects::ISprite>(v.instancePtr())
                        : nullptr;
            })
        .method("drawlimitbreak", &F::drawlimitbreak)
        .method("hidelimitbreak", &F::hidelimitbreak);
}

} // namespace elements
