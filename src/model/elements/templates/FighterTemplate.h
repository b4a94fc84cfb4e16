#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One kind of combatant: hit points, dice, cards, hook scripts, words, animations and the
// extras of its super variant.
class FighterTemplate : public dyn::Reflected {
public:
    // The member defaults are the values reset restores.
    static std::shared_ptr<FighterTemplate> alloc() { return std::make_shared<FighterTemplate>(); }

    std::string name;
    std::int32_t health = 0;
    std::int32_t superhealth = 0;
    std::int32_t dice = 0;
    std::int32_t superdice = 0;
    std::int32_t level = 1;
    std::string scriptbeforecombat;
    std::string scriptaftercombat;
    std::string scriptbeforestartturn;
    std::string scriptonstartturn;
    std::string scriptendturn;
    std::vector<std::string> equipment;
    std::vector<std::string> superequipment;
    std::vector<std::string> skills;
    bool alwayssayfirstwords = false;
    bool alwayssaylastwords = false;
    std::string lastwords1;
    std::string lastwords2;
    std::string lastwords3;
    std::string lastwords_iftheywin;
    std::string lastwords_endgame;
    std::int32_t lastwordprogress = 0;
    std::string firstwords;
    bool introisdialogue = false;
    std::string description;
    std::vector<std::string> innate;
    std::string ai;
    bool hassuper = false;
    bool boss = false;
    bool rare = false;
    std::string combatAnimation;
    std::string overworldAnimation;
    std::shared_ptr<utils::Point> vfxoffset = utils::Point::make();
    std::shared_ptr<utils::Point> combatanimationoffset = utils::Point::make();
    std::shared_ptr<utils::Point> overworldanimationoffset = utils::Point::make();
    std::string limit;
    std::string alternatelimit;
    std::string voice;
    std::string chatvoice;
    std::string chatstyle = "looping";

    // Every field back to its default; the points are zeroed in place.
    void reset();
    std::shared_ptr<FighterTemplate> clone() const;
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
