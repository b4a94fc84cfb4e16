// Art by name: the atlas getters, the fighters' graphics, the background names and the
// clean-up calls. The sprites and widgets Art hands out are reached through their own
// classes where those answer by name.
#include "displayobjects/AnimatedAESpriteStandin.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/Fighter.h"
#include "game/Art.h"
#include "utils/SuperGlowFilterStandin.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;
using Area = elements::RoverorAtyle;

elements::Fighter& need(const FighterPtr& f, const char* op) {
    if (!f) throw dyn::Error(std::string("Error: Art.") + op + " needs a fighter");
    return *f;
}

// An operation on a fighter, by name.
template <void (*Op)(elements::Fighter&)>
auto onfighter(const char* op) {
    // The operation is fixed as a template argument, so the lambda carries nothing but the name
    // for the error text. It keeps the bare pointer, not a copy of the characters; the name must
    // therefore outlive the registered method, which the string literals passed below do.
    return [op](const FighterPtr& f) { Op(need(f, op)); };
}

} // namespace

// Describes Art so that its members can be reached by name. The description is built on the first
// call and the same object is returned from then on; a new Art method stays out of reach by name
// until it gets an entry here.
const dyn::Class& Art::reflection() {
    // The results are dropped: these calls are made so that the classes behind Art's atlases,
    // filters and animated sprites are described before Art itself is.
    elements::ExtendedTextureAtlas::reflection();
    utils::SuperGlowFilterStandin::reflection();
    displayobjects::AnimatedAESpriteStandin::reflection();
    // The two fields are registered by address, so access by name works on the live state and not
    // on a copy, and the state object must stay where it is. Functions that take a fighter by
    // reference are wrapped, because a caller by name passes a shared pointer that may be null;
    // the others are registered as they are. The defaults entry stands directly behind the method
    // it belongs to, so a new method must not be put between them.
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
                              // Written out by hand because onfighter fits only operations whose
                              // single parameter is the fighter, and this one takes a name too.
                              monstermode_changeplayerto(need(f, "monstermode_changeplayerto"),
                                                         name);
                          })
            .staticMethod("getplayeroverworldatlas",
                          [](const FighterPtr& f) {
                              // This one returns the atlas, while onfighter accepts only
                              // operations that return nothing.
                              return getplayeroverworldatlas(need(f, "getplayeroverworldatlas"));
                          })
            .staticMethod("getplayeroverworldatlas_byname", &Art::getplayeroverworldatlas_byname)
            .staticMethod("getsuperfilter", &Art::getsuperfilter)
            .staticMethod("getcombatbackgroundfilename", &Art::getcombatbackgroundfilename)
            .staticMethod("getdungeonbackgroundfilename", &Art::getdungeonbackgroundfilename)
            .staticMethod("getoverworldbackgroundfilename", &Art::getoverworldbackgroundfilename)
            .staticMethod("loadanimatedbackgrounds", &Art::loadanimatedbackgrounds)
            .staticMethod("cleartextboxes", &Art::cleartextboxes)
            .staticMethod("clearalltextboxes", &Art::clearalltextboxes)
            .staticMethod("initdisplayobjects", &Art::initdisplayobjects)
            .staticMethod("clearupdisplayobjects", &Art::clearupdisplayobjects)
            .staticMethod("detachalldisplayobjects", &Art::detachalldisplayobjects)
            .build();
    return cls;
}
