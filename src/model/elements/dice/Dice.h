#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "elements/motion/Animation.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements {

class Equipment;
class Fighter;

// One die of a fighter in a fight: the rolled face plus a modifier, the flags statuses put
// on it, where it is on the screen and on a card, and its queue of animations. The owner
// and the card are held weakly: a die outlives neither in any way that touches them.
class Dice : public dyn::Reflected {
public:
    explicit Dice(double x = 0, double y = 0);

    std::vector<std::shared_ptr<Animation>> animation;
    double x = 0;
    double y = 0;
    double vx = 0, vy = 0, ax = 0, ay = 0;
    bool hasmotion = false;
    std::int32_t id = 0;
    std::weak_ptr<Equipment> assigned;
    std::int32_t assignedposition = 0;
    bool playinganimation = false;
    std::shared_ptr<utils::Point> startdraggingposition;
    std::int32_t dicesize = 0;
    double targetx = 0, targety = 0;
    double shakex = 0, shakey = 0;
    bool showoverlayimage = false;
    std::string overlayimage;
    double overlayimage_xoff = 0, overlayimage_yoff = 0;
    double overlayimage_alpha = 1.0;
    double overlayimage_animate = 0;
    double overlayimage_animatetime = 0;
    std::int32_t overlayimage_frame = 0;
    bool overlayimage_repeat = false;
    bool temporary = false;
    bool altlock_lockedatstartturncheck = false;
    bool locked = false;
    bool priority = false;
    bool frozen = false;
    bool burn = false;
    bool alternateburn = false;
    std::int32_t highlight = 0;
    bool consumed = false;
    double dicealpha = 1.0;
    bool inlerp = false;
    std::int32_t dicecol = 0xFFFFFF;
    std::weak_ptr<dyn::Reflected> owner; // elements.Fighter
    double flash = 0;
    bool blind = false;
    dyn::InstancePtr graphic; // displayobjects.DiceGraphic, made when the die is drawn
    bool canbedragged = true;
    std::int32_t basevalue = 1;
    std::int32_t modifier = 0;

    // Not clamped: a modifier may take it outside 1..6.
    std::int32_t get_value() const { return basevalue + modifier; }
    void roll(const dyn::InstancePtr& fighter);
    // The fighter owning it; null when none does, or a script set another instance.
    std::shared_ptr<Fighter> ownerfighter() const;
    bool available() const;
    void copyfrom(const Dice& other);
    std::string toString() const override;
    bool set_showoverlayimage(bool show);
    static bool intween(const dyn::Value& object);

    // Named animations and the two flights off the screen.
    void animate(const std::string& name, double delay = 0);
    void animatereroll(std::int32_t face, std::int32_t direction, double delay);
    void animateremovedice(std::int32_t direction);

    // Consumption: final, once only; the fades differ.
    void consumenow();
    void consumedice();
    void fastconsumedice();
    void veryfastconsumedice(double seconds = 0.06125);
    void removedice(std::int32_t direction, double delay);
    void burnnow();
    void remove();
    void dispose();

    // Per frame: timers, the player's pick-up and drag, free motion after a kick, a placed
    // die kept on its slot, the tint and the animations.
    void update(std::int32_t size = 242);
    // A push at an angle in degrees (90 is down) that the next updates turn into motion.
    void kick(double angle, double strength);
    // The die for this frame: its face (white while it flashes, faded by dicealpha), its
    // status overlay and, while it burns, what picking it up costs.
    void draw();

    static const dyn::Class& reflection();
    // Picking up a burning die puts its fire out at the owner's health (the rules' cost).
    void paypickupcost();

private:
    friend class Animation;
    // What a queued command does to the die.
    void runcommand(const Animation::Command& c);
    void tweenalpha(double to);
    void fadeoverlay(const Animation::Command& c);
    void destroybelow();
    // Tweens to y in a back ease-in, then is spent.
    void drop(double to);
    void splitdice();
    void applyvariable(const std::string& what);
    void reducestat(const std::string& status);
    void overlay(const Animation::Command& c, bool repeat);
    void shake(double dx, double dy);
    void fade(double from, double seconds);
    void consumemark();
    void flyoff(std::int32_t direction, double delay, std::function<void(Dice&)> then);
    void pintoslot();
    void advancetimers();
    bool mouseover() const;
    bool draggable();
    void lockedclick();
    void pickup();
    void releasesparedie();
    void drag();
    void move();
    static double offscreeny(std::int32_t direction);
};

} // namespace elements
