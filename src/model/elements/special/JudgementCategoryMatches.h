#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Monstermodecard;
class ZizaRavaJudgements;

// One party member with the judgement categories it falls under, in the order found.
class JudgementCategoryMatches : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<JudgementCategoryMatches>;

    JudgementCategoryMatches() = default;
    explicit JudgementCategoryMatches(std::string name);
    static Ptr make(const std::string& name);

    std::string name;
    std::vector<std::string> matches;

    // "fullhp" and "lowhp" judge the card's health; any other category its fighter list.
    void check(const Monstermodecard& card, const ZizaRavaJudgements& judgement);
    std::string toString() const override;

    static const dyn::Class& reflection();
};

} // namespace elements
