/*
 * Prints a credits entry and registers its fields by name with the dyn reflection layer.
 */
#include "elements/templates/CreditTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

std::string CreditTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

const dyn::Class& CreditTemplate::reflection() {
    // The class is built on the first call, and later calls return the same reference. The lambda
    // lets the builder be used over several statements within that single initialisation.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<CreditTemplate> b("elements.templates.CreditTemplate");
        b.constructor<>()
            .method("toString", &CreditTemplate::toString)
            .field("name", &CreditTemplate::name)
            .field("category", &CreditTemplate::category)
            .field("enemy", &CreditTemplate::enemy)
            .field("role", &CreditTemplate::role)
            .field("imagename", &CreditTemplate::imagename);
        // The offset is a shared point and goes through the point helper, not through a plain
        // field call.
        TemplateFields::point(b, "imageoffset", &CreditTemplate::imageoffset);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
