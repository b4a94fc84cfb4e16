#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/equipment/DiceSlotType.h"
#include "game/state/GameRunState.h"
#include "game/state/GameUiState.h"

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
} // namespace displayobjects
namespace utils {
class Point;
}
namespace dyn {
class Class;
}
namespace elements {
class Dice;
class Equipment;
class Fighter;
class Spell;
}
namespace ai {
struct AIDice;
struct AIEquipment;
} // namespace ai

// The state every screen shares and the shared operations. A class of static members only:
// the run (current fighters, the floor, the game clock, pending delayed calls, the loaded run
// save) lives in RunState, the dice and collectible interaction, the map walk and the colours
// in UiState.
class Game {
public:
    // A variant of an asset path that exists (or the path asked for, not found).
    struct FinalPath {
        std::string folder;
        std::string separator = "/";
        std::string file;
        std::string extension;
        bool hasextension = false;
        bool found = false;
        bool withquality = false;
        bool withlocale = false;
        std::string text() const;
    };

    using RunState = GameRunState;
    using UiState = GameUiState;
    // The run's state; what only drawing and the pointer need is ui().
    static RunState& state();
    static UiState& ui();
    // Both states to their start values.
    static void reset();
    // "Game": every field and operation by name; see GameReflection.cpp.
    static const dyn::Class& reflection();

    // Start values at program start, and the reset for play during start-up.
    static void boot();
    static void init();
    static bool cheatsenabled();
    static void loadmodsettings();
    static void loadgamedata();
    static void initcrashdumper();
    static void initsteam() {}
    static void updatesteam(const dyn::Value&) {}

    // The three properties.
    static dyn::InstancePtr get_player();
    static dyn::InstancePtr set_player(dyn::InstancePtr fighter);
    // The player as a fighter; null when none is set.
    static std::shared_ptr<elements::Fighter> player();
    static dyn::InstancePtr get_monster();
    static dyn::InstancePtr set_monster(dyn::InstancePtr fighter);
    // The monster as a fighter; null when none is set.
    static std::shared_ptr<elements::Fighter> monster();
    static double get_combatcamera();
    static double set_combatcamera(double x);
    static dyn::InstancePtr getactivefighter();
    // The fighter whose turn it is, as a fighter; null when that one is not set.
    static std::shared_ptr<elements::Fighter> activefighter();
    static std::string getplayername();
    static dyn::InstancePtr fetchcontinuesave();

    // Delayed calls and the game clock.
    static void delaycall(std::function<void()> f, double seconds);
    static void stopalltimers();
    static void updatetimer();
    static bool intween(const dyn::Value& object);

    // Asset paths.
    static FinalPath getfinalpath(const std::string& path,
                                  const std::vector<std::string>* extensions = nullptr,
                                  bool quality = false, bool language = false);
    static std::vector<std::string> foldercontents(const std::string& folder);

    // Sound shortcuts and music choice.
    static void sfx(const std::string& event, const std::string& size = "", double delay = 0);
    static void sfxdamage(const dyn::InstancePtr& fighter, double amount = 6);
    static std::string gettag(double amount);
    static void startcombatmusic(const dyn::InstancePtr& enemy);
    static void endcombatmusic();
    static void playvictorymusic();
    // Calls a and b in turn, slowing down over length seconds of game speed, ending on a;
    // does nothing while flickactive is set.
    static void flicker(std::function<void()> a, std::function<void()> b, double length = 1,
                        double step = 0.15);
    // A small panel of a custom enemy's name, dice and health in a corner, for this frame.
    static void showcustomenemystats(double corner, const std::string& name, std::int32_t health,
                                     std::int32_t dice);
    static std::vector<std::string> getsonglist(std::int32_t floor);

    // Where a vector animation's named element is on the screen (GameDisplay.cpp).
    static std::shared_ptr<utils::Point>
    getanimationelementposition(const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite,
                                const std::string& name);

    // Styles and colours. Styles are the values of the floor-style enumeration.
    static std::vector<std::int32_t> getstylelist();
    static void changecolours(std::int32_t background, std::int32_t foreground);
    static void changestylenow(const dyn::Value& floor, std::int32_t style);

