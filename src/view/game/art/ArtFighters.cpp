/*
 * Sets up the graphics of the two fighters, the player's map figure and its atlas, and the short
 * effects played over a fighter. changeplayer and changemonster each release the previous graphic,
 * load the new one into Art's State and give it to the fighter through ArtGraphics. Map sprites
 * are kept for one character at a time, under the key in currentplayersprite. init must come
 * before these are used, since it empties the fields and preloads the common atlases.
 */
#include <cmath>
#include <cstdio>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/display/FighterMotions.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/art/ArtGraphics.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "utils/Point.h"
#include "utils/animation/SuperGlowFilter.h"

namespace {

// Frames prefix_0000 to prefix_00NN of a cached atlas, played once over the given seconds.
Art::SpritePtr onceanimation(const Art::AtlasPtr& atlas, const std::string& prefix, int frames,
                             double seconds) {
    auto sprite = std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0);
    sprite->loop = false;
    sprite->animated = true;
    sprite->uses4kasset = Screen::state().use4kassets;
    // The time per frame: the 18 glitch frames over 0.4 seconds take about 0.022 seconds each at
    // speed 1, and half that at speed 2.
    sprite->framedelay = seconds / BuildConfig::state().speed / frames;
    // Without an atlas the caller still gets a sprite, only one with no frames, so it needs no
    // null check.
    if (atlas) {
        std::vector<std::string> names;
        char name[32];
        for (int i = 0; i < frames; ++i) {
            // The number is padded to four digits and starts at 0, so 14 curse frames run from
            // curse_0000 to curse_0013. The buffer holds 31 characters, and a longer name would be
            // cut.
            std::snprintf(name, sizeof name, "%s_%04d", prefix.c_str(), i);
            names.emplace_back(name);
        }
        sprite->addanimationfromatlas(*atlas, names);
    }
    sprite->set_scale(1.0);
    return sprite;
}

} // namespace

void Art::boot() { state().battlevfxatlases.clear(); }

void Art::init() {
    lumenkit::Gfx::loadtiles("ui/symbols", 90, 90);
    displayobjects::LumenkitTextField::init();
    State& s = state();
    // These resets only drop Art's own pointers; the sprites are not removed or disposed here.
    for (SpritePtr* sprite :
         {&s.combatbackground, &s.dungeonbackground, &s.overworldbackground, &s.playeroverworld})
        sprite->reset();
    s.playercombat.reset();
    s.monster.reset();
    s.playermotions.reset();
    s.monstermotions.reset();
    // The areas go with their sprites: a remembered area without a sprite would make the next
    // still request unload a picture for it.
    for (Area* area : {&s.currentcombatbackground, &s.currentdungeonbackground,
                       &s.currentoverworldbackground, &s.currentanimatedcombatbackground,
                       &s.currentanimateddungeonbackground, &s.currentanimatedoverworldbackground})
        area->reset();
    for (AnimatedPtr* a : {&s.animatedcombatbackground, &s.animateddungeonbackground,
                           &s.animatedoverworldbackground})
        a->reset();
    s.animatedshopbackground.reset();
    s.shoptype.clear();
    // With no key, the next request for a map sprite or its atlas counts as a new character.
    s.currentplayersprite.clear();
    // Called for the effect of filling the cache, so the results are ignored. An atlas that is
    // already cached is not loaded twice.
    getwinepisodeatlas();
    getwincombatatlas();
    getlimitbreakatlas();
    getequipmentbackpackatlas();
    getbattlevfxatlas("pack1");
    getbattlevfxatlas("pack2");
    getsparklesatlas();
}

namespace {

// The map-sprite atlas kept for key, loaded from file when the key changes.
Art::AtlasPtr playeratlas(const std::string& key, const std::string& file,
                          const std::string& name) {
    Art::State& s = Art::state();
    // The atlas is tested as well as the key, because clearatlases empties the atlas and leaves
    // the key.
    if (s.playeroverworldatlas && s.currentplayersprite == key) return s.playeroverworldatlas;
    auto atlas = Art::gettextureatlaspck(file, name);
    // The old atlas is disposed even when the new one failed to load. The field then holds null,
    // and the next call tries again despite the matching key.
    if (s.playeroverworldatlas) s.playeroverworldatlas->dispose();
    s.playeroverworldatlas = atlas;
    s.currentplayersprite = key;
    return s.playeroverworldatlas;
}

// A player fighter's character template, looked up by name when nobody set it.
std::shared_ptr<elements::templates::CharacterTemplate>
characterof(const elements::Fighter& fighter) {
    // The fighter's own template wins; the lookup by name is only the fallback, and its result may
    // be empty, which getplayeroverworldatlas checks.
    if (fighter.charactertemplate) return fighter.charactertemplate;
    return Gamedata::getchar(fighter.name);
}

} // namespace

Art::AtlasPtr Art::getplayeroverworldatlas(const elements::Fighter& fighter) {
    const auto character = characterof(fighter);
    if (!character) {
        lumenkit::Debug::log("Error: no character template for " + fighter.name +
                             ", so no map sprite");
        return nullptr;
    }
    // A reference into the template, valid because character keeps the template alive until the
    // function returns.
    const std::string& sprite = character->overworldsprite;
    // The key is the fighter's name in lower case, but the file comes from the template, so the
    // two need not match.
    return playeratlas(Cells::lower(fighter.name), "data/graphics/overworld/" + sprite + ".pck",
                       sprite);
}

