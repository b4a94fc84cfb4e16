/*
 * Builds the "JsonHelp" class on the first call, with methods that modkit adds to the builder.
 */
#include "game/data/JsonHelp.h"

#include "modkit/format/JsonHelpMethods.h"

const dyn::Class& JsonHelp::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<JsonHelp> builder("JsonHelp");
        return modkit::format::addJsonHelpMethods(builder).build();
    }();
    return cls;
}
