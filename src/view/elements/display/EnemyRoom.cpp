/*
 * Scales and shifts an enemy's figure to fill the space a board leaves it. The drawn box kept on
 * the fighter is both read and rewritten, so each fit starts from the size the last one left.
 */
#include "elements/display/EnemyRoom.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/display/FighterMotions.h"
#include "elements/fighter/Fighter.h"
#include "game/art/ArtGraphics.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

struct Room {
    double left, top, bottom;
};

// The room a board ending at boardright leaves, from the enemy's resting place.
Room roomfor(double boardright) {
    const double rest = StageSize::current().width - EnemyRoom::REST;
    // On a stage 3840 wide, rest is 2497: a board ending at 3000 puts the band's left at 548,
    // leaving 729; one ending at 3400 leaves 329, under LEASTBAND, so the room over the board is
    // taken.
    const double band =
        std::max(boardright + EnemyRoom::BANDGAP - rest, EnemyRoom::RIGHT - EnemyRoom::MOSTBAND);
    if (EnemyRoom::RIGHT - band >= EnemyRoom::LEASTBAND)
        return {band, EnemyRoom::BANDHEAD, EnemyRoom::BANDHEAD + EnemyRoom::BANDHEIGHT};
    return {ArtGraphics::LEDGELEFT, EnemyRoom::TOPHEAD, ArtGraphics::LEDGEFEET};
}

} // namespace

void EnemyRoom::fit(Fighter& f, double boardright) {
    auto* body = dynamic_cast<displayobjects::AnimatedAESprite*>(f.graphic.get());
    if (!body || f.drawnwidth <= 0 || f.drawnheight <= 0) return;
    const Room room = roomfor(boardright);
    const double grow =
        std::min((room.bottom - room.top) / f.drawnheight, (RIGHT - room.left) / f.drawnwidth);
    if (std::abs(grow - 1) > 1e-3) {
        body->set_scale(body->get_rawscale() * grow);
        if (f.motions) f.motions->set_scale(body->get_rawscale());
        // The box scales with the body, or the next call would apply the same growth again.
        f.drawnleft *= grow;
        f.drawntop *= grow;
        f.drawnwidth *= grow;
        f.drawnheight *= grow;
    }
    // Rounding goes left and down, so the figure crosses neither RIGHT nor the room's top.
    f.graphicxoff = static_cast<std::int32_t>(std::floor(RIGHT - f.drawnleft - f.drawnwidth));
    f.graphicyoff = static_cast<std::int32_t>(std::ceil(room.top - f.drawntop));
}

bool EnemyRoom::inband(const Fighter& f) {
    // The spare 1 absorbs that rounding for a figure fitted over the board.
    return f.drawnheight > 0 &&
           f.graphicyoff + f.drawntop + f.drawnheight > ArtGraphics::LEDGEFEET + 1;
}

double EnemyRoom::boardfeet(const Fighter& f) { return f.y + ArtGraphics::LEDGEFEET; }

} // namespace elements
