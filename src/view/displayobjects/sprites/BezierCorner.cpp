/*
 * Registers the corner's three points with reflection under their field names, so code that works
 * through dyn can reach them.
 */
#include "displayobjects/sprites/BezierCorner.h"

#include "dyn/ClassBuilder.h"

namespace displayobjects {

const dyn::Class& BezierCorner::reflection() {
    using T = BezierCorner;
    // Built on the first call and shared by later ones.
    static const dyn::Class& cls = dyn::ClassBuilder<T>("displayobjects.BezierCorner")
                                       .field("vertex", &T::vertex)
                                       .field("tangentLeft", &T::tangentLeft)
                                       .field("tangentRight", &T::tangentRight)
                                       .build();
    return cls;
}

} // namespace displayobjects
