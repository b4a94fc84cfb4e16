#include "game/art/ArtGraphics.h"

#include <algorithm>
#include <vector>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "elements/display/FighterMotions.h"
#include "elements/fighter/Fighter.h"
#include "elements/dungeon/DungeonRun.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Debug.h"
#include "elements/display/MapPictures.h"
#include "game/art/FigureBounds.h"

namespace {

// An enemy's body stands this much above its canvas's place in a fight, clear of the
// cards' titles below, with its top at least HEADROOM below the stage's top edge.
constexpr double STANDLIFT = 96, HEADROOM = 150;
// A body shorter than SMALLHEIGHT is drawn up to that height (at most SMALLGROWTH times its
// own), its middle kept, its feet on FEET below its place, its top at least SMALLHEADROOM
// below the stage's top edge: a frog no longer sits as a speck in the corner.
constexpr double SMALLHEIGHT = 450, SMALLGROWTH = 2, FEET = 525, SMALLHEADROOM = 96;

// Draws the small body of fighter larger (see SMALLHEIGHT), its drawn box and place with it.
void growsmall(elements::Fighter& fighter, displayobjects::AnimatedAESprite& body) {
    const double height = fighter.drawnheight;
    if (height <= 0 || height >= SMALLHEIGHT) return;
    const double grow =
        std::min({SMALLHEIGHT, FEET - SMALLHEADROOM, height * SMALLGROWTH}) / height;
    if (grow <= 1) return;
    const double middle = fighter.graphicxoff + fighter.drawnleft + fighter.drawnwidth / 2;
    body.set_scale(body.get_rawscale() * grow);
    fighter.drawnleft *= grow;
    fighter.drawntop *= grow;
    fighter.drawnwidth *= grow;
    fighter.drawnheight *= grow;
    fighter.graphicxoff =
        static_cast<std::int32_t>(middle - fighter.drawnleft - fighter.drawnwidth / 2);
    fighter.graphicyoff = static_cast<std::int32_t>(FEET - fighter.drawntop - fighter.drawnheight);
}

} // namespace

void ArtGraphics::release(GraphicPtr& graphic) {
    if (!graphic) return;
    graphic->remove();
    graphic->dispose();
    graphic.reset();
}

void ArtGraphics::release(GraphicPtr& graphic, MotionsPtr& motions) {
    if (motions) motions->dispose();
    motions.reset();
    release(graphic);
}

void ArtGraphics::givebody(elements::Fighter& fighter, const GraphicPtr& body,
                           const std::string& document, MotionsPtr& motions) {
    fighter.graphic = body;
    motions = body ? elements::FighterMotions::load(body, document) : nullptr;
    fighter.motions = motions;
}

ArtGraphics::GraphicPtr ArtGraphics::animation(const std::string& path, AtlasPtr atlas,
                                               bool owned) {
    auto sprite = displayobjects::AnimatedAESprite::loadFromJSON(path, atlas);
    if (sprite && owned) sprite->externalTextureAtlas = false;
    if (!sprite && owned && atlas) atlas->dispose();
    return sprite;
}

ArtGraphics::GraphicPtr ArtGraphics::stillimage(const std::string& base, bool language) {
    static const std::vector<std::string> extensions = {"png", "jpg", "jpeg"};
    const Game::FinalPath found = Game::getfinalpath(base, &extensions, true, language);
    if (!found.found) return nullptr;
    lumenkit::Debug::log("Loading mod graphic " + found.text());
    auto sprite =
        std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0, found.folder + "/" + found.file);
    sprite->set_scale(Screen::state().assetscale);
    return sprite;
}

std::int32_t ArtGraphics::monsterxoff(const GraphicPtr& graphic) {
    if (!graphic) return 0;
    const double s = Screen::get_scale4kto1080();
    const double room = 672 * Screen::state().assetscale;
    const double w = graphic->get_width() * s;
    return w > room ? 0 : static_cast<std::int32_t>(room - w);
}

void ArtGraphics::measurebody(elements::Fighter& fighter, displayobjects::ISprite& body,
                              const std::string& folder) {
    auto* animated = dynamic_cast<displayobjects::AnimatedAESprite*>(&body);
    if (!animated || animated->get_layerWidth() <= 0) return;
    const FigureBounds::Box box = FigureBounds::ofanimation(folder);
    // The canvas is drawn at the art's scale, as monsterxoff measures it.
    const double s = Screen::get_scale4kto1080();
    const double w = animated->get_layerWidth() * s, h = animated->get_layerHeight() * s;
    fighter.drawnleft = box.left * w;
    fighter.drawntop = box.top * h;
    fighter.drawnwidth = (box.right - box.left) * w;
    fighter.drawnheight = (box.bottom - box.top) * h;
    // Raised up to STANDLIFT, never so far that its head meets the lamps along the top.
    const double room = fighter.graphicyoff + fighter.drawntop - HEADROOM;
    fighter.graphicyoff -= static_cast<std::int32_t>(std::clamp(room, 0.0, STANDLIFT));
    growsmall(fighter, *animated);
}

void ArtGraphics::setplayersprite(const AtlasPtr& atlas, const std::string& name) {
    auto& pictures = elements::MapPictures::current();
    release(pictures.playersprite);
    pictures.playersprite = displayobjects::PlayerOverworld::load(name, atlas);
}
