/*
 * Plain record of one character's texts, sprite names and flags, created with defaults by alloc
 * and filled in afterwards. The offsets and episodes are held by shared pointer, so an ordinary
 * copy shares them with its source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/templates/EpisodeTemplate.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One playable character with its episodes, in episode-table order.
class CharacterTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<CharacterTemplate> alloc() {
        return std::make_shared<CharacterTemplate>();
    }

    std::string name;
    std::string icon;
    std::string selectnormalsprite;
    std::string selectendgamesprite;
    // Starts as a real point, not null, which clone relies on; the same goes for the next one.
    std::shared_ptr<utils::Point> selectnormalspriteoffset = utils::Point::make();
    std::shared_ptr<utils::Point> selectendgamespriteoffset = utils::Point::make();
    std::string overworldsprite;
    std::int32_t difficulty = 1;
    bool available = false;
    std::string initialdescription;
    std::string middledescription;
    std::string endgamedescription;
    std::string postendgamedescription;
    bool playedas = false;
    std::vector<std::shared_ptr<EpisodeTemplate>> episodes;

    // Gives a copy whose offsets and episodes can be changed without touching this record.
    std::shared_ptr<CharacterTemplate> clone() const;
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
