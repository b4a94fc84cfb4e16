/*
 * Prints a challenge record as text and describes its fields to the dyn reflection layer, so that
 * they can be reached by name.
 */
#include "elements/templates/ChallengeTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

// The name in the list is the one method registered in reflection below; keep the two in step.
std::string ChallengeTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

const dyn::Class& ChallengeTemplate::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Requested for its side effect: the class of the elements of facts is built before this
        // one.
        CharacterFact::reflection();
        dyn::ClassBuilder<ChallengeTemplate> b("elements.templates.ChallengeTemplate");
        b.constructor<>()
            .method("toString", &ChallengeTemplate::toString)
            .field("name", &ChallengeTemplate::name)
            .field("imagename", &ChallengeTemplate::imagename);
        // Points are registered through a helper that takes the builder, which is why the chain of
        // calls is broken here and taken up again.
        TemplateFields::point(b, "imageoffset", &ChallengeTemplate::imageoffset);
        b.field("iconname", &ChallengeTemplate::iconname);
        TemplateFields::point(b, "iconoffset", &ChallengeTemplate::iconoffset);
        b.field("emblem", &ChallengeTemplate::emblem)
            .field("facts", &ChallengeTemplate::facts)
            .field("challenge", &ChallengeTemplate::challenge)
            .field("unlocked", &ChallengeTemplate::unlocked)
            .field("accepted", &ChallengeTemplate::accepted);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
