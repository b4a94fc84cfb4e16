#pragma once

#include "dyn/Convert.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "dyn/Value.h"

// C++ maps shown to scripts as map values: each key in its text form.
class DynMaps {
public:
    template <class M>
    static dyn::Value of(const M& m) {
        dyn::Value out = dyn::Value::map();
        for (const auto& [k, v] : m)
            out.asDict().set(dyn::Std::string(dyn::Convert<typename M::key_type>::to(k)),
                             dyn::Convert<typename M::mapped_type>::to(v));
        return out;
    }
};
