/*
 * Exposes a simulated fighter to card scripts by name, turning script values into calls on the
 * AIFighter and its arena. The view holds two bare pointers that point() sets together; AIScript
 * moves them to the current board in setcontext and clears them in detach. Whatever needs the
 * fighter goes through fighter() and arena(), so a view kept past detach throws. Lists of dice and
 * cards are built afresh at each read, from child views that hold this one and an index.
 */
#include "ai/AIFighterView.h"

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIDiceView.h"
#include "ai/AIEquipmentView.h"
#include "ai/AIViewField.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Std.h"

namespace ai {

AIFighter& AIFighterView::fighter() const {
    // Catches a cleared pointer, not one left on a board that no longer exists, so detach must
    // come before the boards go.
    if (!fighter_) throw dyn::Error("The simulated fighter is gone");
    return *fighter_;
}

AIArena& AIFighterView::arena() const {
    if (!board_) throw dyn::Error("The simulated fighter is gone");
    return *board_->arena;
}

std::string AIFighterView::toString() const { return fighter().toString(arena()); }

namespace {

using V = AIFighterView;

// Needs the view to be held by a shared_ptr already, as AIScript does. Child views take this
// pointer, which keeps the view alive but not the board.
std::shared_ptr<V> shared(V& v) { return std::static_pointer_cast<V>(v.shared_from_this()); }

dyn::Value dice(V& v, int first, int count) {
    AIDiceView::reflection();
    auto list = std::make_shared<dyn::Array>();
    for (int i = first; i < first + count; ++i)
        list->push_back(dyn::Value::instance(std::make_shared<AIDiceView>(shared(v), -1, i)));
    return dyn::Value::array(list);
}

dyn::Value cards(V& v) {
    AIEquipmentView::reflection();
    auto list = std::make_shared<dyn::Array>();
    for (int i = 0; i < v.fighter().ncards; ++i)
        list->push_back(dyn::Value::instance(std::make_shared<AIEquipmentView>(shared(v), i)));
    return dyn::Value::array(list);
}

dyn::Value statuses(V& v) {
    auto map = dyn::Value::map();
    const AIFighter& f = v.fighter();
    // The map is a copy: a script that changes it leaves the fighter's statuses alone, and has to
    // call addstatus or clearstatus instead.
    for (std::size_t i = 0; i < f.nstatus; ++i)
        map.asDict().set(v.arena().statusname(f.status[i].id), dyn::Value(f.status[i].value));
    return map;
}

// A null name turns into the empty one, which getstatus and clearstatus take as all statuses.
std::string text(const dyn::Value& v) { return v.isNull() ? std::string() : dyn::Std::string(v); }

} // namespace

const dyn::Class& AIFighterView::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<V> b("ai.AIFighter");
        b.field("name", [](V& v) { return v.fighter().name(v.arena()); });
        viewfield(b, "hp", &AIFighter::hp, &V::fighter);
        viewfield(b, "maxhp", &AIFighter::maxhp, &V::fighter);
        viewfield(b, "gold", &AIFighter::gold, &V::fighter);
        b.field("dicepool", [](V& v) { return dice(v, 0, v.fighter().ndice); });
        b.field("equipment", [](V& v) { return cards(v); });
        viewfield(b, "endturn", &AIFighter::endturn, &V::fighter);
        b.field("innate", [](V& v) { return v.arena().fighter(v.fighter().info).innate; });
        b.field("status", [](V& v) { return statuses(v); });
        viewfield(b, "bonusscore", &AIFighter::bonusscore, &V::fighter);
        viewfield(b, "uncertain", &AIFighter::uncertain, &V::fighter);
        viewfield(b, "airule_usealldice", &AIFighter::airule_usealldice, &V::fighter);
        viewfield(b, "airule_canthrowdice", &AIFighter::airule_canthrowdice, &V::fighter);
        b.rawMethod("addstatus", 2, [](V& v, std::span<const dyn::Value> a) {
            v.fighter().addstatus(v.arena(), text(a[0]), dyn::Std::toInt(a[1]));
            return dyn::Value();
        });
        b.rawMethod("getstatus", 1, [](V& v, std::span<const dyn::Value> a) {
            return dyn::Value(v.fighter().getstatus(v.arena(), text(a[0])));
        });
        b.rawMethod("clearstatus", 1, [](V& v, std::span<const dyn::Value> a) {
            v.fighter().clearstatus(v.arena(), text(a[0]));
            return dyn::Value();
        });
        b.method("hasinnate",
                 [](V& v, const std::string& n) { return v.fighter().hasinnate(v.arena(), n); });
        b.method("reducehp", [](V& v, std::int32_t n) { v.fighter().reducehp(n); });
        b.method("rolldice", [](V& v, std::int32_t n) {
            const int first = v.fighter().rolldice(n);
            // Hands back just the dice that were added, fewer than n when the pool fills up: from
            // 15 dice, asking for 3 gives a list of one.
            return dice(v, first, v.fighter().ndice - first);
        });
        // Accepted and ignored, so a script that uses this word still runs on in the simulation.
        b.rawMethod("textparticle", 1,
                    [](V&, std::span<const dyn::Value>) { return dyn::Value(); });
        b.method("toString", [](V& v) { return v.toString(); });
        b.method("toStringSimple", [](V& v) { return v.fighter().toStringSimple(v.arena()); });
        return b.build();
    }();
    return cls;
}

} // namespace ai
