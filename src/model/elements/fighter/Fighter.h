#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "elements/equipment/EquipmentLayout.h"

namespace dyn {
class Class;
template <class T>
class ClassBuilder;
}
namespace displayobjects {
class ISprite;
class Textbox;
class Print;
class LumenkitSprite;
class Healthbar;
} // namespace displayobjects

namespace utils {
class Point;
}

namespace elements {

namespace templates {
class FighterTemplate;
class CharacterTemplate;
}
class BattleVFX;
class Dice;
class FighterMotions;
class Equipment;
class Skill;
class StatusEffect;
class TurnHistory;

// One combatant (the player character or a monster), built from its fighter template:
// hit points and dice, its cards, statuses and jinxes, the limit-break gauge, words and
// hook scripts, per-fighter script variables and the turn history. Scripts reach every
// field and operation by name.
class Fighter : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<Fighter>;
    using DicePtr = std::shared_ptr<Dice>;
    using CardPtr = std::shared_ptr<Equipment>;
    using StatusPtr = std::shared_ptr<StatusEffect>;

    // Throws dyn::Error "Error: Cannot find fighter template for \"name\"" without one.
    static Ptr make(const std::string& name, bool super = false,
                    std::shared_ptr<templates::FighterTemplate> t = nullptr);
    // The class registered under "elements.Fighter" unless another took the name.
    static void registerclass();
    // The instance as a fighter; null for none or another class. Scripts and mods hand us
    // any instance, and a mod may register its own class under the name.
    static Ptr of(const dyn::InstancePtr& instance);
    static Ptr of(const dyn::Value& value);

    std::int32_t equipmentslotsleft = 0;
    std::int32_t lastwordstate = 0;
    std::int32_t firstwordstate = 0;
    double innatetriggered = 0;
    bool doendturnnow = false;
    // Shared with scripts by name, which write its keys in place.
    dyn::DictPtr gamevar = std::make_shared<dyn::Dict>();
    double showhploss = 0;
    std::string name;
    std::string type;
    std::string description;
    double x = 0, y = 0;
    double particlex = 0, particley = 0;
    std::int32_t particledir = 1;
    std::string ai;
    std::string voice;
    std::string chatvoice;
    bool hassuper = false;
    std::int32_t dice = 1;
    std::int32_t bonusdice = 0;
    std::int32_t extradice = 0;
    std::vector<DicePtr> dicepool;
    std::vector<std::int32_t> reserveddice;
    std::int32_t hp = 0;
    std::int32_t maxhp = 0;
    std::int32_t mana = 0;
    std::int32_t maxmana = 0;
    std::int32_t level = 1;
    std::int32_t fightswon = 0;
    std::int32_t fightsfled = 0;
    std::int32_t gold = 0;
    std::int32_t usedupgrade = 0;
    bool hasstolencard = false;
    CardPtr stolencard;
    std::int32_t equipmentused = 0;
    EquipmentLayout layout = EquipmentLayout::EQUIPMENT;
    // The limit-break skills; null for a fighter without one.
    std::shared_ptr<Skill> limitbreak;
    std::shared_ptr<Skill> alternatelimitbreak;
    std::int32_t limitvalue = 0;
    std::int32_t limitmax = 0;
    std::int32_t roll_total = 0, roll_range = 0, roll_totaldice = 0, roll_realtotal = 0;
    std::int32_t roll_target = 0;
    double roll_barposition = 0;
    std::int32_t roll_jackpot = 0, roll_offset = 0;
    bool roll_error = false;
    std::int32_t roll_jackpotbonus = 0;
    std::vector<CardPtr> equipment;
    CardPtr lastequipmentused;
    dyn::ArrayPtr equipmenthistory;
    std::vector<StatusPtr> status;
    std::vector<std::string> innate;
    std::int32_t innateypos = -180;
    std::string scriptbeforecombat, scriptaftercombat, scriptbeforestartturn, scriptonstartturn,
        scriptendturn;
    std::string lastwords1, lastwords2, lastwords3, lastwords_iftheywin, lastwords_endgame;
    bool alwaysspeaklastwords = false;
    bool canspeaklastwords = false;
    std::string lastwords_selected;
    std::string firstwords;
    bool alwaysspeakfirstwords = false;
    bool canspeakfirstwords = false;
    std::string firstwords_selected;
    std::int32_t finderskeepers = 0;
    std::shared_ptr<templates::FighterTemplate> fightertemplate;
    bool isplayer = false;
    std::vector<std::shared_ptr<TurnHistory>> turnhistory;
    // The body and shadow graphics Art gives the fighter (borrowed from Art), and the
    // character template they are read from.
    std::shared_ptr<displayobjects::ISprite> graphic;
    bool graphicanimated = false;
    std::int32_t graphicxoff = 0, graphicyoff = 0;
    // Where the body's pixels lie from its place, in stage units; no width when unknown.
    double drawnleft = 0, drawntop = 0, drawnwidth = 0, drawnheight = 0;
    std::shared_ptr<displayobjects::ISprite> shadow;
    std::int32_t shadowxoff = 0, shadowyoff = 0;
    std::shared_ptr<templates::CharacterTemplate> charactertemplate;
    // The body's attack and hurt motions (from Art, with the body they belong to), shown while
    // attacktime or hurttime runs.
    std::shared_ptr<FighterMotions> motions;
    double attacktime = 0, hurttime = 0;
    // The display's sprite number: 0, or the bear's (90 the player's, 55 an enemy's).
    std::int32_t sprite = 0;

