#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class DrawImage;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class Equipment;
class Skill;
class Spell;

// One reward card: a level-up choice, a starting choice, a shop shelf item (its level is
// the price), the finale's extra die, a witch slot offer or a gadget. Screens offer it;
// give applies the types that change the player directly.
class LevelUpReward : public dyn::Reflected {
public:
    using EquipmentPtr = std::shared_ptr<Equipment>;

    LevelUpReward(const std::string& type, std::int32_t level, const std::string& rewardname,
                  bool musttake = false);
    static const dyn::Class& reflection();

    std::vector<EquipmentPtr> boosterpack;
    EquipmentPtr equipment;
    std::shared_ptr<Spell> spell;
    std::shared_ptr<Skill> skill;
    std::shared_ptr<displayobjects::AnimatedAESprite> animatedsprite;
    std::string rewardname;
    // Always lower case.
    std::string type;
    std::string name;
    std::string originalname;
    std::int32_t level = 0;
    bool musttake = false;
    std::vector<std::shared_ptr<displayobjects::Print>> textfield;
    std::vector<std::shared_ptr<displayobjects::DrawImage>> drawimage;
    std::shared_ptr<displayobjects::LumenkitSprite> backingimage;
    // The screen lays the card on a plate of its own this frame: the card draws none.
    bool onscreenplate = false;

    void give();
    // Places the card centred on x for this frame (elements/display/LevelUpRewardView draws
    // it); true only when a gadget card's button was pressed. diceoffset moves the extra-dice
    // animation sideways.
    bool draw(double x, double y, double diceoffset = 0,
              kit::SourceLocation where = kit::SourceLocation::current());
    void dispose();
    std::string toString() const override;

    // The witch's slot rules: the first free plain slot gets the first named spell; the
    // last free slot (the random-spell slot spared) is upgraded.
    static void prepareslot();
    static void upgradeslot();

private:
    void build();
    void buildcard(bool resizefordeck);
    void buildpack(bool split, bool resizefordeck);
    void buildgadget(const std::string& gadget);
    void buildanimation(const std::string& path, bool cpu);
};

} // namespace elements
