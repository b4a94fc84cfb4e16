/*
 * Copies, prints and registers a spell record, which consists of a name and two numbers.
 */
#include "elements/templates/SpellTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"

namespace elements::templates {

// Copies member by member into a fresh record, so a field added to the class must be added here as
// well, or clones will silently carry its default.
std::shared_ptr<SpellTemplate> SpellTemplate::clone() const {
    auto copy = alloc();
    copy->name = name;
    copy->requirements = requirements;
    copy->color = color;
    return copy;
}

std::string SpellTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

// Built once on the first call; the static reference then serves every later caller.
const dyn::Class& SpellTemplate::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<SpellTemplate>("elements.templates.SpellTemplate")
            .constructor<>()
            .method("clone", &SpellTemplate::clone)
            .method("toString", &SpellTemplate::toString)
            .field("name", &SpellTemplate::name)
            .field("requirements", &SpellTemplate::requirements)
            .field("color", &SpellTemplate::color)
            .build();
    return cls;
}

} // namespace elements::templates
