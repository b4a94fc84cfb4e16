#pragma once
#include <memory>

#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"
#include "dyn/Reflected.h"
#include "rmscript/Interp.h"

namespace bench {

// The host record the programs reach as `fighter`: fields and a method.
struct Fighter : dyn::Reflected {
    int hp = 30;
    int atk = 4;
    int hit(int n) const { return atk + n % 3; }
    static const dyn::Class& reflection() {
        static const dyn::Class& cls = dyn::ClassBuilder<Fighter>("bench.Fighter")
                                           .field("hp", &Fighter::hp)
                                           .field("atk", &Fighter::atk)
                                           .method("hit", &Fighter::hit)
                                           .build();
        return cls;
    }
};

// Binds `fighter`, `numbers` (1000 small Ints) and `map()`, a new empty map (Lua's twin is a
// table), as every program expects them.
inline void bindHost(rmscript::Interp& interp) {
    Fighter::reflection();
    dyn::Array numbers;
    for (int i = 0; i < 1000; ++i) numbers.push_back(dyn::Value(i % 7));
    interp.setVar("numbers", dyn::Value::array(std::move(numbers)));
    interp.setVar("fighter", dyn::Value::instance(std::make_shared<Fighter>()));
    interp.setVar("map", dyn::HostFunction::make("map", 0, [](std::span<const dyn::Value>) {
                      return dyn::Value::map();
                  }));
}

} // namespace bench
