/*
 * Chooses the background picture for an area and a place, and keeps one still and one animated
 * background per kind of screen. The names come from picture, and fourkvariant swaps in a 4K twin
 * where one exists. The still getters go through still, which replaces the sprite when the area
 * changes, and the animated ones through animated, which loads the new area into the object it
 * already has. The sprite and the area it was made for are stored in Art's State and must change
 * together, since the remembered area decides whether the sprite is reused.
 */
#include <array>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "game/art/Art.h"
#include "game/ui/Screen.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Gfx.h"
#include "game/state/StageSize.h"

using elements::DungeonPlace;
using elements::FloorStyle;

namespace {

// The seven areas with pictures of their own, in area order.
const std::array<const char*, 7> kOwnAreas = {"dungeon", "castle",   "darkforest", "grotto",
                                              "jungle",  "mountain", "library"};

// Read anew at each use, so a changed setting affects the next picture made, not a sprite that is
// already kept.
bool use4k() { return Screen::state().use4kassets; }

// The game-show or boss picture of a place, 4K or not.
std::string sharedpicture(const std::string& pair, DungeonPlace place) {
    // By place, in the place vocabulary's order.
    static const std::array<const char*, 4> folders = {"overworld", "combat", "equipment", "other"};
    // The equipment file is called equipmentbg inside the folder equipment; the other stems equal
    // their folders. The boss equipment picture in 4K is
    // "backgrounds/equipment/boss/equipmentbg_4k".
    static const std::array<const char*, 4> stems = {"overworld", "combat", "equipmentbg", "other"};
    // The place is used directly as an index, so its enum values must stay 0 to 3 in the order of
    // both arrays.
    const auto p = static_cast<std::size_t>(place);
    return std::string("backgrounds/") + folders[p] + "/" + pair + "/" + stems[p] +
           (use4k() ? "_4k" : "_1080");
}

// Gives the name without a size suffix, which fourkvariant may add later. Two names break the
// pattern: darkforest uses "forest" on the equipment screens, and the mountain map ends in _02
// instead of _01.
std::string ownpicture(const std::string& area, DungeonPlace place) {
    switch (place) {
    case DungeonPlace::COMBAT: return "backgrounds/combat/" + area;
    case DungeonPlace::EQUIPMENT:
        return "backgrounds/equipment/equipmentbg_" + (area == "darkforest" ? "forest" : area);
    case DungeonPlace::OVERWORLD:
        return "backgrounds/overworld/" + area + (area == "mountain" ? "_02" : "_01");
    case DungeonPlace::OTHER: return "backgrounds/other/" + area;
    }
    // Reached only by a value outside the enum's four places.
    return "";
}

std::string picture(FloorStyle area, DungeonPlace place) {
    // The first seven enum values index kOwnAreas, so the two orders must agree: index 5 with
    // COMBAT gives "backgrounds/combat/mountain". The cases below therefore matter only for values
    // from 7 up.
    const int index = static_cast<int>(area);
    if (index >= 0 && index < static_cast<int>(kOwnAreas.size()))
        return ownpicture(kOwnAreas[static_cast<std::size_t>(index)], place);
    switch (area) {
    case FloorStyle::FINALE:
        // The finale has its own picture for combat only; its other places share the game-show
        // pictures.
        if (place == DungeonPlace::COMBAT) return "backgrounds/combat/finale/zizarava_finale";
        return sharedpicture("gameshow", place);
    case FloorStyle::BOSS: return sharedpicture("boss", place);
    case FloorStyle::ICE: return ownpicture("ice", place);
    case FloorStyle::VOLCANO: return ownpicture("volcano", place);
    case FloorStyle::GAMESHOW:
    case FloorStyle::EMPTY: return sharedpicture("gameshow", place);
    default: return "";
    }
}

// With 4K art, an area's own picture shows its 4K twin where the install has one; a picture
// of the 1080 size keeps the art scale 2.0 so it still fills the screen.
std::string fourkvariant(const std::string& image) {
    // The shared pictures already carry their size, so a name ending in _4k must not get a second
    // suffix.
    if (!use4k() || image.ends_with("_4k")) return image;
    // For "backgrounds/combat/castle" the file looked for is
    // data/graphics/backgrounds/combat/castle_4k.png; without it the plain name is kept.
    const std::string twin = image + "_4k";
    return lumenkit::Assets::exists("data/graphics/" + twin + ".png") ? twin : image;
}

// Takes the sprite off the display before disposing it, then empties the State field passed in. An
// empty field is left alone.
void release(Art::SpritePtr& sprite) {
    if (!sprite) return;
    sprite->remove();
    sprite->dispose();
    sprite.reset();
}

// A full-screen sprite at the top-left corner of the logical screen.
Art::SpritePtr fullscreen(const std::string& image) {
    return std::make_shared<displayobjects::LumenkitSprite>(
        0.5, 0.5, image, -StageSize::current().widthmid, -StageSize::current().heightmid);
}

// A sprite left over after clearatlases forgot its area is released too, so the
// getter always hands out the area asked for.
Art::SpritePtr still(Art::SpritePtr& sprite, Art::Area& current, FloorStyle area,
                     DungeonPlace place) {
    // An empty area compares unequal to any area, which is how a sprite whose area was forgotten
    // gets released here.
    if (sprite && current != area) release(sprite);
    // The old picture is unloaded only after the sprite showing it is gone. Going from castle to
    // jungle unloads the castle picture; with no remembered area there is no name to unload.
    if (current && *current != area) {
        lumenkit::Gfx::unloadimage(fourkvariant(picture(*current, place)));
        current.reset();
    }
    if (!sprite) {
        const std::string shown = fourkvariant(picture(area, place));
        sprite = fullscreen(shown);
        // A picture 1920 wide at scale 2.0 covers the same 3840 as its 4K twin at 1.0. The test is
        // on the chosen name, not the setting, because a twin may be absent.
        sprite->set_scale(shown.ends_with("_4k") ? 1.0 : 2.0);
        current = area;
    }
    return sprite;
}

Art::AnimatedPtr animated(Art::AnimatedPtr& background, Art::Area& current, FloorStyle area,
                          DungeonPlace place) {
    // Both tests are needed: the object must exist and hold the requested area, otherwise load
    // runs.
    if (background && current == area) return background;
    // The object is reused across areas, so a pointer taken earlier shows the new area after the
    // next load. This differs from still, which makes a new sprite.
    if (!background) background = std::make_shared<displayobjects::AnimatedBackground>();
    current = area;
    background->load(area, place);
    return background;
}

} // namespace

