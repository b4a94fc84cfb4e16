#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/data/CharacterFact.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One challenge with the facts shown beside it.
class ChallengeTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<ChallengeTemplate> alloc() {
        return std::make_shared<ChallengeTemplate>();
    }

    std::string name;
    std::string imagename;
    std::shared_ptr<utils::Point> imageoffset = utils::Point::make();
    std::string iconname;
    std::shared_ptr<utils::Point> iconoffset = utils::Point::make();
    // The picture on the card while it is hidden, "ui/emblems/" + emblem: what the challenge
    // asks for. Empty: the plain question mark.
    std::string emblem;
    std::vector<std::shared_ptr<CharacterFact>> facts;
    std::string challenge;
    bool unlocked = false;
    bool accepted = false;

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
