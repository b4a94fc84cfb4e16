#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One rule remix: a picture, a description and the rule-change script that apply runs.
class RemixTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<RemixTemplate> alloc() { return std::make_shared<RemixTemplate>(); }

    std::string name;
    std::string image;
    std::shared_ptr<utils::Point> imageoffset = utils::Point::make();
    std::string fulldescription;
    std::vector<std::string> description;
    std::string rulechange;
    bool applyoncontinue = true;

    void apply();
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
