/*
 * Registers the display side of Fighter with a dyn::ClassBuilder, so that its fields and methods
 * can be reached by name. The HUD objects go through hud, which wraps each one as a dynamic value,
 * while display binds plain members, Fighter's own methods and the static helpers of the view
 * classes. Those helpers take the fighter as their first parameter, which lets them be registered
 * as its methods.
 */
#include "elements/display/FighterViewReflection.h"

#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/BattleVFX.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterLimitGauge.h"
#include "elements/display/FighterStatusbar.h"
#include "elements/display/FighterView.h"
#include "elements/display/FighterWords.h"
#include "elements/fighter/Fighter.h"
#include "lumenkit/Gfx.h"
#include "utils/Point.h"

namespace elements {

namespace {

using F = Fighter;

// A HUD object by name: itself when its class answers by name, else null.
template <class T>
dyn::Value hudvalue(const std::shared_ptr<T>& object) {
    // Decided at compile time for each type, and the test needs T to be a complete class. That is
    // why the sprite and widget headers are included here although the code calls none of their
    // methods.
    if constexpr (std::is_base_of_v<dyn::Reflected, T>)
        return dyn::Value::instance(object);
    else
        return {};
}

} // namespace

void FighterViewReflection::hud(dyn::ClassBuilder<Fighter>& b) {
    b.field("statsicon", [](F& f) { return hudvalue(f.statsicon); })
        .field("textfield",
               [](F& f) {
                   // A new array is built at each read: adding to it or removing from it leaves
                   // f.textfield as it was, though its entries refer to the same prints.
                   dyn::Array prints;
                   for (const auto& p : f.textfield) prints.push_back(hudvalue(p));
                   return dyn::Value::array(std::move(prints));
               })
        .field("healthbar", [](F& f) { return hudvalue(f.healthbar); })
        .field("statusbarback", [](F& f) { return hudvalue(f.statusbarback); })
        .field("blindshadow", [](F& f) { return hudvalue(f.blindshadow); })
        .field("blindshadowtext", [](F& f) { return hudvalue(f.blindshadowtext); })
        .field("battlevfx", [](F& f) { return hudvalue(f.battlevfx); });
}

void FighterViewReflection::display(dyn::ClassBuilder<Fighter>& b) {
    using V = dyn::Value;
    // Each defaults list belongs to the method registered just before it and follows that method's
    // parameters after the fighter, with V() holding the place of one that has no default in C++.
    // Function pointers carry no default arguments, so the values are repeated here and must be
    // kept in step with the headers: V(), 0, 0, false, true for monstermode_showstatusbar matches
    // position, x = 0, y = 0, showlevel = false, partyline = true.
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
        .method("showfirstandlastwords", &FighterWords::showfirstandlastwords)
        .defaults({V(lumenkit::Gfx::RIGHT)})
        .method("cleanuplastwords", &F::cleanuplastwords)
        .method("update", &F::update)
        .method("show", &FighterView::show)
        .method("tint", &F::tint)
        .defaults({V(), V(true)})
        .method("textparticle", &F::textparticle)
        .method("hplossparticle", &F::hplossparticle)
        .method("symbolparticle", &F::symbolparticle)
        .method("screenposition", &F::screenposition)
        .method("showcombatstats", &FighterHud::showcombatstats)
        .defaults({V(), V(), V(), V(0), V(false)})
        .method("removestats", &FighterHud::removestats)
        .method("showstatusbarstats", &FighterStatusbar::showstatusbarstats)
        .defaults({V(), V(0), V(0), V(false)})
        .method("monstermode_showstatusbar", &FighterStatusbar::monstermode_showstatusbar)
        .defaults({V(), V(0), V(0), V(false), V(true)})
        .method("showstatusbaricon", &FighterStatusbar::showstatusbaricon)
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
                // The field is held as an ISprite, so the cast looks for the reflected side of the
                // same object and gives null when its class has none.
                return V::instance(std::dynamic_pointer_cast<dyn::Reflected>(f.supersparkles));
            },
            [](F& f, V v) {
                // Anything but an instance clears the sparkles, and so does an instance that is no
                // ISprite, because the cast then yields null.
                f.supersparkles =
                    v.isInstance()
                        ? std::dynamic_pointer_cast<displayobjects::ISprite>(v.instancePtr())
                        : nullptr;
            })
        .method("drawlimitbreak", &FighterLimitGauge::drawlimitbreak)
        .method("hidelimitbreak", &FighterLimitGauge::hidelimitbreak);
}

} // namespace elements
