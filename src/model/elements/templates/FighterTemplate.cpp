/*
 * Resets, copies, prints and registers the record that describes one kind of fighter. The three
 * offset points are held by shared pointer and the other members by value, so the points get
 * separate handling: reset keeps the same point objects, while clone makes new ones. toString
 * lists the members by name through the dynamic class, and reflection is where those names are
 * given.
 */
#include "elements/templates/FighterTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

// The pointers are copied out first, because assigning a fresh record replaces all three with new
// points. None of them may be null here.
void FighterTemplate::reset() {
    // The points survive a reset: holders of them see the change.
    auto vfx = vfxoffset, combat = combatanimationoffset, overworld = overworldanimationoffset;
    *this = FighterTemplate();
    // A point at (12, -5) becomes (0, 0) in the same object.
    for (auto* p : {&vfx, &combat, &overworld}) (*p)->setTo(0, 0);
    // Putting the old points back drops the fresh ones. Without this the record and the earlier
    // holders would each look at a different point.
    vfxoffset = std::move(vfx);
    combatanimationoffset = std::move(combat);
    overworldanimationoffset = std::move(overworld);
}

std::shared_ptr<FighterTemplate> FighterTemplate::clone() const {
    // The copy constructor duplicates strings and lists but only shares the points, so each point
    // is then replaced by its own clone. Another member held by pointer would need the same
    // treatment, or a change to the copy would show in the original.
    auto copy = std::make_shared<FighterTemplate>(*this);
    copy->vfxoffset = vfxoffset->clone();
    copy->combatanimationoffset = combatanimationoffset->clone();
    copy->overworldanimationoffset = overworldanimationoffset->clone();
    return copy;
}

std::string FighterTemplate::toString() const {
    return RecordPrint::print(*this, {"clone", "reset", "toString", "createfromstring"}, "|");
}

const dyn::Class& FighterTemplate::reflection() {
    using T = FighterTemplate;
    // Built once, on the first call, and kept for the life of the program. The lambda lets the
    // chain be broken where the points go through a helper that takes the builder itself.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("elements.templates.FighterTemplate");
        // Dynamic code uses the registered names, which can differ from the member:
        // kludge_introfirstwords reads and writes introisdialogue.
        b.constructor<>()
            .method("reset", &T::reset)
            .method("clone", &T::clone)
            .method("toString", &T::toString)
            .field("name", &T::name)
            .field("health", &T::health)
            .field("superhealth", &T::superhealth)
            .field("dice", &T::dice)
            .field("superdice", &T::superdice)
            .field("level", &T::level)
            .field("scriptbeforecombat", &T::scriptbeforecombat)
            .field("scriptaftercombat", &T::scriptaftercombat)
            .field("scriptbeforestartturn", &T::scriptbeforestartturn)
            .field("scriptonstartturn", &T::scriptonstartturn)
            .field("scriptendturn", &T::scriptendturn)
            .field("equipment", &T::equipment)
            .field("superequipment", &T::superequipment)
            .field("skills", &T::skills)
            .field("alwayssayfirstwords", &T::alwayssayfirstwords)
            .field("alwayssaylastwords", &T::alwayssaylastwords)
            .field("lastwords1", &T::lastwords1)
            .field("lastwords2", &T::lastwords2)
            .field("lastwords3", &T::lastwords3)
            .field("lastwords_iftheywin", &T::lastwords_iftheywin)
            .field("lastwords_endgame", &T::lastwords_endgame)
            .field("lastwordprogress", &T::lastwordprogress)
            .field("firstwords", &T::firstwords)
            .field("kludge_introfirstwords", &T::introisdialogue)
            .field("description", &T::description)
            .field("innate", &T::innate)
            .field("ai", &T::ai)
            .field("hassuper", &T::hassuper)
            .field("boss", &T::boss)
            .field("rare", &T::rare)
            .field("combatAnimation", &T::combatAnimation)
            .field("overworldAnimation", &T::overworldAnimation);
        // Through this helper a write of null is ignored, which keeps the points non-null as reset
        // and clone require.
        TemplateFields::point(b, "vfxoffset", &T::vfxoffset);
        TemplateFields::point(b, "combatanimationoffset", &T::combatanimationoffset);
        TemplateFields::point(b, "overworldanimationoffset", &T::overworldanimationoffset);
        b.field("limit", &T::limit)
            .field("alternatelimit", &T::alternatelimit)
            .field("voice", &T::voice)
            .field("chatvoice", &T::chatvoice)
            .field("chatstyle", &T::chatstyle);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
