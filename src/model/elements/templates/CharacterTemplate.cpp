/*
 * Copies, prints and describes a character record. Copying works from the top down: the character
 * clones its offsets and its episodes, and each episode clones what it holds in turn.
 */
#include "elements/templates/CharacterTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

std::shared_ptr<CharacterTemplate> CharacterTemplate::clone() const {
    // The plain copy duplicates strings and numbers but only shares what sits behind pointers. The
    // lines below replace those pointers one by one, so a new pointer field needs its own line
    // here, or an edit to the copy would show in the original.
    auto copy = std::make_shared<CharacterTemplate>(*this);
    // Both offsets must be set, as they are followed without a test.
    copy->selectnormalspriteoffset = selectnormalspriteoffset->clone();
    copy->selectendgamespriteoffset = selectendgamespriteoffset->clone();
    // The list itself is already a separate one, so swapping its elements leaves the original's
    // episodes in place. No element may be null.
    for (auto& e : copy->episodes) e = e->clone();
    return copy;
}

std::string CharacterTemplate::toString() const {
    return RecordPrint::print(*this, {"clone", "toString"});
}

const dyn::Class& CharacterTemplate::reflection() {
    using T = CharacterTemplate;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Has the episode class built first, which in turn asks for the fighter template's class.
        EpisodeTemplate::reflection();
        dyn::ClassBuilder<T> b("elements.templates.CharacterTemplate");
        b.constructor<>()
            .method("clone", &T::clone)
            .method("toString", &T::toString)
            .field("name", &T::name)
            .field("icon", &T::icon)
            .field("selectnormalsprite", &T::selectnormalsprite)
            .field("selectendgamesprite", &T::selectendgamesprite);
        TemplateFields::point(b, "selectnormalspriteoffset", &T::selectnormalspriteoffset);
        TemplateFields::point(b, "selectendgamespriteoffset", &T::selectendgamespriteoffset);
        b.field("overworldsprite", &T::overworldsprite)
            .field("difficulty", &T::difficulty)
            .field("available", &T::available)
            .field("initialdescription", &T::initialdescription)
            .field("middledescription", &T::middledescription)
            .field("endgamedescription", &T::endgamedescription)
            .field("postendgamedescription", &T::postendgamedescription)
            .field("playedas", &T::playedas)
            .field("episodes", &T::episodes);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
