#pragma once
// How a direct run of a parsed script ends, as text: its value in short, or its error and
// where, after the host calls it made. The fuzzer and the tests compare it between the
// resolved form and the walk.
#include <exception>
#include <span>
#include <string>

#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"

namespace scriptcheck {

// A value in short: huge arrays and texts are cheap to make and slow to print.
inline std::string summary(const dyn::Value& v, int depth = 0) {
    if (v.isString()) return std::to_string(v.asString().size()) + ":" + v.asString().substr(0, 64);
    if (!v.isArray()) return dyn::Std::string(v).substr(0, 64);
    std::string s = "[" + std::to_string(v.asArray().size());
    for (size_t i = 0; i < v.asArray().size() && i < 8 && depth < 4; ++i)
        s += "," + summary(v.asArray()[i], depth + 1);
    return s + "]";
}

// A fresh interpreter per run: nothing one run binds reaches the next.
struct Sandbox {
    rmscript::Interp interp;
    std::string log; // the host calls, in order
    explicit Sandbox(long budget = 500) {
        interp.setBudget(budget);
        // A host function that pauses on its first call and aborts when asked, so that
        // the signal paths are reached too.
        interp.setVar("wait",
                      dyn::HostFunction::make("wait", 1, [this](std::span<const dyn::Value> a) {
                          log += " wait(" + summary(a[0]) + (interp.isFirstCall() ? ")!" : ")");
                          if (interp.isFirstCall()) interp.throwInterrupt(a[0].truth());
                          return a[0];
                      }));
        interp.setVar("stop", dyn::HostFunction::make(
                                  "stop", 1, [this](std::span<const dyn::Value>) -> dyn::Value {
                                      log += " stop";
                                      interp.throwAbort("stop");
                                  }));
    }
};

// The run's end in the given form; bind sets up host values before it.
template <class Bind>
std::string outcome(const rmscript::ExprPtr& tree, bool resolving, long budget, const Bind& bind) {
    Sandbox box(budget);
    box.interp.setResolving(resolving);
    bind(box.interp);
    try {
        box.interp.preloadfunctions(tree);
        return summary(box.interp.execute(tree)) + box.log;
    } catch (const rmscript::Error& e) {
        return std::string(e.what()) + "@" + std::to_string(e.pmin()) + "-" +
               std::to_string(e.pmax()) + box.log;
    } catch (const std::exception& e) {
        return std::string(e.what()) + box.log;
    }
}

inline std::string outcome(const rmscript::ExprPtr& tree, bool resolving) {
    return outcome(tree, resolving, 500, [](rmscript::Interp&) {});
}

} // namespace scriptcheck