// The three name functions leave out the 4K twin: castle gives "backgrounds/combat/castle" even
// when castle_4k is drawn. Shared pictures do include their size.
std::string Art::getcombatbackgroundfilename(FloorStyle area) {
    return picture(area, DungeonPlace::COMBAT);
}
std::string Art::getdungeonbackgroundfilename(FloorStyle area) {
    return picture(area, DungeonPlace::EQUIPMENT);
}
std::string Art::getoverworldbackgroundfilename(FloorStyle area) {
    return picture(area, DungeonPlace::OVERWORLD);
}

Art::SpritePtr Art::getcombatbackground(FloorStyle area) {
    State& s = state();
    return still(s.combatbackground, s.currentcombatbackground, area, DungeonPlace::COMBAT);
}
// The dungeon background is the picture behind the equipment screens, hence the place EQUIPMENT.
Art::SpritePtr Art::getdungeonbackground(FloorStyle area) {
    State& s = state();
    return still(s.dungeonbackground, s.currentdungeonbackground, area, DungeonPlace::EQUIPMENT);
}
Art::SpritePtr Art::getoverworldbackground(FloorStyle area) {
    State& s = state();
    return still(s.overworldbackground, s.currentoverworldbackground, area,
                 DungeonPlace::OVERWORLD);
}