// The name is used as given for both key and file: "bear" loads
// data/graphics/overworld/overworld_bear.pck, while "Bear" would be another key and another path.
Art::AtlasPtr Art::getplayeroverworldatlas_byname(const std::string& name) {
    return playeratlas(name, "data/graphics/overworld/overworld_" + name + ".pck", name);
}

void Art::changeplayer(elements::Fighter& fighter) {
    State& s = state();
    // The old graphic and motions are let go before the fields are filled again.
    ArtGraphics::release(s.playercombat, s.playermotions);
    // A fighter called "Warrior" reads data/graphics/characters/warrior/data.json.
    const std::string body =
        "data/graphics/characters/" + Cells::lower(fighter.name) + "/data.json";
    s.playercombat = ArtGraphics::animation(body);
    ArtGraphics::givebody(fighter, s.playercombat, body, s.playermotions);
    fighter.graphicanimated = true;
    ArtGraphics::setplayersprite(getplayeroverworldatlas(fighter), "bear");
}

void Art::changemonster(elements::Fighter& fighter) {
    State& s = state();
    ArtGraphics::release(s.monster, s.monstermotions);
    std::string body;
    // Zeroed first so that no size from an earlier graphic stays on the paths that skip
    // measurebody.
    fighter.drawnwidth = fighter.drawnheight = 0;
    // Tested by name before the template, so the Bear uses its own folder and fixed offsets
    // whatever its template says.
    if (fighter.name == "Bear") {
        body = "data/animations/bear/data.json";
        s.monster = ArtGraphics::animation(body);
        fighter.graphicxoff = ArtGraphics::monsterxoff(s.monster) + 80;
        fighter.graphicyoff = -40;
        if (s.monster) ArtGraphics::measurebody(fighter, *s.monster, "data/animations/bear");
    } else if (fighter.fightertemplate && !fighter.fightertemplate->combatAnimation.empty()) {
        const auto& t = *fighter.fightertemplate;
        const std::string folder = "data/animations/" + t.combatAnimation;
        // Looked up before the choice because it is needed twice: to pick the animation, and below
        // to decide on measuring.
        const bool animated = lumenkit::Assets::exists(folder + "/data.json");
        // A still image wins even when an animation exists. For combatAnimation "wolf" the image
        // is data/animations/wolf/wolf, and the animation data/animations/wolf/data.json.
        if (auto still = ArtGraphics::stillimage(folder + "/" + t.combatAnimation)) {
            fighter.graphicanimated = false;
            s.monster = still;
        } else if (animated) {
            body = folder + "/data.json";
            s.monster = ArtGraphics::animation(body);
            if (s.monster) fighter.graphicanimated = true;
        }
        if (s.monster) {
            // The template's offset is added to the one worked out from the graphic, with any
            // fraction dropped: 12.7 adds 12.
            fighter.graphicxoff = ArtGraphics::monsterxoff(s.monster) +
                                  static_cast<std::int32_t>(t.combatanimationoffset->x);
            fighter.graphicyoff = static_cast<std::int32_t>(t.combatanimationoffset->y);
        }
        // A folder may hold both kinds; when the still was chosen, graphicanimated is false and
        // the animation is not measured.
        if (s.monster && animated && fighter.graphicanimated)
            ArtGraphics::measurebody(fighter, *s.monster, folder);
    }
    // Ziza Rava may have no graphic here, so that case is not logged.
    if (!s.monster && fighter.name != "Ziza Rava")
        lumenkit::Debug::log("Could not find a graphic for monster " + fighter.name);
    // Runs for a missing graphic too. body is empty unless an animation was chosen, so a still
    // image is passed without a data file.
    ArtGraphics::givebody(fighter, s.monster, body, s.monstermotions);
    // Set in both directions, so a fighter without a super gets the glow switched off. The motions
    // follow after givebody, which is handed their field.
    if (s.monster) s.monster->set_glowfilter(fighter.hassuper);
    if (s.monstermotions) s.monstermotions->set_glowfilter(fighter.hassuper);
}

std::shared_ptr<utils::SuperGlowFilter> Art::getsuperfilter() {
    return utils::SuperGlowFilter::make(0xFFFFFF, 2.0, 16.0, 0.8);
}

Art::SpritePtr Art::getplayersprite(const std::string& name) {
    State& s = state();
    const std::string key = Cells::lower(name);
    // The key alone is not enough, since playeratlas writes it too without making a sprite.
    if (s.currentplayersprite == key && s.playeroverworld) return s.playeroverworld;
    s.currentplayersprite = key;
    if (s.playeroverworld) {
        s.playeroverworld->remove();
        s.playeroverworld->dispose();
    }
    s.playeroverworld = std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0);
    // The frames count from 1: for "warrior" they are characters/warrior/overworld_warrior1 to
    // overworld_warrior4.
    for (int i = 1; i <= 4; ++i)
        s.playeroverworld->addimageframe("characters/" + key + "/overworld_" + key +
                                         std::to_string(i));
    return s.playeroverworld;
}

Art::SpritePtr Art::getcursedanimation() {
    // 14 frames over one second, about 0.071 seconds each at speed 1.
    return onceanimation(getcurseanimationatlas(), "curse", 14, 1.0);
}

Art::SpritePtr Art::getglitchanimation() {
    return onceanimation(getglitchanimationatlas(), "glitch", 18, 0.4);
}
