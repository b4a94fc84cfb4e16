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
    // Writing such a map by name replaces its entries with those of a map value.
    template <class M>
    static void assign(M& m, const dyn::Value& v) {
        m.clear();
        if (!v.isDict()) return;
        for (const std::string& k : v.asDict().keys())
            m[dyn::Convert<typename M::key_type>::from(dyn::Value(k))] =
                dyn::Convert<typename M::mapped_type>::from(v.asDict().get(k));
    }
};
