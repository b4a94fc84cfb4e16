// Art by name: the atlas getters, the fighters' graphics, the background names and the
// clean-up calls. The sprites and widgets Art hands out are reached through their own
// classes where those answer by name.
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "displayobjects/sprites/BezierCorner.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "utils/animation/SuperGlowFilter.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;
using Area = elements::FloorStyle;

// Turns a null fighter from a call by name into an error that names the operation, such as "Error:
// Art.changeplayer needs a fighter", before it is dereferenced for a function that takes a
// reference.
elements::Fighter& need(const FighterPtr& f, const char* op) {
    if (!f) throw dyn::Error(std::string("Error: Art.") + op + " needs a fighter");
    return *f;
}

// A pooled widget by name: by its id, or without one the widget every id-less call by name
// shares (a script's call site is not known here).
template <class W, WidgetPool<W> Art::State::*Pool>
auto pooled() {
    // The pool is a template argument, a pointer to a member of State, so the lambda captures
    // nothing. Art::state() is read at each call and not when the method is registered.
    return [](const std::string& id) {
        // current() is evaluated on this line, so within one pool every call by name passes the
        // same location, whoever the caller is. That is why calls with an empty id end up at one
        // widget, while calls with different ids are told apart by the id.
        return (Art::state().*Pool).shared(id, kit::SourceLocation::current());
    };
}

// An operation on a fighter, by name.
template <void (*Op)(elements::Fighter&)>
auto onfighter(const char* op) {
    // Op is fixed at compile time, and op is only the name used in the error. The lambda keeps the
    // bare pointer, so op must outlive the registered method; the string literals passed below do.
    // The null check runs at every call, before Op.
    return [op](const FighterPtr& f) { Op(need(f, op)); };
}

} // namespace

