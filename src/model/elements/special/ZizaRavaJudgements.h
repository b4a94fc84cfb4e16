/*
 * A plain data record that C++ shares through Ptr and scripts reach through reflection; make()
 * copies its arguments, so later changes to the caller's list do not reach the record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

// One judgement category with the fighters it names.
class ZizaRavaJudgements : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<ZizaRavaJudgements>;

    ZizaRavaJudgements() = default;
    ZizaRavaJudgements(std::string category, std::vector<std::string> matches);
    static Ptr make(const std::string& category, const std::vector<std::string>& matches);

    std::string category;
    std::vector<std::string> matches;

    static const dyn::Class& reflection();
};

} // namespace elements
