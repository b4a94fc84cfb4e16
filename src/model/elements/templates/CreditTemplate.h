/*
 * Plain record for a credits entry, made of strings and one offset.
 */
#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One entry of the credits.
class CreditTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<CreditTemplate> alloc() { return std::make_shared<CreditTemplate>(); }

    std::string name;
    std::string category;
    std::string enemy;
    std::string role;
    std::string imagename;
    // Each entry starts with a point of its own; copying an entry shares it between the two.
    std::shared_ptr<utils::Point> imageoffset = utils::Point::make();

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
