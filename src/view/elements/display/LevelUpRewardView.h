#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "kit/SourceLocation.h"

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class LevelUpReward;

// One reward card drawn for a frame, in the display objects the reward keeps: its text
// lines, pictures, backing and intro animation, made and taken away here too.
class LevelUpRewardView {
public:
    explicit LevelUpRewardView(LevelUpReward& reward) : reward(reward) {}

    // Places the card centred on x; true only when a gadget card's button was pressed.
    // diceoffset moves the extra-dice animation sideways.
    bool draw(double x, double y, double diceoffset, kit::SourceLocation where);

    // The text lines and pictures a new reward starts with.
    static void makelines(LevelUpReward& reward);
    // The backing panel most cards lie on, and the witch's empty slot.
    static std::shared_ptr<displayobjects::LumenkitSprite> defaultbacking();
    static std::shared_ptr<displayobjects::LumenkitSprite> emptyslotbacking();
    // The extra-dice or extra-CPU card's intro, played once; null when it cannot be read.
    static std::shared_ptr<displayobjects::AnimatedAESprite>
    loadanimation(const std::string& folder, bool cpu);
    // Takes the reward's own display objects off the screen.
    static void remove(LevelUpReward& reward);

private:
    LevelUpReward& reward;

    // Text line i, appended when the constructor's five are not enough.
    displayobjects::Print& line(std::size_t i);
    void placebacking(double x, double y, double w, double h, double alpha);
    // The one-line and picture cards; false for the types drawn with equipment.
    bool drawplain(double x, double y, double diceoffset);
    void drawpicture(double x, double y);
    void drawanimation(double x, double y, double diceoffset);
    void drawwitchslot(double x, double y);
    void drawsymbol(double x, double y);
    void drawequipment(double x, double y);
    void drawfinale(double x, double y);
    void drawlocked(double x, double y);
    void drawinitial(double x, double y);
    void drawdouble(double x, double y);
    void drawhardmode(double x, double backingy);
    void drawchallenge(double x, double y);
    void drawpack(double x, double y);
    bool drawgadget(double x, double y, kit::SourceLocation where);
};

} // namespace elements
