// "elements.Deck" by name: the piles and every operation on them.
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"

namespace elements {

namespace {

using D = Deck;
using FighterPtr = std::shared_ptr<Fighter>;
using CardPtr = Deck::CardPtr;

// An operation on a fighter given by name does nothing without one.
template <void (*Op)(Fighter&)>
void onfighter(const FighterPtr& f) {
    // Op takes a reference, which cannot be null, so the pointer is tested before it is
    // dereferenced. Op is a template argument, so each wrapped operation becomes a plain function
    // of its own that takes the shared pointer scripts hold.
    if (f) Op(*f);
}

} // namespace

// Bare names such as drawcard resolve to Deck's static members because this is itself a member
// function. An operation that takes a Fighter by reference is wrapped, in onfighter or in a
// lambda, while those without one are mostly bound directly. A new operation on a Fighter& needs
// the same wrapping to keep the rule that a null fighter does nothing.
const dyn::Class& Deck::reflection() {
    // The fields are bound by the address of each member, so scripts work on the live piles and
    // not on a snapshot. The State object must therefore keep its address for as long as the class
    // is in use.
    State& s = state();
    // The chain runs on the first call only; later calls return the same class.
    static const dyn::Class& cls =
        dyn::ClassBuilder<D>("elements.Deck")
            .staticField("drawpile", &s.drawpile)
            .staticField("discardpile", &s.discardpile)
            .staticField("inplaypile", &s.inplaypile)
            .staticField("skillcard", &s.skillcard)
            .staticField("mastercardlist", &s.mastercardlist)
            .staticField("cardslotoffset", &s.cardslotoffset)
            .staticField("created_cardslots", &s.created_cardslots)
            .staticMethod("reset", &reset)
            .staticMethod("newcombat", &newcombat)
            .staticMethod("createcard", [](const std::string& name,
                                           bool upgraded) { return createcard(name, upgraded); })
            .staticMethod("addtodiscard", &addtodiscard)
            .staticMethod("drawcard", &drawcard)
            .staticMethod("movediscardtodraw", &movediscardtodraw)
            .staticMethod("shuffledraw", &shuffledraw)
            .staticMethod("shufflediscard", &shufflediscard)
            .staticMethod("nextup", &nextup)
            .staticMethod("nextdrawncardisfinalecard", &nextdrawncardisfinalecard)
            .staticMethod("remainingcards", &remainingcards)
            .staticMethod("getactiveplaypile", &getactiveplaypile)
            .staticMethod("punchlinecard", &punchlinecard)
            .staticMethod("createplaypile", &onfighter<&createplaypile>)
            .staticMethod("resetfornewturn", &onfighter<&resetfornewturn>)
            .staticMethod("endturn", &endturn)
            .staticMethod("resetaftercombat", &resetaftercombat)
            .staticMethod("discardallcards", &discardallcards)
            .staticMethod("endcombat", &endcombat)
            .staticMethod("resetallcardsfornewturn", &resetallcardsfornewturn)
            .staticMethod("resetskillsfornewturn", &resetskillsfornewturn)
            .staticMethod("unweakenall", &unweakenall)
            .staticMethod("removecard", &removecard)
            .staticMethod("remakelists", &remakelists)
            .staticMethod("getxoffset", &getxoffset)
            .staticMethod("rearrangeplaypile", &onfighter<&rearrangeplaypile>)
            .staticMethod("dropcardslots", &dropcardslots)
            .staticMethod("slideoff", &slideoff)
            .staticMethod("sendback", &sendback)
            .staticMethod("slidecardslots", &slidecardslots)
            .staticMethod("getmatchingcards", &getmatchingcards)
            .staticMethod("matchingcards", &matchingcards)
            .staticMethod("presssnapbutton", &presssnapbutton)
            .staticMethod("updatejestersnapstyle", &updatejestersnapstyle)
            .staticMethod("copynextcard",
                          [](const FighterPtr& f, const EquipmentPtr& e) {
                              // The second argument rules out onfighter, which fits operations on
                              // a fighter alone. Only the fighter is tested here: null equipment
                              // is passed on, and copynextcard takes it to mean that there is no
                              // source card.
                              if (f) copynextcard(*f, e);
                          })
            .staticMethod("match2", &onfighter<&match2>)
            .staticMethod("match3", &onfighter<&match3>)
            .staticMethod("discardhand", &discardhand)
            .build();
    return cls;
}

} // namespace elements
