/*
 * Exposes the Ziza Rava encounter to scripts as static fields that read and write one shared State
 * and static methods, most of them bound straight to their C++ functions. Three functions that
 * rework list arguments go through wrappers instead: script values are converted to C++ lists, the
 * function runs on those, and the changed lists are copied back into the script's own arrays. The
 * class object is built on the first call to reflection() and reused afterwards.
 */
#include "elements/special/ZizaRavaEnemy.h"

#include "dyn/ClassBuilder.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/EncounterWords.h"
#include "elements/special/StringIntPair.h"
#include "elements/templates/FighterTemplate.h"

namespace elements {

namespace {

using ZR = ZizaRavaEnemy;
using Members = ZR::Members;

// The result is a separate C++ list, so changes to it stay invisible to the script until
// writeback() runs.
Members members(const dyn::Value& v) { return dyn::Convert<Members>::from(v); }

// The lists a script hands over are changed in place, as the choice of cards does.
void writeback(const dyn::Value& v, const Members& list) {
    // A value that is not an array has no storage to refill, so the changes to its list are
    // dropped.
    if (!v.isArray()) return;
    // The existing array is emptied and refilled, not replaced, so whatever else in the script
    // refers to it sees the new contents too.
    auto& items = *v.arrayPtr();
    items.clear();
    for (const auto& m : list) items.push_back(dyn::Value::instance(m));
}

// Adapts a function on three member lists to script values. The lists are converted before op runs
// and written back in the order a, b, c, so if a script passes one array for two arguments, op
// still works on two separate lists and the later writeback decides what the array holds.
dyn::Value byname(Members (*op)(Members&, Members&, Members&), const dyn::Value& a,
                  const dyn::Value& b, const dyn::Value& c) {
    Members x = members(a), y = members(b), z = members(c);
    const Members out = op(x, y, z);
    writeback(a, x);
    writeback(b, y);
    writeback(c, z);
    return dyn::Convert<Members>::to(out);
}

} // namespace

// Binds the field's address, so the State object must stay at the same place for as long as the
// class is used.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)
// Word maps are converted on each access instead of being bound by address: a read goes through
// tovalue, an assignment through fromvalue, and state() is looked up at that moment.
#define ROLLMIRE_WORDS(n)                                                                          \
    .staticField(                                                                                  \
        #n, [] { return EncounterWords::tovalue(state().n); },                                     \
        [](const dyn::Value& v) { state().n = EncounterWords::fromvalue(v); })

const dyn::Class& ZizaRavaEnemy::reflection() {
    // The lambda runs once, when the static is first initialised, so the setup calls inside it are
    // not repeated.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        // These calls are made for their effect, with the results discarded: the related classes
        // are set up before this one is built.
        NonRandomTurn::reflection();
        ZizaRavaJudgements::reflection();
        JudgementCategoryMatches::reflection();
        StringIntPair::reflection();
        return dyn::ClassBuilder<ZizaRavaEnemy>("elements.ZizaRavaEnemy") ROLLMIRE_FIELD(active)
            ROLLMIRE_FIELD(camera_top) ROLLMIRE_FIELD(camera_bottom) ROLLMIRE_FIELD(lastturn)
                ROLLMIRE_FIELD(turnlist) ROLLMIRE_FIELD(zizaravaintro) ROLLMIRE_WORDS(firstwordmap)
                    ROLLMIRE_WORDS(lastwordmap) ROLLMIRE_WORDS(
                        contestantresponsewordmap) ROLLMIRE_FIELD(combatphase)
                        .staticMethod("init", &ZR::init)
                        .staticMethod("gettemplate", &ZR::gettemplate)
                        .staticMethod("getnextturn", &ZR::getnextturn)
                        .staticMethod("startcombat", &ZR::startcombat)
                        .staticMethod("startturn", &ZR::startturn)
                        .staticMethod("endturn", &ZR::endturn)
                        .staticMethod("runstartturnscript", &ZR::runstartturnscript)
                        .staticMethod("runendturnscript", &ZR::runendturnscript)
                        .staticMethod("removeallequipment", &ZR::removeallequipment)
                        .staticMethod("endcombat", &ZR::endcombat)
                        .staticMethod("update", &ZR::update)
                        .staticMethod("preloadassets", &ZR::preloadassets)
                        .staticMethod("scrollup_intro", &ZR::scrollup_intro)
                        .staticMethod("scrolldown_intro", &ZR::scrolldown_intro)
                        .staticMethod("scrollup_endturn", &ZR::scrollup_endturn)
                        .staticMethod("scrollup_previewmoves", &ZR::scrollup_previewmoves)
                        .staticMethod("scrolldown_previewmoves", &ZR::scrolldown_previewmoves)
                        .staticMethod("scrollup_gamecomplete", &ZR::scrollup_gamecomplete)
                        .staticMethod("getjudgementcards", &ZR::getjudgementcards)
                        .staticMethod(
                            "sortjudgementsbymostspecific",
                            [](const dyn::Value& categories, const dyn::Value& judgements) {
                                auto list =
                                    dyn::Convert<std::vector<std::string>>::from(categories);
                                // The judgements are converted just for this call and are not
                                // written back; the categories list is the one whose new order
                                // reaches the script.
                                sortjudgementsbymostspecific(
                                    list, dyn::Convert<std::vector<ZizaRavaJudgements::Ptr>>::from(
                                              judgements));
                                // Without an array to write into, the sorted names go back as a
                                // new value.
                                if (!categories.isArray())
                                    return dyn::Convert<decltype(list)>::to(list);
                                auto& items = *categories.arrayPtr();
                                // Names are stored over the old entries by index and the array is
                                // not resized, so this relies on the sort keeping the number of
                                // categories: a longer list would index past the end.
                                for (std::size_t k = 0; k < list.size(); ++k)
                                    items[k] = dyn::Value(list[k]);
                                // Hands back the script's own array, so the return value and the
                                // argument are the same list.
                                return categories;
                            })
                        .staticMethod(
                            "getuniquelist",
                            [](const dyn::Value& a, const dyn::Value& b, const dyn::Value& c) {
                                return byname(&ZR::getuniquelist, a, b, c);
                            })
                        .staticMethod(
                            "getsecondelementuniquelist",
                            [](const dyn::Value& a, const dyn::Value& b, const dyn::Value& c) {
                                return byname(&ZR::getsecondelementuniquelist, a, b, c);
                            })
                        .build();
    }();
    return cls;
}

#undef ROLLMIRE_WORDS
#undef ROLLMIRE_FIELD

} // namespace elements