    // --- on screen: words, HUD, status bar, tint and particles (drawn by the view's
    // FighterView, FighterHud, FighterStatusbar, FighterLimitGauge and FighterWords) ---
    std::int32_t tintcol = 0;
    double tinttime = 0, shaketime = 0;
    std::vector<std::shared_ptr<displayobjects::Textbox>> textboxes;
    std::vector<std::string> textboxesaudio;
    std::int32_t combatstatoffset = 0;
    std::vector<std::shared_ptr<displayobjects::Print>> textfield;
    std::shared_ptr<displayobjects::Healthbar> healthbar;
    std::shared_ptr<displayobjects::LumenkitSprite> statsicon, statusbarback, blindshadow;
    std::shared_ptr<displayobjects::Print> blindshadowtext;
    std::int32_t statusbarstate = 0;
    std::shared_ptr<utils::Point> statusbaroffset;
    std::shared_ptr<BattleVFX> battlevfx;
    std::shared_ptr<utils::Point> vfxoffset;
    // The limit-break gauge's pieces and the super sparkles.
    std::shared_ptr<displayobjects::LumenkitSprite> limitbarback, limitbarfront, limitbarhighlight,
        limitbarshadow, limitbarglow;
    std::shared_ptr<displayobjects::ISprite> supersparkles;
    bool firstwordscomplete();
    bool lastwordscomplete(const std::string& key);
    void cleanuplastwords();
    // Timers, the alternate lock and the robot's counter, then the body's animations.
    void update();
    void tint(std::int32_t col, bool shake = true);
    // The body's motion for a blow it strikes, and for one it takes.
    void lunge();
    void recoil();
    void textparticle(const std::string& text);
    void hplossparticle(std::int32_t amount);
    void symbolparticle(const std::string& symbol);
    std::int32_t screenposition() const;
    // "[dice]x3" with the bonus or loss of dice after it.
    std::string dicecount() const;
    // The text a last-words key selects.
    std::string lastwordstext(const std::string& key) const;

    // --- building (Fighter.cpp) ---
    void initvariables();
    void createplayer(const std::shared_ptr<templates::FighterTemplate>& t);
    void cleanup();
    void destroyallequipment();
    void dispose();

    // --- cards and variables (FighterCards.cpp) ---
    std::vector<CardPtr> getcurrentequipment() const;
    std::vector<CardPtr> getcountdownequipment() const;
    bool hasequipment(const std::string& cardname) const;
    void scraptemporaryequipment();
    CardPtr createskillcard(const std::string& cardname, const std::vector<std::string>& skills);
    CardPtr getskillcard() const;
    void fixskillcard();
    void replaceskillcard(const std::string& cardname);
    bool set_hassuper(bool value);
    dyn::Value getvar(const std::string& var) const;
    void setvar(const std::string& var, const dyn::Value& value);
    void resetvar(const std::string& var = "");
    // Takes a card off the fighter, from the card list or else the backpack.
    bool removeequipment(const std::string& cardname);

