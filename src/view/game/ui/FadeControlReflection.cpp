// "FadeControl" by name: the state, the transitions and the draw steps. The draw steps
// can be installed as fadetype_in and fadetype_out by name.
#include "dyn/ClassBuilder.h"
#include "game/ui/FadeControl.h"

namespace {

using FadeArgs = FadeControl::Args;

// Normalises a script's completion argument: an array is passed on as the whole argument list,
// null becomes no list at all, and any other value is wrapped. So 5 arrives as the one-element
// list [5], while an empty array stays an empty list, which is distinct from having none.
FadeArgs argsof(const dyn::Value& v) {
    if (v.isArray()) return v.asArray();
    if (v.isNull()) return std::nullopt;
    return dyn::Array{v};
}

// The lambda keeps its own copy of the step, so a function read from the field goes on drawing
// with that step after the field is reassigned. An empty step still gives a callable, which does
// nothing, and an argument that is not a number draws as t = 0.
dyn::Value stepvalue(const FadeControl::Step& step) {
    return dyn::HostFunction::make("fadetype", 1, [step](std::span<const dyn::Value> a) {
        if (step) step(a[0].isNumber() ? a[0].asNumber() : 0);
        return dyn::Value();
    });
}

// Null clears the step to an empty std::function. Otherwise the closure shares ownership of the
// script function and passes t as a one-element span over a local that lives through the call; the
// function's result is dropped.
FadeControl::Step stepof(const dyn::FunctionPtr& f) {
    if (!f) return nullptr;
    return [f](double t) {
        const dyn::Value arg(t);
        f->call(std::span<const dyn::Value>(&arg, 1));
    };
}

} // namespace

// Plain fields are bound by address to the State that state() returns on the first call, so that
// object has to stay in place while the class is in use.
const dyn::Class& FadeControl::reflection() {
    auto& s = state();
    using F = dyn::FunctionPtr;
    using V = const dyn::Value&;
    using D = double;
    // The lambdas bridge what scripts cannot pass directly: argsof builds the optional argument
    // lists, and the two fadetype fields convert on each read and write.
    static const dyn::Class& cls =
        dyn::ClassBuilder<FadeControl>("FadeControl")
            .staticField("fademode", &s.fademode)
            .staticField("fadetime", &s.fadetime)
            .staticField("currentfadetime", &s.currentfadetime)
            .staticField("fadecountdown", &s.fadecountdown)
            .staticField("fadeframecountdown", &s.fadeframecountdown)
            .staticField("blackframe", &s.blackframe)
            .staticField("easing_in", &s.easing_in)
            .staticField("easing_out", &s.easing_out)
            .staticField("showsupertext", &s.showsupertext)
            .staticField("oncomplete", &s.oncomplete)
            .staticField(
                "fadetype_in", [] { return stepvalue(state().fadetype_in); },
                [](F f) { state().fadetype_in = stepof(f); })
            .staticField(
                "fadetype_out", [] { return stepvalue(state().fadetype_out); },
                [](F f) { state().fadetype_out = stepof(f); })
            .staticMethod("init", &init)
            .staticMethod("update", &update)
            .staticMethod("render", &render)
            .staticMethod("fadeout", [](F f, V a) { fadeout(f, argsof(a)); })
            .staticMethod("fadein", [](F f, V a) { fadein(f, argsof(a)); })
            .staticMethod("cuttoblack", &cuttoblack)
            .staticMethod("cutfromblack", &cutfromblack)
            .staticMethod("disablefade", &disablefade)
            .staticMethod("isfading", &isfading)
            .staticMethod("circlefadein",
                          [](D x, D y, F f, V a) { circlefadein(x, y, f, argsof(a)); })
            .staticMethod("circlefadeout",
                          [](D x, D y, F f, V a) { circlefadeout(x, y, f, argsof(a)); })
            .staticMethod("removeall", &removeall)
            .staticMethod("combatfadeout", [](bool t, F f, V a) { combatfadeout(t, f, argsof(a)); })
            .staticMethod("combatfadein", [](F f, V a) { combatfadein(f, argsof(a)); })
            .staticMethod("reloadfighttransition", &reloadfighttransition)
            .staticMethod("supertextfadein", &supertextfadein)
            .staticMethod("supertextfadeout", &supertextfadeout)
            .staticMethod("barfade_in", &barfade_in)
            .staticMethod("barfade_out", &barfade_out)
            .staticMethod("realbarfade_in", &realbarfade_in)
            .staticMethod("realbarfade_out", &realbarfade_out)
            .staticMethod("weirdboxbarfade_in", &weirdboxbarfade_in)
            .staticMethod("weirdboxbarfade_out", &weirdboxbarfade_out)
            .staticMethod("boxfade", &boxfade)
            .staticMethod("showcombatfadein", &showcombatfadein)
            .staticMethod("showcombatfadeout", &showcombatfadeout)
            .build();
    return cls;
}
