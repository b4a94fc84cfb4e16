#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Value.h"
#include "standins/ModsStandin.h"
#include "standins/RulesWorldStandin.h"

namespace dyn {
class Class;
}

// Stand-ins for subsystems that do not exist yet, one line each with what replaces it.
//
// LocaleStandins     what a language change calls: Gui.setfont, states.Title.changelogo,
//                    Savedata.language and savelanguagesettings, Cutscene.loadintroductions;
//                    and the text field's composition for Symbol.bounds (UI layer, front-end
//                    screens, saves, cutscenes, UI widgets).
// FloorStandin       the floor and map nodes the map connectors read, a node's kind, enemy
//                    and item (dungeon map: elements.Floor, elements.GraphNode).
// ModsStandin        alert: window alerts logged and kept (mod start-up: Mods.alert).
// RulesWorldStandin  what the run rules do to the dungeon, cards, shops and rewards (dungeon
//                    map, shops and rewards, fighters, equipment, run set-up screens).
// TinyDiceGraphicStandin  the dice toggle's small die: the die face image at half size; a
//                    spell row's little die by frame (combat display:
//                    displayobjects.TinyDiceGraphic).
// GlowStandin        LumenkitSprite.set_glowfilter keeps the flag without a filter, and
//                    scale9grid does nothing (UI widgets: the sprite's glow from
//                    Art.getsuperfilter; the kit's nine-slice grids).
// SuperGlowFilterStandin  the glow filter keeps its settings and draws nothing (animation
//                    player: utils.SuperGlowFilter).
// DungeonSpriteStandin  the floor screen's player figure, sprite mode and the finale member's
//                    map animation that Art sets (dungeon screens: states.Dungeon).
// AnimatedAESpriteStandin  a vector animation keeps its document's size, frames and layer
//                    bones, shows its image layers still and plays nothing (animated
//                    display: displayobjects.AnimatedAESprite).
// AnimatedBackgroundStandin  the animated area and shop backgrounds Art hands out keep what
//                    they were asked to load (animated display: displayobjects.AnimatedBackground,
//                    AnimatedShopBackground).
// EquipmentStandin   what cards, dice and skills call elsewhere, recorded in order: the
//                    fight screen's repeats and countdown records (combat screens), the
//                    tutorial event (cutscenes), progress checks (saves), the jester's pile
//                    and the witch's spellbook (character mechanics), particles and panels
//                    (combat display), the party's switches left (finale party mode); and the
//                    animation speed (options overlay).
// EquipmentPanelStandin  a card's panel faces and overlays as flat boxes, its description
//                    printers kept; a backup or party card's title and skill, the robot's
//                    jackpot buttons; the spellbook's panel and title in the viewers
//                    (combat display: displayobjects.EquipmentPanel, BackupCard,
//                    RobotCalculatePanel, WitchSpellbookPanel.inventorydraw).
// TinyDiceStandin    the small uses-left die of a card (combat display:
//                    displayobjects.TinyDiceGraphic).
// DieFaceDrawing     dice faces as squares with pips (combat display: DiceGraphic).
// DiceGraphicStandin a die's status overlay with its kind's frame count, and its
//                    burning-cost label (combat display: displayobjects.DiceGraphic).
// MonstermodeStandin the finale party's size, switches and current member, a party member's
//                    card template and the switch card's face (finale party mode:
//                    Monstermode.cardlist, createmonstercard, drawskillcard).
// CombatStandin      the fight screen's queue runner, death check, card use and turn and
//                    flee bookkeeping; fades end at once in its scene (combat screens:
//                    states.Combat, UI layer: FadeControl).
// CombatController   the player's choices while placing dice (combat screens: the fight
//                    screen's input; tests script it).
// ScriptStandins     what game scripts call in the finale, the final boss, the character
//                    mechanics and the remix screens, and JinxApply by name (special
//                    enemies, character mechanics, run set-up screens, jinxes).
// LevelUpStandin     the level-up screen's choice lists (combat screens:
//                    states.LevelUpScreen; rewards: elements.LevelUpReward).
// JesterEnemyStandin the jester enemy's card changes at its turn end and the fight's end,
//                    kept and not done (special enemies: elements.JesterEnemy).
// HealthbarStandin   a fighter's hit-point bar as two flat bars and its numbers (combat
//                    display: displayobjects.Healthbar).
// BattleVFXStandin   a fighter's battle effects known by name and timed, not drawn (combat
//                    display: elements.BattleVFX).
// FinaleStandin      the final boss's state, lines and moods and the finale party's first
//                    words and members (special enemies: ZizaRavaEnemy, Monstermode,
//                    Game.changezizarava).
// HudStandin         the experience figures, low-health warning and level-info switch the
//                    HUD reads (combat screens: LevelUpScreen, Combat; cutscenes: Tutorial).
// JinxPanelStandin   the card of a jinx on show: what was made and drawn where (combat
//                    display: displayobjects.JinxPanel).
// DeckStandin        the jester's deck piles, hand and skill card (character mechanics:
//                    elements.Deck).
// SpellbookStandin   the witch's spell slots (real spells) and the equipment slots they
//                    summon into (character mechanics: elements.Spellbook, SpellbookPublic).
// ItemContainerStandin, CollectibleStandin  the backpack's grids and their items (rewards and
//                    the backpack: elements.ItemContainer, elements.Collectible).
// DungeonStandin     the dungeon's floor list, style list and standard enemy lists, and node
//                    content records; the last floor's first required enemy stands for the
//                    final boss (dungeon screens: states.Dungeon; dungeon map:
//                    elements.GraphNodeData and the floor generation).
// DungeonFloorStandin  a floor keeps what a generator script gives it and the template name,
//                    and holds map nodes filled from content records, cleared when used
//                    (dungeon map: elements.Floor, updatenodedata, clearnode).
// MechanicsStandin   calls of the script vocabulary recorded in order: the robot's counter
//                    cards and result check, the bear's new form (game core), the jester's
//                    deck (character mechanics), the fight's repeat of the last action
//                    (combat screens); and the error screen's report (front-end screens:
//                    states.Errorstate); and the final boss's background layers (animated
//                    display: AnimatedBackground.hidelayer, showlayer).
// RobotRequestPanelStandin  the robot request card's value buttons, request history and
//                    request roll (combat display: displayobjects.RobotRequestPanel).
// TitleStandin       the title screen's entry after loading, where a developer build writes
//                    the translation coverage report (front-end screens: states.Title.init).

