#include "modkit/ModkitError.h"

#include "dyn/ClassBuilder.h"

namespace modkit {

const dyn::Class& ModkitError::reflection() {
    static const char* const names[] = {"NOTICE", "WARNING", "ERROR"};
    static const dyn::Class& cls =
        dyn::ClassBuilder<ModkitError>("modkit.ModkitError")
            .field("severity",
                   [](const ModkitError& e) {
                       return std::string(names[static_cast<int>(e.severity)]);
                   })
            .field("code", &ModkitError::code)
            .field("message", &ModkitError::message)
            .field("origin", &ModkitError::origin)
            .field("mod", &ModkitError::mod)
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit
