/*
 * Runs a remix's rule change and gives the record its print and its dynamic class. apply hands the
 * stored script text to the game's script runner; the rest of the record is data that other code
 * reads.
 */
#include "elements/templates/RemixTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"
#include "game/script/Script.h"
#include "lumenkit/Debug.h"

namespace elements::templates {

// Logged before the run, so the log shows which rule change was under way if the script fails.
void RemixTemplate::apply() {
    lumenkit::Debug::log("Applying rule change: " + rulechange);
    Script::rungamescript(rulechange, "rulechange");
}

std::string RemixTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

// The class is built on the first call and then reused. The builder is a named variable here
// because the point field is added by a helper between two parts of the chain.
const dyn::Class& RemixTemplate::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<RemixTemplate> b("elements.templates.RemixTemplate");
        b.constructor<>()
            .method("toString", &RemixTemplate::toString)
            .method("apply", &RemixTemplate::apply)
            .field("name", &RemixTemplate::name)
            .field("image", &RemixTemplate::image);
        // The helper's setter skips null, so a dynamic write cannot leave the record without an
        // offset point.
        TemplateFields::point(b, "imageoffset", &RemixTemplate::imageoffset);
        b.field("fulldescription", &RemixTemplate::fulldescription)
            .field("description", &RemixTemplate::description)
            .field("rulechange", &RemixTemplate::rulechange)
            .field("applyoncontinue", &RemixTemplate::applyoncontinue);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