    // Text helpers.
    static std::vector<std::int32_t> split(std::int32_t value, double parts = 2, bool fill = true);
    static std::vector<std::string> splitandtrim(const std::string& text,
                                                 const std::string& separator = "|");
    static std::vector<std::string> splittrimandtranslate(const std::string& text,
                                                          const std::string& separator = "|");
    static dyn::ArrayPtr alphabeticalsort(const dyn::ArrayPtr& names);
    static dyn::ArrayPtr clonetextarray(const dyn::ArrayPtr& names);
    static std::vector<std::string> getstringsfromscript(const std::string& script);

    // Dice helpers (GameDice.cpp). A null kind fits nothing and is no spare slot.
    using DicePtr = std::shared_ptr<elements::Dice>;
    static bool slotcheckvalue(std::int32_t value, std::optional<elements::DiceSlotType> kind);
    static bool diceslotissparedice(std::optional<elements::DiceSlotType> kind);
    static std::int32_t diceslotissparedice_getnum(std::optional<elements::DiceSlotType> kind);
    static DicePtr gethighestunfrozendice(const std::vector<DicePtr>& dice);
    static void updatedicehistory(const std::vector<DicePtr>& dice);
    static dyn::ArrayPtr picknum(std::int32_t count, const dyn::ArrayPtr& list);
    static void throwdice(const dyn::InstancePtr& thrower, const dyn::InstancePtr& target);

    // --- the Robot's counter and jackpot (GameRobot.cpp) ---
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    // One die into the counter, with the freezing, burning and locking statuses on it.
    // At the given place at once when there is one; value -1 keeps the rolled face.
    static DicePtr robotroll(const FighterPtr& f, std::optional<double> x = {},
                             std::optional<double> y = {}, std::int32_t value = -1);
    static void robotcheckresult(const FighterPtr& f, double delay = 0);
    static void robotjackpot(const FighterPtr& f, double delay);
    static dyn::Value resetjackpot(const FighterPtr& f);
    static void robotactivateequipment(const FighterPtr& f);
    static void robotrelockequipment(const FighterPtr& f);
    static void adjustrobotcounter(const FighterPtr& f, std::int32_t amount);

    // --- the Inventor's gadgets (GameGadgets.cpp) ---
    // The used card's gadget becomes the first gadget of the Inventor's skill card.
    static void updategadget(const std::shared_ptr<elements::Equipment>& used);
    // Takes off the gadgets granted for one fight.
    static void removetemporarygadgets();

    // --- the Inventor's and the Witch's skill cards (GameSkillcards.cpp) ---
    // The gadget buttons under their title; a gadget worn out by rust breaks.
    static void inventorskillcard(const std::shared_ptr<elements::Equipment>& card, bool flashing);
    // The spellbook's six spell slots, or the first two and a hint while the player has
    // not learned to use it; nothing but the panel while the card flashes.
    static void witchskillcard(const std::shared_ptr<elements::Equipment>& card, double x, double y,
                               bool flashing);
    // witchdraw: the spellbook in the viewers, and a spell offered for pick-up.
    // The spellbook card with its six spells, the given one highlighted (none for null).
    static void inventorywitchskillcard(const std::shared_ptr<elements::Equipment>& card,
                                        const std::shared_ptr<elements::Spell>& spell);
    // The card centred on x over the translucent backing, the spell under it; nothing
    // without a card or a spell.
    static void drawwitchpickup(double x, double y, const std::shared_ptr<elements::Spell>& spell,
                                const std::shared_ptr<elements::Equipment>& card,
                                const std::shared_ptr<displayobjects::LumenkitSprite>& backing,
                                bool pickup);

    // --- enemy first and last words (GameWords.cpp) ---
    // A boss's greeting from the special-encounter table, by how often it was met.
    static void choosefirstwords(const FighterPtr& f);
    // The field of the fighter's last words to say, into selectedlastwords ("" for none).
    static void chooselastwords(const FighterPtr& f);
    static std::string getfinalewords(const std::string& speaker, std::int32_t line);
    static bool haslastwords(const std::string& name);
    static bool hasendlastwords(const std::string& name);

    // --- developer reports (GameDiagnostics.cpp) ---
    static std::string adddiagnostic(const std::string& line);
    // A snapshot of the fight to the log: the queue, tweens, both fighters' cards and dice.
    static void tracediagnostics();

