/*
 * Copies and prints an episode record, keeps its progress counters and makes its fields reachable
 * by name. The counters live in a dictionary rather than in plain fields, so the code takes care
 * that it is never shared by a clone nor replaced by null.
 */
#include "elements/templates/EpisodeTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

// Every call makes a separate dictionary with all three counters at 0.
dyn::DictPtr EpisodeTemplate::newprogress() {
    auto p = std::make_shared<dyn::Dict>();
    for (const char* key : {"win", "loss", "unlocked"}) p->set(key, dyn::Value(0));
    return p;
}

std::shared_ptr<EpisodeTemplate> EpisodeTemplate::clone() const {
    auto copy = std::make_shared<EpisodeTemplate>(*this);
    // The fighter template may be missing, and the copy then has none either.
    if (fightertemplate) copy->fightertemplate = fightertemplate->clone();
    // The plain copy above still points to the original's dictionary. Without a new one, the
    // writes below would go into the original's counters.
    copy->progress = newprogress();
    // Only these three counters are carried over, each turned into an integer. With win 2, loss 1,
    // unlocked 1 and a further key added by a script, the copy has the first three and not the
    // fourth. A new counter must be named both here and in newprogress.
    for (const char* key : {"win", "loss", "unlocked"})
        copy->progress->set(key, dyn::Value(progress->get(key).toInt()));
    return copy;
}

std::string EpisodeTemplate::toString() const {
    return RecordPrint::print(*this, {"clone", "toString"});
}

const dyn::Class& EpisodeTemplate::reflection() {
    using T = EpisodeTemplate;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        FighterTemplate::reflection();
        dyn::ClassBuilder<T> b("elements.templates.EpisodeTemplate");
        b.constructor<>()
            .method("clone", &T::clone)
            .method("toString", &T::toString)
            .field("character", &T::character)
            .field("level", &T::level)
            .field("generator", &T::generator);
        // The layout is a C++ enum, so it is registered through the enumeration helper with
        // EquipmentLayouts.
        TemplateFields::enumeration<EquipmentLayouts>(b, "layout", &T::layout);
        b.field("superlevel2", &T::superlevel2)
            .field("superlevel3", &T::superlevel3)
            .field("superlevel4", &T::superlevel4)
            .field("superlevel5", &T::superlevel5)
            .field("scriptleveluprewards", &T::scriptleveluprewards)
            .field("scriptstartgame", &T::scriptstartgame)
            .field("scriptafterlevelup", &T::scriptafterlevelup)
            .field("scriptbeforestartturn", &T::scriptbeforestartturn)
            .field("scriptonstartturn", &T::scriptonstartturn)
            .field("scriptafterturn", &T::scriptafterturn)
            .field("scriptbeforecombat", &T::scriptbeforecombat)
            .field("scriptaftercombat", &T::scriptaftercombat)
            .field("scriptafterfloor", &T::scriptafterfloor)
            .field("episodename", &T::episodename)
            .field("cutscene", &T::cutscene)
            .field("description", &T::description)
            .field("rulesdescription", &T::rulesdescription)
            .field("fightertemplate", &T::fightertemplate);
        // Reading hands out the live dictionary, so a script that changes an entry changes this
        // episode's counters. Assigning null is ignored and keeps the old dictionary, since clone
        // follows the pointer without a test.
        b.field(
            "progress", [](T& t) { return t.progress; },
            [](T& t, dyn::DictPtr p) {
                if (p) t.progress = std::move(p);
            });
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
