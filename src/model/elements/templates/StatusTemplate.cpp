/*
 * Prints a status-effect record and registers its texts and flags with the dynamic layer.
 */
#include "elements/templates/StatusTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"

namespace elements::templates {

// Only fields end up in the text, since toString is the one registered method and it is excluded.
std::string StatusTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

// The first call builds the class and later calls return the same one. The strings given here are
// the names that dynamic reads and writes must use, so renaming a member need not change them.
const dyn::Class& StatusTemplate::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<StatusTemplate>("elements.templates.StatusTemplate")
            .constructor<>()
            .method("toString", &StatusTemplate::toString)
            .field("name", &StatusTemplate::name)
            .field("displayname", &StatusTemplate::displayname)
            .field("symbol", &StatusTemplate::symbol)
            .field("description", &StatusTemplate::description)
            .field("stacks", &StatusTemplate::stacks)
            .field("removeatendturn", &StatusTemplate::removeatendturn)
            .field("removeatstartturn", &StatusTemplate::removeatstartturn)
            .field("invisible", &StatusTemplate::invisible)
            .build();
    return cls;
}

} // namespace elements::templates