    // --- turns (FighterTurn.cpp) ---
    void startturn();
    std::vector<DicePtr> rolldice(std::int32_t count, std::int32_t position, double startx = 0,
                                  double starty = 0, const std::string& sound = "diceroll",
                                  bool turnroll = false);
    void prepequipment();
    // --- dealing (FighterDeal.cpp) ---
    // The two-row grid of four columns, first fit in list order; sets every card's place.
    void getequipmentposition(bool finderskeepers = false);
    // Cells the cards leave free (size 3 counts 3); null for the deck and spellbook.
    dyn::Value spaceleft() const;
    void fetchequipment(const std::string& direction, double delaystep = 0.25);
    void reset_readynextturn();
    void runbeforestartturnscripts();
    void runonstartturnscripts();
    void endturn();
    void endturnnow();
    bool applyequipmentcurses();
    void allocatereserveddice();
    // Fills the card's spare slots with their fixed dice.
    void createsparedice(const CardPtr& card);
    std::int32_t remainingdice() const;

    // --- statuses (FighterStatus.cpp) ---
    void addstatus(const std::string& statustype, std::int32_t value);
    void addjinx(const std::string& jinxname, const std::string& tooltip,
                 const std::string& carddescription, const std::string& script,
                 const dyn::Value& caster, std::int32_t value);
    void removestatus(const std::string& statustype);
    // Takes the status off, and its tooltip, which would stay behind otherwise.
    void dropstatus(const StatusPtr& gone);
    void decrementstatus(const std::string& statustype, bool removewhenzero = false);
    StatusPtr getstatus(const std::string& statustype) const;
    bool hasstatus(const std::string& statustype) const;
    // Whether the fighter's health bar is covered ("Blind" or "???") instead of shown.
    bool healthhidden() const;
    bool hadstatus(const std::string& statustype) const;
    bool isjinxed() const;
    void onstatusremove(const std::string& statustype);
    // The status's value, 0 without it.
    std::int32_t statusvalue(const std::string& statustype) const;

    // --- health (FighterHealth.cpp) ---
    void reducehp(std::int32_t damage);
    bool limitready() const;
    void changelimitbreak(const std::string& skillname);
    void saveturnhistory(const std::string& when);
    void resetturnhistory();
    bool undoturn();

    // The limit-break gauge's tooltip.
    static constexpr const char* LIMITTOOLTIP = "player_limitbreak";

    // --- the limit-break skill objects (FighterLimitSkill.cpp) ---
    // The skill of that item's name, or null with a logged error when no item has it.
    std::shared_ptr<Skill> makelimitskill(const std::string& skillname) const;
    // The limit break's name, empty without one.
    std::string limitbreakname() const;

    std::string toString() const override { return "Fighter " + name; }
    static const dyn::Class& reflection();

private:
    Ptr self();
    void build(const std::string& asked, bool super, std::shared_ptr<templates::FighterTemplate> t);
    void copywords(const templates::FighterTemplate& t);
    void makecards(const templates::FighterTemplate& t);
    void dropturnstatuses(bool StatusEffect::*lasts);
    std::vector<CardPtr> cursecandidates() const;
    void placedie(Dice& die, std::int32_t i, std::int32_t position,
                  std::vector<std::pair<double, double>>& occupied);
    // Parts of the roll (FighterTurn.cpp): ice on the highest dice and the alternate ice's
    // flashes, the counter and trigger statuses by face, the statuses the roll spent, and
    // the stacked-dice rules of a turn's roll.
    void freezeroll(std::int32_t& ice, std::int32_t altice, double& delay);
    void countertriggers();
    void spendcounters(bool hadblind, bool hadlock, std::int32_t count,
                       const std::vector<std::pair<const char*, std::int32_t>>& left);
    void stackroll(const std::vector<DicePtr>& rolled);
    // The opponent's card this fighter plays this turn (FighterTurn.cpp).
    void stealcard();

public:
    // --- the cards by layout: own list, deck piles or spellbook (FighterLayouts.cpp) ---
    // The cards on the board this turn, skill cards left out: the jester's hand, else the
    // fighter's own cards.
    std::vector<CardPtr> boardcards() const;
    // The cards that update and animate each frame: the fighter's own with its skill card,
    // and the jester's hand.
    std::vector<CardPtr> updatedcards() const;
    // The cards whose hook scripts run: every deck card, else the fighter's own.
    std::vector<CardPtr> scriptcards() const;

private:
    void rustaway();
    void layoutstartturn();
    void layoutstartturncards();
    void resetskills();
    // The turn's dice go and this turn's cards are scrapped (the deck discards its hand).
    void clearboard();
    void dealgrid(const std::string& direction, double delaystep);
    void dealspellbook();
    void dealdeck();
    void flyin(const CardPtr& c, double delay, std::function<void()> complete);
};

} // namespace elements
