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

// An enemy stands on the ledge over the board, above the top row of cards at every board
// size (447 units down the stage). Its body is drawn to fill the ledge's room (a small one
// at most MAXGROWTH times its own size, a big one shrunk into it), at most MAXWIDTH wide.
constexpr double HEADTOP = ArtGraphics::LEDGEHEADTOP, FEET = ArtGraphics::LEDGEFEET;
constexpr double LEFTMOST = ArtGraphics::LEDGELEFT, RIGHTMOST = ArtGraphics::LEDGERIGHT;
constexpr double MAXGROWTH = 2.2, MAXWIDTH = 960;

// Scales the body of fighter onto the ledge, its drawn box and place with it.
void standonledge(elements::Fighter& fighter, displayobjects::AnimatedAESprite& body) {
    if (fighter.drawnheight <= 0 || fighter.drawnwidth <= 0) return;
    const double grow = std::min(
        {(FEET - HEADTOP) / fighter.drawnheight, MAXWIDTH / fighter.drawnwidth, MAXGROWTH});
    const double middle = fighter.graphicxoff + fighter.drawnleft + fighter.drawnwidth / 2;
    body.set_scale(body.get_rawscale() * grow);
    fighter.drawnleft *= grow;
    fighter.drawntop *= grow;
    fighter.drawnwidth *= grow;
    fighter.drawnheight *= grow;
    const double half = fighter.drawnwidth / 2;
    // MAXWIDTH fits between the two bounds, so the clamp's range is never empty.
    const double placed = std::clamp(middle, LEFTMOST + half, RIGHTMOST - half);
    fighter.graphicxoff = static_cast<std::int32_t>(placed - fighter.drawnleft - half);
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
    // A body whose pixels could not be read keeps the place its offsets give it.
    if (box.measured) standonledge(fighter, *animated);
}

void ArtGraphics::setplayersprite(const AtlasPtr& atlas, const std::string& name) {
    auto& pictures = elements::MapPictures::current();
    release(pictures.playersprite);
    pictures.playersprite = displayobjects::PlayerOverworld::load(name, atlas);
}
