// Lexer, parser and a bounded run of the script language over arbitrary bytes: every
// failure must be a script error, never a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "dyn/CycleCollector.h"
#include "dyn/Std.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"
#include "rmscript/StackRoom.h"

#include "ScriptOutcome.h"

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
    // Two distinct objects order by address, which differs from run to run; where the stack
    // runs short depends on each form's frames in this build, not on the script.
    long orderings = dyn::Std::identityOrderings();
    long shortfalls = rmscript::StackRoom::shortfalls();
    std::string resolved = scriptcheck::outcome(tree, true);
    std::string walked = scriptcheck::outcome(tree, false);
    if (resolved != walked && dyn::Std::identityOrderings() == orderings &&
        rmscript::StackRoom::shortfalls() == shortfalls) {
        std::fprintf(stderr, "resolved: %s\nwalked: %s\n", resolved.c_str(), walked.c_str());
        __builtin_trap();
    }
    {
        scriptcheck::Sandbox box;
        try {
            box.interp.loadexpression(tree);
            for (int i = 0; i < 2000 && !box.interp.step(); ++i) {}
        } catch (const std::exception&) {}
    }
    // Whatever cycles the input made are freed, so the leak check sees only real leaks.
    dyn::CycleCollector::collect();
    return 0;
}
