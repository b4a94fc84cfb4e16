// Lexer, parser and a bounded run of the script language over arbitrary bytes: every
// failure must be a script error, never a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "dyn/Function.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace {

// A fresh interpreter per input: nothing one input binds reaches the next.
struct Sandbox {
  rmscript::Interp interp;
  Sandbox() {
    interp.setBudget(2000);
    // A host function that pauses on its first call and aborts when asked, so that
    // the signal paths are reached too.
    interp.setVar("wait", dyn::HostFunction::make("wait", 1, [this](std::span<const dyn::Value> a) {
                    if (interp.isFirstCall()) interp.throwInterrupt(a[0].truth());
                    return a[0];
                  }));
    interp.setVar("stop", dyn::HostFunction::make("stop", 1, [this](std::span<const dyn::Value>) -> dyn::Value {
                    interp.throwAbort("stop");
                  }));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static rmscript::Parser parser = [] {
    rmscript::Interp::setTraceHandler([](const std::string&, const char*, int) {});
    rmscript::Parser p;
    p.allowTypes = true;
    return p;
  }();
  Sandbox box;
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    rmscript::ExprPtr tree = parser.parseString(text);
    box.interp.preloadfunctions(tree);
    box.interp.execute(tree);
    box.interp.loadexpression(tree);
    for (int i = 0; i < 2000 && !box.interp.step(); ++i) {
    }
  } catch (const std::exception&) {
  }
  return 0;
}