// Describes Art for calls by name. The classes of the sprites, the atlas and the filter come
// first, then Art's own description is built once and handed out by reference. A new static method
// of Art can be called by name only after it is added to the chain below, with its fighter
// argument wrapped so that a null is caught.
const dyn::Class& Art::reflection() {
    // These results are dropped; the calls matter for what they set up. They run at every call of
    // reflection, unlike the chain below, which runs only the first time.
    elements::ExtendedTextureAtlas::reflection();
    utils::SuperGlowFilter::reflection();
    displayobjects::AnimatedAESprite::reflection();
    displayobjects::AnimatedBackground::reflection();
    displayobjects::AnimatedShopBackground::reflection();
    displayobjects::BezierCorner::reflection();
    displayobjects::CutsceneSprite::reflection();
    displayobjects::PlayerOverworld::reflection();
    // A local static, so the chain runs once, on the first call. The two static fields are bound
    // by the address of members of state(), so that object has to stay in place for as long as the
    // class is used. A defaults call belongs to the method added just before it, so the two must
    // be kept together when entries are moved: each pooled getter is followed by an empty string
    // for its id, which leads to the shared widget.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Art>("Art")
            .staticField("currentplayersprite", &state().currentplayersprite)
            .staticField("shoptype", &state().shoptype)
            .constant("EXCLUDELIST", dyn::Value(EXCLUDELIST))
            .staticMethod("boot", &Art::boot)
            .staticMethod("init", &Art::init)
            .staticMethod("gettextureatlaspck", &Art::gettextureatlaspck)
            .defaults({{}, dyn::Value("")})
            .staticMethod("getepisodeselectatlas", &Art::getepisodeselectatlas)
            .staticMethod("getequipmentbackpackatlas", &Art::getequipmentbackpackatlas)
            .staticMethod("getextracpuatlas", &Art::getextracpuatlas)
            .staticMethod("getextradiceatlas", &Art::getextradiceatlas)
            .staticMethod("getlimitbreakatlas", &Art::getlimitbreakatlas)
            .staticMethod("getsparklesatlas", &Art::getsparklesatlas)
            .staticMethod("getspritesoverworldatlas", &Art::getspritesoverworldatlas)
            .staticMethod("getstatsiconsatlas", &Art::getstatsiconsatlas)
            .staticMethod("getwincombatatlas", &Art::getwincombatatlas)
            .staticMethod("getwinepisodeatlas", &Art::getwinepisodeatlas)
            .staticMethod("getcurseanimationatlas", &Art::getcurseanimationatlas)
            .staticMethod("getglitchanimationatlas", &Art::getglitchanimationatlas)
            .staticMethod("getbattlevfxatlas", &Art::getbattlevfxatlas)
            .staticMethod("clearatlases", &Art::clearatlases)
            .staticMethod("changeplayer", onfighter<&Art::changeplayer>("changeplayer"))
            .staticMethod("changemonster", onfighter<&Art::changemonster>("changemonster"))
            .staticMethod(
                "monstermode_changeplayermonster",
                onfighter<&Art::monstermode_changeplayermonster>("monstermode_changeplayermonster"))
            .staticMethod("monstermode_changeoverworldplayerto",
                          &Art::monstermode_changeoverworldplayerto)
            .staticMethod("monstermode_changeplayerto",
                          [](const FighterPtr& f, const std::string& name) {
                              // onfighter fits only operations whose sole parameter is the
                              // fighter; this one also takes a name, so it has its own lambda. The
                              // fighter is checked first, and the error thrown for "bear" passes
                              // through to the caller.
                              monstermode_changeplayerto(need(f, "monstermode_changeplayerto"),
                                                         name);
                          })
            .staticMethod("getplayeroverworldatlas",
                          [](const FighterPtr& f) {
                              // Written out because the atlas has to be returned, while the lambda
                              // from onfighter returns nothing.
                              return getplayeroverworldatlas(need(f, "getplayeroverworldatlas"));
                          })
            .staticMethod("getplayeroverworldatlas_byname", &Art::getplayeroverworldatlas_byname)
            .staticMethod("getsuperfilter", &Art::getsuperfilter)
            .staticMethod("getcombatbackgroundfilename", &Art::getcombatbackgroundfilename)
            .staticMethod("getdungeonbackgroundfilename", &Art::getdungeonbackgroundfilename)
            .staticMethod("getoverworldbackgroundfilename", &Art::getoverworldbackgroundfilename)
            .staticMethod("loadanimatedbackgrounds", &Art::loadanimatedbackgrounds)
            .staticMethod("getcombatbackground", &Art::getcombatbackground)
            .staticMethod("getdungeonbackground", &Art::getdungeonbackground)
            .staticMethod("getoverworldbackground", &Art::getoverworldbackground)
            .staticMethod("geteditorbackground", &Art::geteditorbackground)
            .staticMethod("gettwoframebackground", &Art::gettwoframebackground)
            .staticMethod("getplayersprite", &Art::getplayersprite)
            .staticMethod("getcursedanimation", &Art::getcursedanimation)
            .staticMethod("getglitchanimation", &Art::getglitchanimation)
            .staticMethod("gettextfield", pooled<displayobjects::Print, &State::textfieldmap>())
            .defaults({dyn::Value("")})
            .staticMethod("getbutton", pooled<displayobjects::Button, &State::buttonmap>())
            .defaults({dyn::Value("")})
            .staticMethod("getfillrect", pooled<displayobjects::FillRect, &State::fillrectmap>())
            .defaults({dyn::Value("")})
            .staticMethod("getdrawbox", pooled<displayobjects::DrawBox, &State::drawboxmap>())
            .defaults({dyn::Value("")})
            .staticMethod("getdrawimage", pooled<displayobjects::DrawImage, &State::drawimagemap>())
            .defaults({dyn::Value("")})
            .staticMethod("getgui", pooled<displayobjects::GuiComponent, &State::guimap>())
            .defaults({dyn::Value("")})
            .staticMethod("gettextbox", pooled<displayobjects::Textbox, &State::textboxmap>())
            .defaults({dyn::Value("")})
            .staticMethod("cleartextboxes", &Art::cleartextboxes)
            .staticMethod("clearalltextboxes", &Art::clearalltextboxes)
            .staticMethod("initdisplayobjects", &Art::initdisplayobjects)
            .staticMethod("clearupdisplayobjects", &Art::clearupdisplayobjects)
            .staticMethod("detachalldisplayobjects", &Art::detachalldisplayobjects)
            .build();
    // The same object at every call, so callers may keep the reference.
    return cls;
}
