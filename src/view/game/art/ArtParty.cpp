// The finale party's graphics: members on the monster's side, on the map and seen from
// behind in a fight.
#include <algorithm>
#include <array>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/art/ArtGraphics.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Debug.h"
#include "utils/Point.h"
#include "elements/display/MapPictures.h"

namespace {

// Keys are in lower case and compared exactly, so callers lower a name before asking ischaracter.
const std::array<const char*, 6> kCharacters = {"warrior",  "thief", "robot",
                                                "inventor", "witch", "jester"};

bool ischaracter(const std::string& key) {
    return std::find(kCharacters.begin(), kCharacters.end(), key) != kCharacters.end();
}

struct MemberPlace {
    const char* key;
    std::int32_t graphicxoff, shadowxoff, shadowyoff;
};
// Offsets sit in the order of MemberPlace: the thief's graphicxoff is 400, its shadow offsets 120
// and 100.
const MemberPlace kPlaces[] = {{"warrior", 100, 150, 240}, {"thief", 400, 120, 100},
                               {"robot", 500, 150, 80},    {"inventor", 500, 150, 160},
                               {"witch", 400, 180, 80},    {"jester", 400, 150, 80}};

// The member's template; a name without one is logged and shows nothing.
std::shared_ptr<elements::templates::FighterTemplate> membertemplate(const std::string& key) {
    auto t = Gamedata::getfightertemplate(key);
    if (!t) lumenkit::Debug::log("Error: no fighter template for party member " + key);
    return t;
}

} // namespace

void Art::monstermode_changeplayermonster(elements::Fighter& fighter) {
    State& s = state();
    // Frees the old body and motions while s.monster still holds them; the fighter's own pointer
    // is replaced further down.
    ArtGraphics::release(s.monster, s.monstermotions);
    const std::string key = Cells::lower(fighter.name);
    const std::string folder = "data/graphics/cutscenes/" + key + "/";
    // The member's atlas is made for this animation alone, so it goes with it.
    s.monster = ArtGraphics::animation(folder + key + "_idle.json",
                                       gettextureatlaspck(folder + key + ".pck"), true);
    if (s.monster) s.monster->set_scale(0.5);
    // Shadow defaults for a name outside kPlaces; such a fighter also keeps the graphicxoff it
    // came with.
    fighter.shadowxoff = 150;
    fighter.shadowyoff = 80;
    for (const MemberPlace& p : kPlaces)
        if (key == p.key) {
            fighter.graphicxoff = p.graphicxoff;
            fighter.shadowxoff = p.shadowxoff;
            fighter.shadowyoff = p.shadowyoff;
        }
    fighter.graphicyoff = 100;
    fighter.graphic = s.monster;
    fighter.shadow = ArtGraphics::stillimage("data/graphics/cutscenes/shadow", false);
    fighter.graphicanimated = true;
}

void Art::monstermode_changeoverworldplayerto(const std::string& name) {
    auto& d = elements::DungeonRun::state();
    // Done here because the template branch makes no new figure. In the other branch
    // setplayersprite releases again, which does nothing on the null left behind.
    ArtGraphics::release(elements::MapPictures::current().playersprite);
    const std::string key = Cells::lower(name);
    if (ischaracter(key)) {
        ArtGraphics::setplayersprite(getplayeroverworldatlas_byname(key), key);
        d.spritemode = 0;
        return;
    }
    const auto t = membertemplate(key);
    // Without a template the name is empty and both offsets are 0, yet spritemode still becomes 1.
    d.monstermode_playerspritename = t ? t->overworldAnimation : "";
    d.monstermode_playersprite_xoff = t ? t->combatanimationoffset->x : 0;
    d.monstermode_playersprite_yoff = t ? t->combatanimationoffset->y : 0;
    d.spritemode = 1;
}

void Art::monstermode_changeplayerto(elements::Fighter& player, const std::string& name) {
    State& s = state();
    ArtGraphics::release(s.playercombat, s.playermotions);
    std::string key = Cells::lower(name);
    // Only a leading "the " is cut: "The Warrior" is lowered to "the warrior" and becomes
    // "warrior", which ischaracter then finds.
    if (key.rfind("the ", 0) == 0) key.erase(0, 4);
    if (ischaracter(key)) {
        s.playercombat = ArtGraphics::animation("data/graphics/characters/" + key + "/data.json");
    } else if (key == "bear") {
        // The old body was already disposed above and the throw skips the assignment at the end,
        // so the player's pointer must be cleared here.
        player.graphic = nullptr;
        throw dyn::Error("Error: Can't handle " + key + " yet");
    } else if (const auto t = membertemplate(key); t && !t->combatAnimation.empty()) {
        // A still back image is shown like a monster's mod graphic.
        const std::string folder = "data/animations/_backs/" + t->combatAnimation;
        s.playercombat = ArtGraphics::stillimage(folder + "/" + t->combatAnimation);
        // The animation is tried only when no still image was found and its document exists.
        if (!s.playercombat && lumenkit::Assets::exists(folder + "/data.json"))
            s.playercombat = ArtGraphics::animation(folder + "/data.json");
    }
    // Offsets and the animated flag change only with a new picture; the cast tells an animation
    // from a still image.
    if (s.playercombat) {
        player.graphicxoff = 0;
        player.graphicyoff = 0;
        player.graphicanimated =
            dynamic_cast<displayobjects::AnimatedAESprite*>(s.playercombat.get()) != nullptr;
    }
    // Also runs when nothing was loaded: the player then gets null instead of keeping the body
    // disposed at the top.
    player.graphic = s.playercombat;
}
