#pragma once

#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace elements {

// What scripts see of the finale as "Finale": which fighters fall under a judgement.
class MonstermodePublic {
public:
    // The fighters of a judgement category, exact names; a new list every call.
    static std::vector<std::string> getjudgementlist(const std::string& category);

    static const dyn::Class& reflection();
};

} // namespace elements
