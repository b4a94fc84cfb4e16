#pragma once

#include "dyn/ClassBuilder.h"

namespace ai {

// A field of a view read and written by name: the member of the simulated object the view
// reaches through its accessor.
template <class View, class Object, class X>
void viewfield(dyn::ClassBuilder<View>& b, const char* name, X Object::*member,
               Object& (View::*object)() const) {
    b.field(
        name, [member, object](View& v) { return (v.*object)().*member; },
        [member, object](View& v, X x) { (v.*object)().*member = x; });
}

} // namespace ai
