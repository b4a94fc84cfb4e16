/*
 * Describes the combat display's bars, dice, slots and cards to the reflection layer, so that
 * scripts can find them by name and use the members listed here. Each reflection function builds
 * its class description in a static local on the first call and returns that same description
 * afterwards. registercombatdisplay calls them all in turn, together with those of several classes
 * described elsewhere, so that the names exist before a script asks for them. Dice and slots share
 * the placed helper, which gives both the same position members.
 */
#include "displayobjects/reflection/CombatDisplayReflection.h"

#include "displayobjects/cards/BackupCard.h"
#include "displayobjects/cards/DeckPanel.h"
#include "displayobjects/cards/DiceGraphic.h"
#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/JinxPanel.h"
#include "displayobjects/cards/RobotCalculatePanel.h"
#include "displayobjects/cards/RobotRequestPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/cards/WitchSpellbookPanel.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/RemixBar.h"
#include "displayobjects/widgets/Statusbar.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/BattleVFX.h"
#include "elements/display/WinCombatAnimation.h"

namespace displayobjects {

// Scripts may leave out the last two arguments of draw. The defaults list has one entry for each
// parameter, and an empty entry marks one without a default, so draw(x, y, 12, 30) draws 12 of 30
// with hploss 0 and flash false.
const dyn::Class& Healthbar::reflection() {
    using T = Healthbar;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.Healthbar")
            .constructor<>()
            .field("width", &T::width)
            .field("created", &T::created)
            .method("draw",
                    [](T& h, double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss,
                       bool flash) { h.draw(x, y, hp, maxhp, hploss, flash); })
            .defaults({{}, {}, {}, {}, dyn::Value(0.0), dyn::Value(false)})
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

namespace {

// The place of a die or slot: its stored corner and the accessors that move it.
template <class T>
dyn::ClassBuilder<T>& placed(dyn::ClassBuilder<T>& b) {
    // The underscored fields reach the stored numbers directly, while x and y are tied by name to
    // the get and set methods registered below them. A script that assigns x = 40 therefore runs
    // set_x, and one that assigns _x = 40 only changes the number. The strings must match the
    // method names exactly, since the compiler does not check them. The same builder is returned,
    // so the caller can go on chaining.
    return b.field("_x", &T::_x)
        .field("_y", &T::_y)
        .property("x", "get_x", "set_x")
        .property("y", "get_y", "set_y")
        .method("get_x", &T::get_x)
        .method("set_x", &T::set_x)
        .method("get_y", &T::get_y)
        .method("set_y", &T::set_y);
}

} // namespace

// Reflects a die, which scripts construct from one integer. alpha follows the same pattern as x
// and y: _alpha is the stored value, and alpha goes through get_alpha and set_alpha.
const dyn::Class& DiceGraphic::reflection() {
    using T = DiceGraphic;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // The builder is a named local because placed takes it by non-const reference, which a
        // temporary could not bind to.
        dyn::ClassBuilder<T> b("displayobjects.DiceGraphic");
        b.constructor<std::int32_t>();
        return placed(b)
            .field("_alpha", &T::_alpha)
            .field("created", &T::created)
            .field("value", &T::value)
            .property("alpha", "get_alpha", "set_alpha")
            .method("get_alpha", &T::get_alpha)
            .method("set_alpha", &T::set_alpha)
            .method("changevalue", &T::changevalue)
            .method("removeoverlay", &T::removeoverlay)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    }();
    return cls;
}

// Reflects a dice slot with its place, flags and colour. No constructor is registered here, unlike
// for the die, so this description gives scripts no way to make a slot by name.
const dyn::Class& Diceslot::reflection() {
    using T = Diceslot;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.Diceslot");
        return placed(b)
            .field("created", &T::created)
            .field("showbutton", &T::showbutton)
            .field("col", &T::col)
            .field("showdecoration", &T::showdecoration)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    }();
    return cls;
}

// Reflects the base card panel, whose description is also the parent of BackupCard's and
// WitchSpellbookPanel's. Members added here need not be repeated in those classes. The drawing
// methods are not listed, so scripts can hide overlays and remove the panel but not draw it
// through this description.
const dyn::Class& EquipmentPanel::reflection() {
    using T = EquipmentPanel;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("displayobjects.EquipmentPanel")
                                       .constructor<>()
                                       .field("id", &T::id)
                                       .field("x", &T::x)
                                       .field("y", &T::y)
                                       .field("col", &T::col)
                                       .field("alphamult", &T::alphamult)
                                       .field("panelname", &T::panelname)
                                       .field("showflash", &T::showflash)
                                       .field("showshock", &T::showshock)
                                       .field("shockbacking", &T::shockbacking)
                                       .method("hideflash", &T::hideflash)
                                       .method("hideshock", &T::hideshock)
                                       .method("hidelocked", &T::hidelocked)
                                       .method("hidecurse", &T::hidecurse)
                                       .method("remove", &T::remove)
                                       .build();
    return cls;
}

// Passing the parent's description builds it first if it does not exist yet, so the two can be
// registered in either order. The parent must never ask for this class in return: entering a
// static local's initialisation again from within itself is undefined behaviour.
const dyn::Class& BackupCard::reflection() {
    using T = BackupCard;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.BackupCard", &EquipmentPanel::reflection())
            .constructor<>()
            .field("name", &T::name)
            .field("cardhasimage", &T::cardhasimage)
            .field("imagename", &T::imagename)
            .build();
    return cls;
}

// Reflects the jinx panel as a class of its own with no parent, so its place, colour and remove
// are listed here in full.
const dyn::Class& JinxPanel::reflection() {
    using T = JinxPanel;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("displayobjects.JinxPanel")
                                       .constructor<>()
                                       .field("x", &T::x)
                                       .field("y", &T::y)
                                       .field("col", &T::col)
                                       .field("created", &T::created)
                                       .method("remove", &T::remove)
                                       .build();
    return cls;
}

// Reflects the miniature die. No parent is named although the C++ class derives from
// DieFaceGraphic, so the inherited members that scripts use are listed here. A lambda wraps draw,
// and alpha is 1 when left out: draw(10, 20, 6) shows the empty pip at full strength.
const dyn::Class& TinyDiceGraphic::reflection() {
    using T = TinyDiceGraphic;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.TinyDiceGraphic")
            .constructor<>()
            .field("_x", &T::_x)
            .field("_y", &T::_y)
            .field("_alpha", &T::_alpha)
            .field("created", &T::created)
            .method("draw", [](T& t, double x, double y, int frame,
                               double alpha) { t.draw(x, y, frame, alpha); })
            .defaults({{}, {}, {}, dyn::Value(1.0)})
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

// The returned descriptions are ignored, because the calls are made for their effect of building
// each class. Calling this again builds nothing new for the classes described above, since their
// static locals are already set. A new combat class that scripts look up by name needs its own
// line here, or its description may not exist until some other code asks for it.
void registercombatdisplay() {
    Healthbar::reflection();
    DiceGraphic::reflection();
    Diceslot::reflection();
    EquipmentPanel::reflection();
    BackupCard::reflection();
    JinxPanel::reflection();
    RobotRequestPanel::reflection();
    RobotCalculatePanel::reflection();
    DeckPanel::reflection();
    WitchSpellbookPanel::reflection();
    RemixBar::reflection();
    TinyDiceGraphic::reflection();
    Statusbar::reflection();
    elements::BattleVFX::reflection();
    elements::WinCombatAnimation::reflection();
}

} // namespace displayobjects