// Every call the start-up chain and the game state make into a subsystem that is not built
// yet, each one small function doing the least its caller needs. The comment on each names
// the subsystem whose own code replaces it; a replaced stand-in is deleted from this list.
// Stand-ins of the sound layer live beside it: audio::LoadStuffSoundsStandin (front-end screens:
// states.LoadStuff's sound folder), audio::SettingsStandin (options overlay:
// Settings.fullaudiohistory),
// audio::SoundTweens (tween kit: tweens of sound properties) and lumenkit::Sound's gameupdate
// hook (UI layer: the logical screen's call of audio.AudioControl.update).
class Standins {
public:
    // What the stand-ins answer, and what they were asked to play; tests set and read it.
    struct State {
        bool use4kassets = false;
        std::string combatturn;
        bool combatmode = false;
        bool monstermode = false;
        bool monsterisboss = false;
        bool displaybackgrounds = true;
        // Sound events played, each as event and size word.
        std::vector<std::pair<std::string, std::string>> played;
        // Data loaders called, in order.
        std::vector<std::string> loaded;
        // Game operations still to come that were called, each told once.
        std::set<std::string> pendingcalled;
        // Progress unlocks that are open.
        std::set<std::string> unlocks;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- Bootstrap ---
    static void modsinit(const std::vector<std::string>& args); // mod loader: Mods.init
    static void cleartextfieldcache(); // UI widgets: LumenkitTextField.clearcache

    // --- Main.init ---
    static void symbolinit();                      // localisation: Symbol.init (and the loading
                                                   // screen's images of its symbols)
    static void localeinit(const std::string& id); // localisation: MyLocale.init
    static void cloudsync();                       // saves: Savedata.cloudsync
    static void clearpendingsaves();               // saves: the two requestsave flags
    static void loadsettings();                    // saves: Savedata.loadsettings
    static void loadlanguagesettings();            // saves: Savedata.loadlanguagesettings
    static void applyloadedsettings();             // saves: Savedata.applyloadedsettings
    static void screeninit();                      // UI layer: Screen.init
    static void guiinit();                         // UI layer: ExtendedGui.init
    static void particlesenable();                 // art and particles: Particles.enable
    static void jesterinit();                      // special enemies: JesterEnemy.init
    static void zizaravainit();                    // special enemies: ZizaRavaEnemy.init
    static void cutsceneinit();                    // cutscenes: Cutscene.init
    static void tutorialinit();                    // cutscenes: Tutorial.init
    static void fadeinit();                        // UI layer: FadeControl.init
    static void cuttoblack();                      // UI layer: FadeControl.cuttoblack
    static void fadein();                          // UI layer: FadeControl.fadein
    static void combatassetsunloaded();            // combat screens: Combat.assetspreloaded
    static void gamefontchange();                  // localisation: LocaleFont.change
    static const dyn::Class& loadingscreen();      // front-end screens: states.LoadStuff

    // --- Game ---
    // Plays through audio.AudioControl.play and keeps what was asked, until the game
    // state's tests read sounds from the audio front end itself.
    static void playsound(const std::string& event, const std::string& size);
    static std::string translate(const std::string& text); // localisation: MyLocale.translate
    static std::string currentlanguage();                  // localisation: currentlanguage
    static bool use4kassets();                             // UI layer: Screen.use4kassets
    static std::string combatturn();                       // combat screens: Combat.turn
    static bool combatmode();                              // combat screens: Combat.combatmode
    static bool monstermode();                             // game data tables: Rules.monstermode
    static bool monsterisboss();                           // dungeon: Game.monsterisboss
    static bool isunlocked(const std::string& unlock);     // saves: ProgressTracking.isunlocked
    static void pancombatbackground(double x);     // animated display: AnimatedBackground.pan
    static void rebuilddungeonscreen();            // dungeon screens: grid, decompose, screeninit
    static void rebuildcombatscreen();             // combat screens: grid, decompose, screeninit
    static void enabledisplaybackgrounds(bool on); // UI layer: Screen.enabledisplay_backgrounds
    // saves: utils.ContinueSave.load; found false means there is no save file.
    static dyn::InstancePtr loadcontinuesave(bool& found, std::string& error);

    // --- Game.loadgamedata ---
    static void loaddatatable(const std::string& loader); // game data tables: Gamedata.load*
    static void loadenemylastwordsprogress();  // saves: Savedata.loadenemylastwordsprogress
    static void loadprogress();                // saves: Savedata.loadprogress
    static dyn::InstancePtr newachievements(); // saves: new Achievements, loadAchievements
    static void safetychecks();                // game core data checks: Game.safetychecks

    // Game's operations whose behaviour comes with later work (tables, fighters, equipment,
    // UI, dungeon): reachable by name now, they log once and give null. GameReflection.cpp
    // marks each such name with pending().
    static dyn::Value gameoperation(const std::string& name);
};
