#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dyn/ClassBuilder.h"
#include "utils/Point.h"

namespace elements::templates {

// Field kinds the templates share beyond what ClassBuilder converts itself.
class TemplateFields {
public:
    // A point that always exists: writing anything but a point keeps the old one.
    template <class T>
    static void point(dyn::ClassBuilder<T>& b, std::string name,
                      std::shared_ptr<utils::Point> T::*m) {
        b.field(
            std::move(name), [m](T& t) { return t.*m; },
            [m](T& t, std::shared_ptr<utils::Point> p) {
                if (p) t.*m = std::move(p);
            });
    }
    // A value of a NamedEnum: writing a value of another kind changes nothing.
    template <class Enum, class T, class E>
    static void enumeration(dyn::ClassBuilder<T>& b, std::string name, E T::*m) {
        b.field(
            std::move(name), [m](T& t) { return Enum::toValue(t.*m); },
            [m](T& t, dyn::Value v) {
                if (std::optional<E> e = Enum::fromValue(v)) t.*m = *e;
            });
    }
};

} // namespace elements::templates
