/*
 * Publishes the glow's settings to the dyn class system under a fixed name; the class is built on
 * the first call and that same object is returned afterwards.
 */
#include "standins/SuperGlowFilterStandin.h"

#include "dyn/ClassBuilder.h"

namespace utils {

const dyn::Class& SuperGlowFilterStandin::reflection() {
    using T = SuperGlowFilterStandin;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.SuperGlowFilter")
                                       .field("color", &T::color)
                                       .field("alpha", &T::alpha)
                                       .field("blur", &T::blur)
                                       .field("quality", &T::quality)
                                       .field("disposed", [](T& f) { return f.disposed; })
                                       .method("dispose", &T::dispose)
                                       .build();
    return cls;
}

} // namespace utils
