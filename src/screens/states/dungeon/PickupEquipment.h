#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/dungeon/NodeScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class LumenkitSprite;
} // namespace displayobjects
namespace elements {
class Collectible;
class Equipment;
class ExtendedTextureAtlas;
class Spell;
} // namespace elements

namespace states {

class RewardChest;

// The screen of a find: items rising out of their chests, a booster pack's cards, or a
// spell the witch writes over one of hers; taken or left, then back where it came from.
class PickupEquipment : public NodeScreen<PickupEquipment> {
public:
    using EquipmentPtr = std::shared_ptr<elements::Equipment>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;

    static constexpr double ITEMSPACING = 1332, CARDSPACING = 924;
    static constexpr double RISESECONDS = 0.4;

    struct Chest {
        SpritePtr front, back;
    };
    struct State {
        // One name, or several joined by ",".
        std::string itemname;
        // "dungeon", "shop", "levelup" or "editor".
        std::string returnscene;
        bool boosterpackmode = false, witchmode = false;
        std::shared_ptr<elements::Spell> spell;
        SpritePtr spellbacking;
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::vector<EquipmentPtr> foundcards, founditems;
        std::vector<std::shared_ptr<elements::Collectible>> collectibleitems;
        std::vector<Chest> treasures;
        std::shared_ptr<elements::ExtendedTextureAtlas> treasureatlas;
        // One flag for every item: the first to top its rise brings all in front.
        bool drawequipmentbehindchest = false;
        bool spaceinequipment = false;
        // Several items, or a deck's cards: they stand 120 higher.
        bool compact = false;
        // Set by changescene: the rest of the frame is skipped.
        bool forcescenechange = false;
        SpritePtr robotbackingimage;
        // The plate a level-up's reward stands on with its header, "Take" and its note.
        SpritePtr rewardplate;
        std::shared_ptr<RewardChest> rewardchest;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.PickupEquipment".
    static const dyn::Class& reflection();

    // The entries: each prepares the find; the caller changes scene (the editor's switches).
    static void open(const std::string& item);
    static void openboosterpack(const std::string& pack);
    static void openmultiple(const std::vector<std::string>& items);
    static void openfromshop(const std::string& item);
    static void openfromlevelup(const std::string& item);
    static void openfromeditor(const std::string& item);

    // The buttons' actions, each run once the screen has faded to black.
    static void collect();
    static void ignore();
    static void learn(const std::shared_ptr<elements::Spell>& newspell,
                      const std::shared_ptr<elements::Spell>& replaced);
    static void witchignore();
    static void returntolastscene();

    // The take button's label, and whether an ignore button stands beside it.
    static std::string takelabel();
    static bool twobuttons();
    // Where item i's left edge and top start; the chest follows the item.
    static double itemx(std::size_t i);
    static double basey(const elements::Equipment& item);
    // Where the item's top comes to rest: a plain one falls back there onto its chest.
    static double restingy(const elements::Equipment& item);
    static bool special(const elements::Equipment& item);
    // A level-up's reward placed here was handed over, not found: it comes out of no chest.
    static bool reward() { return state().returnscene == "levelup"; }

    // Entering first lays the grids out from the player's cards; the reset builds the screen.
    static void init();
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);

private:
    static void openitems(const std::string& item, const std::string& returnscene, bool upgrade);
    static void prepare(const std::string& returnscene, const std::string& itemname, bool pack);
    static void buildpack();
    static void builditems();
    static void placeitem(std::size_t i);
    static void buttons();
    static void witchbuttons();
    static void draw();
    static void drawheader();
    // A level-up's one reward, shown on its plate.
    static bool onplate();
    // The top of the take button's row: on the plate under the reward and what it says, where
    // it stood at the screen's foot with an empty third of the plate above it.
    static double takerowy();
    static void drawplate();
    static void drawitem(std::size_t i);
    static void drawinfobox(const EquipmentPtr& item);
};

} // namespace states
