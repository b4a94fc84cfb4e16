#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/locale/LineFit.h"
#include "dyn/Value.h"
#include "elements/equipment/Cost.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class Button;
class Print;
} // namespace displayobjects

namespace elements {

class Equipment;

// An action button on a card: a named move with a requirement, a script and sounds, made
// from the item template of its name, with the buttons and prints that draw it.
class Skill : public dyn::Reflected {
public:
    // An empty name makes an empty skill for create(); an unknown name is an error.
    explicit Skill(const std::string& name = "", std::int32_t ypos = 0);

    // The buttons shown when the skill cannot be used, can be pressed, or is silenced; the
    // header print (never printed by the skill) and the extra line's print.
    std::shared_ptr<displayobjects::Button> unavailable, skillbutton, silencedbutton;
    std::shared_ptr<displayobjects::Print> headertextfield, extralinefield;
    std::string name;
    std::string type;
    bool rechargeeveryround = true;
    std::optional<std::string> description;
    std::string extraline;
    std::optional<std::string> previousdescription;
    // What it does as fitted under its button, kept between frames.
    LineFit reasonfit;
    std::optional<std::string> script;
    std::shared_ptr<Cost> cost;
    std::optional<std::string> reason;
    std::int32_t ypos = 0;
    std::optional<std::string> requirement;
    std::int32_t requirementcost = 0;
    std::optional<std::string> playersound;
    std::optional<std::string> enemysound;
    bool alreadytranslated = false;
    // The name as the data writes it, when name holds its translation.
    std::string key;

    void create(const std::string& name, const std::vector<std::string>& lines,
                const std::string& script, const std::string& playersound,
                const std::string& enemysound);
    bool passrequirement(const dyn::InstancePtr& user, const dyn::InstancePtr& target);
    void execute(const dyn::InstancePtr& user, const dyn::InstancePtr& target);
    bool inbox(double x, double y, const std::shared_ptr<Equipment>& card) const;
    // Lays out and draws the skill's button on the card for this frame; true when a click
    // was taken. display runs the skill, display_onequipment fires the card.
    bool display(const std::shared_ptr<Equipment>& card, std::int32_t index, bool clickable,
                 bool silenced, std::int32_t colour = -1,
                 kit::SourceLocation where = kit::SourceLocation::current());
    bool display_onequipment(const std::shared_ptr<Equipment>& card, std::int32_t index,
                             bool clickable, bool reportonly, bool silenced,
                             std::int32_t colour = -1,
                             kit::SourceLocation where = kit::SourceLocation::current());
    void remove();

    static const dyn::Class& reflection();

    // --- for the button's drawing (elements::SkillButtonView, through SkillViewHooks) ---
    enum class Click { RUN, FIRE };
    // One frame's call: the card, the skill's index on it and how a click counts.
    struct Frame {
        std::shared_ptr<Equipment> card;
        std::int32_t index = 0;
        bool clickable = false;
        bool reportonly = false;
        bool silenced = false;
        std::int32_t colour = -1;
        Click kind = Click::RUN;
    };
    // The text in the current language with the player's numbers filled in.
    std::string rendered(const std::string& text) const;
    bool usable(const Frame& f);
    // A click on the button: runs the skill or fires the card; true when it was taken.
    bool onclick(const Frame& f);

private:
    bool frame(const Frame& f, kit::SourceLocation where);
    void fire(const Frame& f);
    bool fail(const std::string& why);
    bool roomtosteal(const dyn::InstancePtr& user, const dyn::InstancePtr& target);
};

} // namespace elements