    // --- the enemy's dice combinations and card priority (GameCombinations.cpp) ---
    // Appends every combination extending combo from the candidate at start on to
    // comboreturnlist; size -1 takes every size.
    static void findcombos(const std::vector<std::int32_t>& combo, std::int32_t start,
                           std::int32_t size);
    // Index combinations of the dice that are neither burning nor placed, in search order.
    static std::vector<std::vector<std::int32_t>>
    findcombinationsfromAIdicelist(std::span<const ai::AIDice> dice, std::int32_t size);
    static std::vector<std::vector<std::int32_t>>
    findcombinationsfromAIdiceindexlist(const std::vector<std::int32_t>& indices,
                                        std::int32_t size);
    static std::int32_t
    findoptimaldicevalueforequipment(const dyn::Value& card,
                                     std::optional<elements::DiceSlotType> kind);
    // n for the first of n ready cards in priority order, 0 for a card not among them.
    static std::int32_t getaiequipmentpriorityscore(std::span<const ai::AIEquipment> cards,
                                                    const ai::AIEquipment* card);

    // --- giving and removing cards (GameEquipment.cpp) ---
    // Cards onto a fighter's board, in front of its skill cards; side 1 enters from the top.
    static void giveequipment(const dyn::InstancePtr& fighter,
                              const std::vector<std::string>& names, std::int32_t side = 1,
                              bool thisturnonly = true, const dyn::InstancePtr& card = nullptr);
    // Takes the named cards from the player's board and backpack.
    static void smartremoveequipment(const dyn::InstancePtr& fighter,
                                     const std::vector<std::string>& names, bool dispose = false);
    static dyn::InstancePtr upgrade(const dyn::InstancePtr& card);
    // Whether the fighter template of that name has a super variant.
    static bool hassuper(const std::string& name);
    // Equipment names by one condition: none, "includespecial", "large" or "small".
    static std::vector<std::string>
    getequipmentlist(const std::vector<std::string>& conditions = {});

    // --- cards moving home, the bear and the dungeon build (GameBoard.cpp) ---
    static void animateequipmentintoplace(const dyn::InstancePtr& fighter);
    static void actualbeartransform(const dyn::InstancePtr& fighter);

    // --- the run's dungeon (GameDungeon.cpp) ---
    // Resets the dungeon, runs the episode's generator scripts in order and finishes it;
    // false when a generator is missing (reported as a data error).
    static bool createdungeon(const std::vector<std::string>& generators);
    static void genericdungeonfinalising();
    // The current floor's index plus 2, as scripts count floors.
    static double getcurrentfloor();
    // Every enemy node's fighter, a super one as "Super" + name.
    static std::vector<std::string> getenemylistindungeon();
    // The first enemy of the last floor, null without one or without floors.
    static dyn::Value checkfinalboss();
    // Clears the active node of the current floor, then fills it from the record if given.
    static void removeandclearfog(const dyn::InstancePtr& data = nullptr);
    // The node kinds the path search never crosses.
    static bool checkcollidable(elements::DungeonBlockType kind);
    static bool monsterisboss(const dyn::InstancePtr& fighter);
    static void changetodungeon();

    static void loserandomdice();
    static void resetplayerdiceposition();
    static void cleardicehistory();

    // Description lines with their <tags> filled in (GameDescriptions.cpp).
    static std::string equipmentstring(const std::shared_ptr<elements::Equipment>& card,
                                       const dyn::InstancePtr& fighter, const std::string& text);
    static std::string statusstring(const std::string& text, std::int32_t value);

    // --- fighters' cards, words and forms (fighterrules: GameUnusedEquipment.cpp,
    // GameWords.cpp, GameEquipment.cpp, GameBear.cpp) ---
    static void traceunusedequipment();
    // At most two enemy names of the dungeon that get to say last words this run.
    static std::vector<std::string> getlastwordsenemies();
    // The card where the player's character keeps it: the board, the deck or the backpack.
    static void smartgiveequipmenttoplayer(const dyn::InstancePtr& card, bool toboard = false);
    static void setleveluprewards(const dyn::InstancePtr& episode);
    static void changeplayertobear(const dyn::InstancePtr& fighter, bool applystats = true);
    static void changezizarava(const std::string& mood);
};
