/*
 * Plain record of an episode: its texts, numbers and the scripts given as strings, plus a fighter
 * template and a dictionary of counters. Those last two are held by pointer, so clone, not an
 * ordinary copy, gives an independent episode.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Reflected.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/templates/FighterTemplate.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One episode a character can play, with the player's own fighter template for it.
class EpisodeTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<EpisodeTemplate> alloc() { return std::make_shared<EpisodeTemplate>(); }

    std::string character;
    // Counted from 1 by default, unlike the superlevel numbers below, which start at 0.
    std::int32_t level = 1;
    std::vector<std::string> generator;
    EquipmentLayout layout = EquipmentLayout::EQUIPMENT;
    std::int32_t superlevel2 = 0;
    std::int32_t superlevel3 = 0;
    std::int32_t superlevel4 = 0;
    std::int32_t superlevel5 = 0;
    std::string scriptleveluprewards;
    std::string scriptstartgame;
    std::string scriptafterlevelup;
    std::string scriptbeforestartturn;
    std::string scriptonstartturn;
    std::string scriptafterturn;
    std::string scriptbeforecombat;
    std::string scriptaftercombat;
    std::string scriptafterfloor;
    std::string episodename;
    std::string cutscene;
    std::string description;
    std::vector<std::string> rulesdescription;
    // Null until it is set; clone allows for that.
    std::shared_ptr<FighterTemplate> fightertemplate;
    // The player's counters: win, loss and unlocked, a record scripts reach by name.
    dyn::DictPtr progress = newprogress();

    // Static because it serves both the initialiser of progress and clone, and neither needs an
    // existing episode's counters to start from.
    static dyn::DictPtr newprogress();
    // Copies the fighter template and the three counters as well, so results recorded on the copy
    // do not reach this episode.
    std::shared_ptr<EpisodeTemplate> clone() const;
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
