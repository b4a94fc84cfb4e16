#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace elements {
class Dice;
class Equipment;
class Fighter;
} // namespace elements

// The simplest player: each die into the first card slot that takes it, in order; every
// full card used; the turn ended when nothing is left to do; words clicked away as they
// show. Fight simulations play with it through the fight screen's own operations, as the
// mouse would.
class FirstFitController {
public:
    // With skills on, the robot first asks its request card for the dice its counter cards
    // wait for, and every skill button that can be pressed is pressed once, in card and
    // button order, as its click would run it.
    explicit FirstFitController(bool useskills = false) : useskills(useskills) {}
    virtual ~FirstFitController() = default;
    // One frame's choices, made before the fight screen's frame: the monster's words
    // clicked away, and the player's turn played while it waits for the player.
    void frame();
    // Places dice and uses cards, and ends the turn with endturnnow when nothing is left.
    virtual void playerturn(elements::Fighter& player, elements::Fighter& monster);
    // Speaking is true while a speech box waits to be clicked away.
    void listen(bool speaking);
    // Told each action that leaves nothing on the board to watch (a snap, a request).
    std::function<void(const std::string&)> tell;
    // The die into the card as the screen lets a dropped one in (only on a card that takes
    // drops, Equipment::takesdrops): a shocked card takes it
    // only in its shocked slots, and its shock goes once they are full; none while it goes.
    // True when the die went in.
    static bool placeon(const std::shared_ptr<elements::Equipment>& card,
                        const std::shared_ptr<elements::Dice>& die);
    // Burning dice picked up and put back, each paying the fire's health cost as a pickup
    // does; true when one was burning.
    static bool putout(const std::vector<std::shared_ptr<elements::Dice>>& dice);
    // Whether the die may be picked up now: a burning one only while its owner outlives
    // the cost.
    static bool affordable(const elements::Dice& die, const elements::Fighter& owner);

protected:
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    using CardPtr = std::shared_ptr<elements::Equipment>;
    // This frame's dice and cards: true when something was placed or used (the turn goes
    // on), false when nothing is left to do.
    virtual bool playdice(const FighterPtr& me, const FighterPtr& foe);
    // A card, counter or die of the fighter still moving: its dice wait for it.
    static bool animating(const elements::Fighter& f);
    // The cards on the fighter's board, the card it stole this turn and the spellbook last.
    static std::vector<CardPtr> playable(const elements::Fighter& f);
    // Of those, the cards a die may be dropped on now.
    static std::vector<CardPtr> droptargets(const elements::Fighter& f);
    // Every spare die taken out of its card, which fires; true when one was.
    static bool releasespares(const FighterPtr& f);
    // Every full card, and every countdown card whose count ran out; true when one was used.
    static bool usefilledcards(const FighterPtr& actor, const FighterPtr& target);
    // Each die, in pool order, into the first card slot that takes it; true when one was.
    static bool placedice(elements::Fighter& f);
    // Whether the deck's snap is pressed with the other buttons, before any die is placed.
    virtual bool snapsbeforeplaying() const;
    // The deck's snap pressed when the hand holds a match; true when it was.
    bool snap(elements::Fighter& player);

private:
    // The limit break, the robot's request, a skill or the deck's snap; true when one was.
    bool pressbuttons(elements::Fighter& player, const FighterPtr& me, const FighterPtr& foe);
    void say(const std::string& line) const {
        if (tell) tell(line);
    }
    bool useskills;
    bool clicking_ = false;
};
