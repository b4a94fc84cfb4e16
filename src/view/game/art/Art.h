#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/dungeon/FloorStyle.h"
#include "game/art/WidgetPool.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class AnimatedBackground;
class AnimatedShopBackground;
}
namespace elements {
class Fighter;
class FighterMotions;
}
namespace utils {
class SuperGlowFilter;
}

// The art manager: loads texture atlases from the install and mod folders and keeps the
// ones the screens share until clearatlases. A class of static members; all state lives
// in State. Callers borrow cached atlases and never dispose them.
class Art {
public:
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    using AnimatedPtr = std::shared_ptr<displayobjects::AnimatedBackground>;
    using Area = std::optional<elements::FloorStyle>;
    using GraphicPtr = std::shared_ptr<displayobjects::ISprite>;

    struct State {
        AtlasPtr episodeselectatlas, equipmentbackpackatlas, extracpuatlas, extradiceatlas,
            limitbreakatlas, sparklesatlas, enemiesoverworldatlas, statsiconsatlas, wincombatatlas,
            winepisodeatlas, curseanimationatlas, glitchanimationatlas, playeroverworldatlas;
        std::map<std::string, AtlasPtr> battlevfxatlases;
        std::string currentplayersprite;
        WidgetPool<displayobjects::Print> textfieldmap;
        WidgetPool<displayobjects::Button> buttonmap;
        WidgetPool<displayobjects::FillRect> fillrectmap;
        WidgetPool<displayobjects::DrawBox> drawboxmap;
        WidgetPool<displayobjects::DrawImage> drawimagemap;
        WidgetPool<displayobjects::BackingPlate> platemap;
        WidgetPool<displayobjects::GuiComponent> guimap;
        WidgetPool<displayobjects::Textbox> textboxmap;
        // Full-screen backgrounds, one of each kind, with the area each was made for.
        SpritePtr combatbackground, dungeonbackground, overworldbackground;
        Area currentcombatbackground, currentdungeonbackground, currentoverworldbackground;
        AnimatedPtr animatedcombatbackground, animateddungeonbackground,
            animatedoverworldbackground;
        Area currentanimatedcombatbackground, currentanimateddungeonbackground,
            currentanimatedoverworldbackground;
        std::shared_ptr<displayobjects::AnimatedShopBackground> animatedshopbackground;
        std::string shoptype;
        SpritePtr editorbackground, twoframebackground;
        SpritePtr playeroverworld;
        // The two fighters' combat graphics and their motions; fighters borrow them.
        GraphicPtr playercombat, monster;
        std::shared_ptr<elements::FighterMotions> playermotions, monstermotions;
        void reset();
    };
    static State& state();

    // A new atlas every call, never cached. A missing or unusable description is one log
    // line naming the file and gives null; so does a page path leaving the atlas folder.
    static AtlasPtr gettextureatlaspck(const std::string& path, const std::string& name = "");

    static AtlasPtr getepisodeselectatlas();
    static AtlasPtr getequipmentbackpackatlas();
    static AtlasPtr getextracpuatlas();
    static AtlasPtr getextradiceatlas();
    static AtlasPtr getlimitbreakatlas();
    static AtlasPtr getsparklesatlas();
    static AtlasPtr getspritesoverworldatlas();
    static AtlasPtr getstatsiconsatlas();
    static AtlasPtr getwincombatatlas();
    static AtlasPtr getwinepisodeatlas();
    static AtlasPtr getcurseanimationatlas();
    static AtlasPtr getglitchanimationatlas();
    static AtlasPtr getbattlevfxatlas(const std::string& pack);
    // A new red star of the party mode behind a fighter, set to play once: the extra-dice
    // intro without its die ("Layer 32"). Null when the animation is missing.
    static std::shared_ptr<displayobjects::AnimatedAESprite> makeredstarbacking();

    // Frees the cached atlases so that the getters load them again; the extra-dice and
    // extra-CPU atlases survive.
    static void clearatlases();

    // Static defaults: no battle-effect atlases.
    static void boot();
    // Start-up: the symbol tiles, the print cache, no fighter graphics or backgrounds, and
    // the atlases every fight and level-up needs preloaded.
    static void init();

