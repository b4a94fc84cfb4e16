/*
 * Judges one party member against the finale's categories and keeps the names of those it falls
 * under. Each check() tests a single category through judged() and appends it on a hit, so the
 * caller decides which categories are tried and in what order.
 */
#include "elements/special/JudgementCategoryMatches.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "dyn/Convert.h"
#include "elements/special/Monstermodecard.h"
#include "elements/special/ZizaRavaJudgements.h"

namespace elements {

namespace {

// The name given here is the one stored in JudgementCategoryMatches, not one read from the card.
// The card supplies health alone.
bool judged(const Monstermodecard& card, const ZizaRavaJudgements& j, const std::string& name) {
    if (j.category == "fullhp") return card.hp == card.maxhp;
    // The bound is exclusive: 6 health counts as low, 7 does not. A card at 5 of 5 falls under
    // both "lowhp" and "fullhp" when both are checked.
    if (j.category == "lowhp") return card.hp < 7;
    return std::find(j.matches.begin(), j.matches.end(), name) != j.matches.end();
}

} // namespace

JudgementCategoryMatches::JudgementCategoryMatches(std::string n) : name(std::move(n)) {}

JudgementCategoryMatches::Ptr JudgementCategoryMatches::make(const std::string& name) {
    return std::make_shared<JudgementCategoryMatches>(name);
}

void JudgementCategoryMatches::check(const Monstermodecard& card,
                                     const ZizaRavaJudgements& judgement) {
    // Nothing filters repeats, so checking the same category twice lists it twice.
    if (judged(card, judgement, name)) matches.push_back(judgement.category);
}

std::string JudgementCategoryMatches::toString() const {
    return name + " matches with the following categories: " +
           dyn::Convert<std::vector<std::string>>::to(matches).toString();
}

const dyn::Class& JudgementCategoryMatches::reflection() {
    using J = JudgementCategoryMatches;
    static const dyn::Class& cls =
        dyn::ClassBuilder<J>("elements.JudgementCategoryMatches")
            .factory([](std::span<const dyn::Value> a) {
                return make(a.empty() ? std::string() : dyn::Convert<std::string>::from(a[0]));
            })
            .field("name", &J::name)
            .field("matches", &J::matches)
            .method("check",
                    [](J& m, const std::shared_ptr<Monstermodecard>& card,
                       const std::shared_ptr<ZizaRavaJudgements>& judgement) {
                        // A script may pass null for either argument; the check is then skipped
                        // and matches stays as it was.
                        if (card && judgement) m.check(*card, *judgement);
                    })
            .method("toString", [](J& m) { return m.toString(); })
            .build();
    return cls;
}

} // namespace elements
