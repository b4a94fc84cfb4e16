#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "elements/motion/Animation.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/ItemCategory.h"
#include "utils/Point.h"

namespace dyn {
class Class;
}

namespace elements {

class Dice;
class Fighter;
class Skill;

// One card on the combat board, made by name from its equipment template: its dice
// slots and the dice in them, its scripts, usage limits and countdown, its shocked slot
// set, upgrade and weaken state and animation queue. Scripts see every field by name.
class Equipment : public dyn::Reflected {
public:
    using DicePtr = std::shared_ptr<Dice>;
    using PointPtr = std::shared_ptr<utils::Point>;

    // A blank card; make() or the by-name constructor runs create().
    Equipment() = default;
    static std::shared_ptr<Equipment> make(const std::string& name, bool upgraded = false,
                                           bool weakened = false);
    // The same for names from data or scripts met in play: a card that cannot be made is
    // logged with its reason and null is returned, so a bad name never ends a fight.
    static std::shared_ptr<Equipment> makeorreport(const std::string& name, bool upgraded = false,
                                                   bool weakened = false);

    std::int32_t backgroundcol = 0;
    std::int32_t bordercol = 0;
    std::int32_t foregroundcol = 0;
    std::int32_t highlightdicecol = 0;
    std::int32_t highlighttextcol = 0;
    double currentheight = 0;
    std::string name;
    std::string displayname;
    std::string rawname;
    std::string namemodifier;
    ItemCategory category = ItemCategory::WEAPON;
    std::string fulldescription;
    std::string overwritefinalline;
    std::int32_t castdirection = 1;
    std::string skillcard;
    bool skillcard_special = false;
    bool stolencard = false;
    std::weak_ptr<dyn::Reflected> equippedby; // elements.Fighter
    std::string gadget;
    std::int32_t needstotal = 0;
    bool conditionalslots = false;
    bool ready = true;
    bool active = true;
    std::int32_t size = 1;
    double x = 0;
    double y = 0;
    PointPtr initialpos;
    PointPtr finalpos;
    std::int32_t row = 0;
    std::int32_t column = 0;
    double tx = 0;
    double ty = 0;
    std::int32_t equipmentcol = -1;
    bool temporary_thisturnonly = false;
    std::int32_t width = 792;
    std::int32_t height = 612;
    std::string upgradetype;
    std::string weakentype;
    bool upgraded = false;
    bool ignoredicevalue = false;
    bool onceperbattle = false;
    bool removefromthisbattle = false;
    bool usedthisbattle = false;
    bool needsdoubles = false;
    std::int32_t locked = 0;
    std::int32_t unlocked = 0;
    double unlockflash = 0;
    bool unlockedthisturn = false;
    std::int32_t timesused = 0;
    std::int32_t totalusesremaining = 0;
    std::int32_t reuseable = 0;
    std::int32_t usesleft = 0;
    double reuseableanimation = 0;
    std::int32_t reuseableoriginalx = 0;
    std::int32_t reuseableoriginaly = 0;
    std::vector<std::shared_ptr<Equipment>> tempreuseableequipment;
    bool playinganimation = false;
    double equipalpha = 1.0;
    std::string script;
    std::string scriptbeforestartturn;
    std::string scriptonstartturn;
    std::string scriptendturn;
    std::string scriptbeforecombat;
    std::string scriptaftercombat;
    std::string scriptonanyequipmentuse;
    std::string scriptbeforeexecute;
    std::string scriptonsnap;
    std::string scriptiffury;
    dyn::InstancePtr scriptrunner; // elements.RollmireScript, loaded on first use
    dyn::ArrayPtr skills = std::make_shared<dyn::Array>(); // elements.Skill
    std::vector<bool> skillsavailable;
    std::vector<bool> skills_temporarythisfight;
    std::vector<DicePtr> assigneddice;
    std::vector<DiceSlotType> slots;
    std::vector<PointPtr> slotpositions;
    std::int32_t descriptiontextoffset = 0;
    double shakex = 0;
    double shakey = 0;
    std::vector<DicePtr> shocked_assigneddice;
    std::vector<DiceSlotType> shocked_slots;
    std::vector<PointPtr> shocked_slotpositions;
    double shocked_textoffset = 0;
    DiceSlotType shockedtype = DiceSlotType::NORMAL;
    std::int32_t shockedsetting = 0;
    std::string shockedtext;
    std::int32_t shockedcol = 10;
    bool shocked_showtitle = true;
    std::int32_t shocked_remainingcountdown = 0;
    std::int32_t shocked_countdown = 0;
    double unshockingtimer = 0;
    std::vector<PointPtr> slotshake;
    double flashtime = 0;
    bool weakened = false;
    bool originallyupgraded = false;
    std::int32_t charge = 0;
    std::string aihints;
    std::int32_t priority = 2;
    std::string sfxoverride;
    std::string playersound;
    std::string enemysound;
    std::vector<std::shared_ptr<Animation>> animation;
    dyn::Value onanimatecomplete;
    std::int32_t onanimatecomplete_selectedslot = 0;
    std::weak_ptr<dyn::Reflected> onanimatecomplete_actor;
    std::weak_ptr<Equipment> onanimatecomplete_equipment;
    double cursedimage = 0;
    bool useglitch = false;
    bool blackedout = false;
    bool immunetoerrors = false;
    bool showgold = false;
    bool appearsforparts = false;
    bool preventdefault = false;
    bool maintainfury = false;
    bool alreadyfuryed = false;
    // Fury repeats left to the chain of uses under way: the fury held when the chain began.
    // A card that grants fury would otherwise feed its own repeats for ever. -1: no chain.
    std::int32_t furychain = -1;
    bool availablethisturn = true;
    bool availablenextturn = true;
    dyn::InstancePtr equipmentpanel; // displayobjects.EquipmentPanel, made when drawn
    dyn::ArrayPtr rustcounter = std::make_shared<dyn::Array>();
    std::int32_t damagethisturn = 0;
    std::int32_t damagethisscript = 0;
    bool allowupdatereuseabledescription = true;
    std::int32_t remainingcountdown = 0;
    std::int32_t countdown = 0;
    std::int32_t reducecountdownby = 0;
    double reducecountdowndelay = 0;
    std::int32_t maxcountdown = 0;
    bool showhealthbar = false;
    dyn::InstancePtr monstercard; // elements.Monstermodecard
    dyn::InstancePtr healthbar;   // displayobjects.Healthbar
    std::optional<std::map<std::string, std::int32_t>> gamevar;
    bool show = true;