    // The player's combat animation and map figure for the fighter's character; the
    // previous ones are freed.
    static void changeplayer(elements::Fighter& fighter);
    // The monster's graphic: its animation, or a still image a mod put in its folder.
    static void changemonster(elements::Fighter& fighter);
    // The finale party: a member on the monster's side, the member played on the map and
    // seen from behind in a fight. A name without a fighter template shows nothing.
    static void monstermode_changeplayermonster(elements::Fighter& fighter);
    static void monstermode_changeoverworldplayerto(const std::string& name);
    static void monstermode_changeplayerto(elements::Fighter& player, const std::string& name);
    // A new glow for a super fighter's sprite, owned by the caller.
    static std::shared_ptr<utils::SuperGlowFilter> getsuperfilter();

    // A character's map-sprite atlas, loaded again only for another character.
    static AtlasPtr getplayeroverworldatlas(const elements::Fighter& fighter);
    static AtlasPtr getplayeroverworldatlas_byname(const std::string& name);
    // The four-frame map figure of a character, made again only for another character.
    static SpritePtr getplayersprite(const std::string& name);
    // New sprites that play the curse or glitch animation once; the caller owns them.
    static SpritePtr getcursedanimation();
    static SpritePtr getglitchanimation();

    // The backgrounds of an area's combat screen, equipment screens and map. Art keeps one
    // of each and owns it: callers draw and remove it but never dispose it. A still
    // background is made again when the area changes, and its old picture unloaded.
    static SpritePtr getcombatbackground(elements::FloorStyle area);
    static SpritePtr getdungeonbackground(elements::FloorStyle area);
    static SpritePtr getoverworldbackground(elements::FloorStyle area);
    // The picture names; empty for a value that is no area.
    static std::string getcombatbackgroundfilename(elements::FloorStyle area);
    static std::string getdungeonbackgroundfilename(elements::FloorStyle area);
    static std::string getoverworldbackgroundfilename(elements::FloorStyle area);
    static AnimatedPtr getanimatedcombatbackground(elements::FloorStyle area);
    static AnimatedPtr getanimateddungeonbackground(elements::FloorStyle area);
    static AnimatedPtr getanimatedoverworldbackground(elements::FloorStyle area);
    static void loadanimatedbackgrounds(elements::FloorStyle area);
    static std::shared_ptr<displayobjects::AnimatedShopBackground>
    getanimatedshopbackground(const std::string& shop);
    // The placeholder of the editor-like screens, made once.
    static SpritePtr geteditorbackground();
    // A new sprite of the picture's two frames; the previous one leaves the screen.
    static SpritePtr gettwoframebackground(const std::string& picture);

    // Pooled widgets by id, or by call site when no id is given.
    using Where = kit::SourceLocation;
    static displayobjects::Print& gettextfield(const std::string& id = "",
                                               Where where = Where::current());
    static displayobjects::Button& getbutton(const std::string& id = "",
                                             Where where = Where::current());
    static displayobjects::FillRect& getfillrect(const std::string& id = "",
                                                 Where where = Where::current());
    static displayobjects::DrawBox& getdrawbox(const std::string& id = "",
                                               Where where = Where::current());
    static displayobjects::DrawImage& getdrawimage(const std::string& id = "",
                                                   Where where = Where::current());
    static displayobjects::BackingPlate& getplate(const std::string& id = "",
                                                  Where where = Where::current());
    static displayobjects::GuiComponent& getgui(const std::string& id = "",
                                                Where where = Where::current());
    static displayobjects::Textbox& gettextbox(const std::string& id = "",
                                               Where where = Where::current());
    // Dispose every pooled speech box and forget it.
    static void cleartextboxes();
    static void clearalltextboxes() { cleartextboxes(); }
    static void initdisplayobjects();
    // Frees every pooled widget and every live particle: nothing outlives its screen.
    static void clearupdisplayobjects();
    static void detachalldisplayobjects();

    static const std::string EXCLUDELIST;

    // "Art" by name (ArtReflection.cpp), with the atlas, glow and animation classes it
    // hands out.
    static const dyn::Class& reflection();
};