// The animated backgrounds remember their areas apart from the still ones, so the two kinds can
// hold different areas at once.
Art::AnimatedPtr Art::getanimatedcombatbackground(FloorStyle area) {
    State& s = state();
    return animated(s.animatedcombatbackground, s.currentanimatedcombatbackground, area,
                    DungeonPlace::COMBAT);
}
Art::AnimatedPtr Art::getanimateddungeonbackground(FloorStyle area) {
    State& s = state();
    return animated(s.animateddungeonbackground, s.currentanimateddungeonbackground, area,
                    DungeonPlace::EQUIPMENT);
}
Art::AnimatedPtr Art::getanimatedoverworldbackground(FloorStyle area) {
    State& s = state();
    return animated(s.animatedoverworldbackground, s.currentanimatedoverworldbackground, area,
                    DungeonPlace::OVERWORLD);
}

// Loads ahead of use; the returned pointers can be dropped because State keeps the objects. An
// area that is already loaded costs nothing.
void Art::loadanimatedbackgrounds(FloorStyle area) {
    getanimatedcombatbackground(area);
    getanimateddungeonbackground(area);
    getanimatedoverworldbackground(area);
}

std::shared_ptr<displayobjects::AnimatedShopBackground>
Art::getanimatedshopbackground(const std::string& shop) {
    State& s = state();
    // Works as animated does, with the shop name as the key: the same name returns at once,
    // another one loads into the same object.
    if (s.animatedshopbackground && s.shoptype == shop) return s.animatedshopbackground;
    if (!s.animatedshopbackground)
        s.animatedshopbackground = std::make_shared<displayobjects::AnimatedShopBackground>();
    s.shoptype = shop;
    s.animatedshopbackground->load(shop);
    return s.animatedshopbackground;
}

std::shared_ptr<displayobjects::AnimatedAESprite> Art::makeredstarbacking() {
    // Each call builds a new star on the shared extra-dice atlas. clearatlases leaves that atlas
    // alone, so a star still on screen keeps its pictures.
    auto star = displayobjects::AnimatedAESprite::loadFromJSON(
        std::string("data/graphics/ui/extra_dice/intro") + ".json", getextradiceatlas());
    if (!star) return nullptr;
    star->forcelayerhide("Layer 32");
    star->paused = false;
    star->set_loop(false);
    return star;
}

Art::SpritePtr Art::geteditorbackground() {
    State& s = state();
    if (s.editorbackground) return s.editorbackground;
    const std::string image = "backgrounds/cutscenes/placeholder_bg";
    s.editorbackground = std::make_shared<displayobjects::LumenkitSprite>(0.5, 0.5, image);
    // The shift is the picture's full size before scaling: one of 960 by 540 moves 960 left and
    // 540 up.
    s.editorbackground->x -= lumenkit::Gfx::imagewidth(image);
    s.editorbackground->y -= lumenkit::Gfx::imageheight(image);
    s.editorbackground->set_scale(Screen::state().assetscale);
    return s.editorbackground;
}

Art::SpritePtr Art::gettwoframebackground(const std::string& picture) {
    State& s = state();
    // Only taken off the display, not disposed, so a caller still holding the previous sprite
    // keeps a usable one.
    if (s.twoframebackground) s.twoframebackground->remove();
    // The frame number comes before the size: picture "intro" without 4K uses
    // "backgrounds/cutscenes/intro/intro_1_1080" and then "intro_2_1080".
    const std::string stem = "backgrounds/cutscenes/" + picture + "/" + picture;
    const std::string size = use4k() ? "_4k" : "_1080";
    s.twoframebackground = fullscreen(stem + "_1" + size);
    s.twoframebackground->addimageframe(stem + "_2" + size);
    if (!use4k()) s.twoframebackground->set_scale(Screen::state().assetscale);
    return s.twoframebackground;
}