    // --- creation (EquipmentCreate.cpp) ---
    void create(const std::string& name, bool upgraded = false, bool weakened = false,
                bool deckupgrade = false);
    void initvariables();
    std::shared_ptr<Equipment> copy() const;
    void resize(std::int32_t newsize);
    static std::int32_t clampremainingcountdown(std::int32_t remaining, std::int32_t oldcountdown,
                                                std::int32_t newcountdown);
    // The error raised for a name without a template.
    static std::string missingtemplate(const std::string& name, const std::string& given);

    // --- weakening (EquipmentWeaken.cpp) ---
    bool downgrade();
    void unweaken(bool deckupgrade = false);

    // --- slots and placed dice (EquipmentSlots.cpp) ---
    void addslots(DiceSlotType kind, std::int32_t amount = 1);
    void arrangeslots();
    void changeslots(const std::vector<std::string>& names);
    void positionshockslots(bool reset = true);
    void assigndice(const DicePtr& die, std::int32_t slot = -1, double time = 0);
    void assigndicetoshockedslot(const DicePtr& die, std::int32_t slot = -1, double time = 0);
    bool slotcheck(const DicePtr& die, std::int32_t slot) const;
    std::int32_t get_maxslots() const;
    std::int32_t get_slotsfree() const;
    // Whether a die let go over the card may go in: it is on and not spent for this turn.
    bool takesdrops() const { return active && availablethisturn; }
    std::int32_t get_shockedslotsfree() const;
    std::int32_t getnumassigneddice() const;
    std::int32_t getnumassignedshockeddice() const;
    std::int32_t getpower(bool includefree = true) const;
    std::vector<std::string> getslots() const;
    void removedice(const DicePtr& die = nullptr);
    void destroydice();
    void hideassigneddice();
    void showassigneddice();
    void clearalternatelock();
    void resetslots();

