// Lexer, parser and a bounded run of the script language over arbitrary bytes: every
// failure must be a script error, never a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "dyn/CycleCollector.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace {

// A value in short: huge arrays and texts are cheap to make and slow to print.
std::string summary(const dyn::Value& v, int depth = 0) {
    if (v.isString()) return std::to_string(v.asString().size()) + ":" + v.asString().substr(0, 64);
    if (!v.isArray()) return dyn::Std::string(v).substr(0, 64);
    std::string s = "[" + std::to_string(v.asArray().size());
    for (size_t i = 0; i < v.asArray().size() && i < 8 && depth < 4; ++i)
        s += "," + summary(v.asArray()[i], depth + 1);
    return s + "]";
}

// A fresh interpreter per input: nothing one input binds reaches the next.
struct Sandbox {
    rmscript::Interp interp;
    std::string log; // the host calls, in order
    Sandbox() {
        interp.setBudget(500);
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

// How a direct run ended: its value, or its error and where.
std::string outcome(const rmscript::ExprPtr& tree, bool resolving) {
    Sandbox box;
    box.interp.setResolving(resolving);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rmscript::Parser parser = [] {
        rmscript::Interp::setTraceHandler([](const std::string&, const char*, int) {});
        rmscript::Parser p;
        p.allowTypes = true;
        return p;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    rmscript::ExprPtr tree;
    try {
        tree = parser.parseString(text);
    } catch (const std::exception&) {
        return 0;
    }
    // Resolved function bodies must run exactly as walked ones.
    // Two distinct objects order by address, which differs from run to run.
    long orderings = dyn::Std::identityOrderings();
    std::string resolved = outcome(tree, true), walked = outcome(tree, false);
    if (resolved != walked && dyn::Std::identityOrderings() == orderings) {
        std::fprintf(stderr, "resolved: %s\nwalked: %s\n", resolved.c_str(), walked.c_str());
        __builtin_trap();
    }
    {
        Sandbox box;
        try {
            box.interp.loadexpression(tree);
            for (int i = 0; i < 2000 && !box.interp.step(); ++i) {}
        } catch (const std::exception&) {}
    }
    // Whatever cycles the input made are freed, so the leak check sees only real leaks.
    dyn::CycleCollector::collect();
    return 0;
}
