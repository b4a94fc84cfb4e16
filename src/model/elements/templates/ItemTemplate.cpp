/*
 * Prints an item record and registers it with the dynamic layer under its class name, with its
 * constructor, methods and fields.
 */
#include "elements/templates/ItemTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"

namespace elements::templates {

// Only toString itself is left out, so the registered clone method is listed along with the
// fields.
std::string ItemTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

const dyn::Class& ItemTemplate::reflection() {
    // The chain runs on the first call only; later calls return the same class. A new member of
    // the record stays unknown to dynamic code until it gets a line in this chain.
    static const dyn::Class& cls =
        dyn::ClassBuilder<ItemTemplate>("elements.templates.ItemTemplate")
            .constructor<>()
            .method("clone", &ItemTemplate::clone)
            .method("toString", &ItemTemplate::toString)
            .field("name", &ItemTemplate::name)
            .field("description", &ItemTemplate::description)
            .field("script", &ItemTemplate::script)
            .field("requirements", &ItemTemplate::requirements)
            .field("requirementvalue", &ItemTemplate::requirementvalue)
            .field("playersound", &ItemTemplate::playersound)
            .field("enemysound", &ItemTemplate::enemysound)
            .build();
    return cls;
}

} // namespace elements::templates
