/*
 * Builds the curse and glitch animations, holds the one overworld sprite and the one overworld
 * atlas of the current player, and puts Art's shared state back to its starting point. The two
 * player getters compare the wanted name with the one in that state and load only when it differs
 * or nothing is held. Replacing either one disposes of the old object, so a pointer kept from an
 * earlier call should not be used after a change of player.
 */
#include <cstdio>

#include "displayobjects/LumenkitTextField.h"
#include "game/Art.h"
#include "game/BuildConfig.h"
#include "game/Cells.h"
#include "game/Screen.h"
#include "lumenkit/Gfx.h"

namespace {

// Frames prefix_0000 to prefix_00NN of a cached atlas, played once over the given seconds.
Art::SpritePtr onceanimation(const Art::AtlasPtr& atlas, const std::string& prefix, int frames,
                             double seconds) {
    auto sprite = std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0);
    sprite->loop = false;
    sprite->animated = true;
    sprite->uses4kasset = Screen::state().use4kassets;
    // The whole run lasts the given seconds divided by the game speed: 18 frames over 0.4 seconds
    // take about 0.022 seconds each at speed 1, and half that at speed 2.
    sprite->framedelay = seconds / BuildConfig::state().speed / frames;
    // Without an atlas the caller still gets a sprite, just one with no frames added.
    if (atlas) {
        std::vector<std::string> names;
        char name[32];
        for (int i = 0; i < frames; ++i) {
            // Numbering starts at zero and is padded to four digits, so 14 frames of "curse" run
            // from curse_0000 to curse_0013.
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
    for (SpritePtr* sprite :
         {&s.combatbackground, &s.dungeonbackground, &s.overworldbackground, &s.playeroverworld})
        sprite->reset();
    for (Area* area : {&s.currentcombatbackground, &s.currentdungeonbackground,
                       &s.currentoverworldbackground, &s.currentanimatedcombatbackground,
                       &s.currentanimateddungeonbackground, &s.currentanimatedoverworldbackground})
        area->reset();
    for (AnimatedPtr* a : {&s.animatedcombatbackground, &s.animateddungeonbackground,
                           &s.animatedoverworldbackground})
        a->reset();
    s.animatedshopbackground.reset();
    s.shoptype.clear();
    // With the name emptied, a request for any non-empty name fails the "already loaded" test in
    // both player getters.
    s.currentplayersprite.clear();
    getwinepisodeatlas();
    getwincombatatlas();
    getlimitbreakatlas();
    getequipmentbackpackatlas();
    getbattlevfxatlas("pack1");
    getbattlevfxatlas("pack2");
    getsparklesatlas();
}

Art::AtlasPtr Art::getplayeroverworldatlas_byname(const std::string& name) {
    State& s = state();
    if (s.playeroverworldatlas && s.currentplayersprite == name) return s.playeroverworldatlas;
    auto atlas = gettextureatlaspck("data/graphics/overworld/overworld_" + name + ".pck", name);
    // The old atlas goes only after the load has returned; if the load throws, the held atlas and
    // its name stay as they were.
    if (s.playeroverworldatlas) s.playeroverworldatlas->dispose();
    s.playeroverworldatlas = atlas;
    s.currentplayersprite = name;
    return s.playeroverworldatlas;
}

Art::SpritePtr Art::getplayersprite(const std::string& name) {
    State& s = state();
    // Lower case is used for the comparison and the image paths alike, so "Warrior" and "warrior"
    // share one sprite with the frames characters/warrior/overworld_warrior1 to
    // overworld_warrior4.
    const std::string key = Cells::lower(name);
    if (s.currentplayersprite == key && s.playeroverworld) return s.playeroverworld;
    s.currentplayersprite = key;
    if (s.playeroverworld) {
        s.playeroverworld->remove();
        s.playeroverworld->dispose();
    }
    s.playeroverworld = std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0);
    for (int i = 1; i <= 4; ++i)
        s.playeroverworld->addimageframe("characters/" + key + "/overworld_" + key +
                                         std::to_string(i));
    return s.playeroverworld;
}

Art::SpritePtr Art::getcursedanimation() {
    return onceanimation(getcurseanimationatlas(), "curse", 14, 1.0);
}

Art::SpritePtr Art::getglitchanimation() {
    return onceanimation(getglitchanimationatlas(), "glitch", 18, 0.4);
}
