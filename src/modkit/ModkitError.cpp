/*
 * Builds the reflection entry of the error record: each name string is tied to a member pointer,
 * and the local static makes the builder run on the first call, with later calls returning the
 * same object.
 */
#include "modkit/ModkitError.h"

#include "dyn/ClassBuilder.h"

namespace modkit {

const dyn::Class& ModkitError::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<ModkitError>("modkit.ModkitError")
                                       .field("severity", &ModkitError::severity)
                                       .field("code", &ModkitError::code)
                                       .field("message", &ModkitError::message)
                                       .field("origin", &ModkitError::origin)
                                       .field("mod", &ModkitError::mod)
                                       .hiddenClass()
                                       .build();
    return cls;
}

} // namespace modkit