    // --- use (EquipmentUse.cpp) ---
    void doequipmentaction(const dyn::InstancePtr& actor, const dyn::InstancePtr& target,
                           std::int32_t direction, std::vector<DicePtr> dice, double delay = 0,
                           bool ignorecurse = false, bool unused = false, bool keepdamage = false);
    void playcharactervoice(const dyn::InstancePtr& fighter);

    // --- per frame and resets (EquipmentUpdate.cpp) ---
    void update();
    void animate(const std::string& name, double delay = 0, bool playsound = true);
    static std::string refusaltext(std::optional<DiceSlotType> firstslot);
    // A card's grey last line for the uses left this turn, in the current language.
    static std::string usesleftline(std::int32_t left);
    void shakeslot(std::int32_t slot, double dx, double dy);
    void resetfornewturn(const std::string& side);
    void resetaftercombat();
    void resetskillsfornewturn();
    void updatereuseabledescription();
    void makeskillcard();
    void setmonstercard(const dyn::InstancePtr& card);
    void changecolour(const std::string& colour);
    void setvar(const std::string& name, std::int32_t value);
    std::int32_t getvar(const std::string& name) const;
    void resetvar(const std::string& name = "");
    void dispose();
    // The card's drawing (elements::CardView, through CardViewHooks): draw is the card for
    // this frame; render one face at a place, x -1000 meaning the card's own.
    void draw();
    void drawwithoutskills();
    void render(double x, double y, bool colours, double alpha);
    void showrestriction(double left, double right, double y, const std::string& text,
                         std::int32_t colour);
    // The colours of the palette row of equipmentcol (of row 0 without colours).
    void rendercolours(bool colours);
    // Takes every skill's buttons off the screen.
    void removeskills();
    // The skill at that index of skills, or null.
    std::shared_ptr<Skill> getskill(std::size_t index) const;
    // The owner's stolen card when it has one, else null.
    std::shared_ptr<Equipment> ownerstolencard() const;
    // The fighter it is equipped by; null when none is, or a script set another instance.
    std::shared_ptr<Fighter> equippedfighter() const;
    static std::int32_t colourof(std::int32_t index);

    std::string toString() const override { return "Equipment"; }
    // The script object the card keeps can hold the card in its globals (a closure over
    // it): the cycle collector looks through the card to that object.
    bool holdsValues() const override { return true; }
    void eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const override;
    void dropHeldValues() override { scriptrunner.reset(); }
    static const dyn::Class& reflection();
    // The width and height of a card of that size, its size itself kept.
    void setsize(std::int32_t s);

private:
    std::shared_ptr<Equipment> self();
    void applytemplate(const std::string& asked);
    void applyupgrade(bool deckupgrade);
    void rebuildfrom(const std::string& variant, const std::string& modifier);
    void restorefrom(const Equipment& snapshot, bool countdowns);
    void sizerule();
    void applyweakenkind();
    void movedie(Dice& die, const PointPtr& position, double time);
    bool countdownslot(const DicePtr& die, std::int32_t slot, bool shocked);
    void witchslot(const DicePtr& die, std::int32_t slot, double time);
    void reequipcopy(const DicePtr& die);
    void tickcountdown();
    void endshock();
    void runanimations();
    friend class Animation;
    // What a queued command does to the card.
    void runcommand(const Animation::Command& c);
    void fadeout();
    struct Use;
    std::int32_t aimedirection(std::int32_t direction, std::int32_t power) const;
    bool reusedecision(const dyn::InstancePtr& actor);
    void flyreused(const std::shared_ptr<Use>& use, bool reuse);
    void fly(const std::shared_ptr<Use>& use, const std::shared_ptr<Equipment>& acting);
    static void deferredstep(const Use& use, Equipment& acting, Equipment& card, bool allowfury);
    // Whether a use under fury repeats once more: only on the fury held when its chain began.
    static bool furyrepeats(Equipment& acting, std::int32_t furyheld);
    static bool dodged(const Use& use, const Equipment& acting);
    static void usesounds(const Use& use, const Equipment& card);
    static void bookkeeping(const Use& use, Equipment& acting, const Equipment& card, bool hide,
                            bool fury);
    void resetcountdownrecords();
    void updatestolencard();
    void fadecursedimage();
};

} // namespace elements
