#include "states/dungeon/RewardChest.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/state/StageSize.h"
#include "game/ui/Screen.h"

namespace states {

namespace {

// Where the front's frame is placed, about the stage's middle, and its scale: its art stands
// centred under the plate, a little wider than it, its top on the floor's boards just under
// the plate's foot, which stays whole.
constexpr double FRONTLEFT = -780, FRONTTOP = 1506, FRONTSCALE = 1.2;

} // namespace

RewardChest::~RewardChest() { dispose(); }

void RewardChest::draw() {
    if (!front) {
        atlas = Art::gettextureatlaspck("data/graphics/overworld/treasure.pck", "treasure");
        front = std::make_shared<displayobjects::LumenkitSprite>();
        if (atlas) front->addimageframefromatlas("front", *atlas);
        front->uses4kasset = Screen::state().use4kassets;
        front->set_scale(FRONTSCALE);
    }
    front->x = StageSize::current().widthmid + FRONTLEFT;
    front->y = FRONTTOP;
    front->draw();
}

void RewardChest::remove() {
    if (front) front->remove();
}

void RewardChest::dispose() {
    if (front) front->dispose();
    front.reset();
    atlas.reset();
}

} // namespace states
