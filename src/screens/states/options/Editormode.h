#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "game/locale/LineFit.h"
#include "states/frontend/GameScreen.h"
#include "dyn/Value.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class Button;
class DrawImage;
class LumenkitSprite;
class Print;
class TitledPanel;
} // namespace displayobjects
namespace elements {
class Equipment;
class Fighter;
class Spell;
enum class ItemCategory;
} // namespace elements

namespace states {

// The test-fight sandbox: a player and an enemy set up by hand, then one fight started at
// once. Its state stays between visits; while the title's testing mode is on, the screens
// it opens come back here.
class Editormode : public GameScreen<Editormode> {
public:
    struct Overworld {
        displayobjects::DrawImage* button = nullptr;
        displayobjects::DrawImage* image = nullptr;
        // Atlas regions of the map animation; empty: none.
        std::vector<std::string> frames;
    };
    struct State {
        // Whether a control switched page or screen this frame: the rest of the frame is
        // skipped.
        bool leftframe = false;
        // The help lines' fits by their text fields' id: wrapped again only when a text,
        // width or face changes.
        std::map<std::string, LineFit> helpfits;
        std::string currentscreen;
        std::string currentscreenmode;
        bool accepteditorwarning = false;
        int enemylevel = 0;
        bool supermode = false;
        std::vector<std::vector<std::string>> levelenemies;
        std::vector<std::string> playeroptions;
        std::vector<std::string> intromessage;
        std::map<std::string, Overworld> animated_overworld;
        std::vector<std::shared_ptr<displayobjects::Button>> button;
        std::vector<std::shared_ptr<displayobjects::Print>> textfield;
        std::shared_ptr<displayobjects::LumenkitSprite> background;
        std::shared_ptr<displayobjects::LumenkitSprite> spellbacking;
        // The board the welcome page stands on.
        std::shared_ptr<displayobjects::TitledPanel> welcome;
        // The set-up page's boards behind the player and the enemy.
        std::shared_ptr<displayobjects::TitledPanel> playerboard, enemyboard;
        // The item and spell pages: the category shown ("All", "Weapons", "Shields",
        // "Magic", "Items", "Spells" or none), each category's catalogue once made, the first
        // row shown, and the chosen entry with its card (and, the build switch on, its three
        // variants) and spell.
        std::string equipmentselectionstate;
        std::optional<std::vector<std::string>> equip_all, equip_weapons, equip_shields,
            equip_magic, equip_items, equip_spells1;
        double equipmentlistscrollbar = 0;
        std::string selectedequipment;
        bool selectedupgraded = false;
        std::shared_ptr<elements::Equipment> selectedequip, selectedequip_upgraded,
            selectedequip_weakened, selectedequip_upgradedandweakened;
        std::shared_ptr<elements::Spell> selectedspell;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Editormode".
    static const dyn::Class& reflection();

    static void init();
    static void reset() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    static void changecurrentscene(const std::string& page);
    static void clearalltempdisplayobjects();
    static bool backbutton(const std::string& page);
    static bool getanimatedoverworld(double x, double y, const std::string& name, int n,
                                     bool asbutton = false);
    // A labelled "-" / value / "+" control of a numeric field of target; a bound of -1 is
    // none. Text that is no whole number is not written.
    static void nudgebutton(double x, double y, const std::string& label, const std::string& field,
                            const dyn::Value& target, int step, int minimum, int maximum,
                            kit::SourceLocation where = kit::SourceLocation::current());
    // The field's next value after typed text, or none when the text is no whole number or
    // no bound is given.
    static std::optional<int> nudgetyped(const std::string& text, int minimum, int maximum);

    // The player from scratch as that character's first episode has it; false, logged,
    // when the data has no such character or episode.
    static bool choosecharacter(const std::string& name);
    // A random enemy of the game's list; false when the list is empty.
    static bool randomenemy();
    // The enemy page's pick: super only where the enemy has a super version.
    static void chooseenemy(const std::string& name);

    // --- the item and spell pages (EditormodeCatalogue.cpp) ---
    // No entry chosen, no card shown, the list at its top.
    static void clearselection();
    // The entry becomes the chosen one, its card made and placed (with its spell when asked)
    // unless it already shows.
    static void chooseentry(const std::string& name, bool withspell);

private:
    static void introscreen();
    static void combatscreen();
    static void playerside();
    static void enemyside();
    static void startfight();
    static void enemyselectscreen();
    static void playerselectscreen();
    static void giveitemscreen();
    static void learnspellscreen();
    static void cataloguelist(const std::vector<std::string>& list, bool withspell);
    static void arrowkeys(const std::vector<std::string>& list);
    static void remakeentry(bool withspell);
    // --- the player page's read-outs and actions (EditormodePlayer.cpp) ---
    static void playerdetails(const elements::Fighter& p);
    // True when an action moved to another page.
    static bool playeractions(const elements::Fighter& p);
    static bool giveentrybutton(const std::string& label, const std::string& id);
    static void levelupbutton();
    static void backtotitle();
};

} // namespace states
