/*
 * Spawns texts that jump up from a line, sink and then stand still until they are recycled, with
 * state as the number of the phase. updateparticle moves on to the next phase when timeleft runs
 * out, and depthy holds the spawn line as the lowest point.
 */
#include "game/art/TextHopPool.h"

#include <cmath>

#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

SimpleParticle& TextHopPool::hop(double x, double y, int factor, const std::string& text,
                                 int colour, double rise, double gravity) {
    // The pull fades quickly, as move lowers ay by 1 per update. For a short hop with factor 1, ay
    // goes 1.8, 0.8, 0 while vy goes -24, -22.2, -21.4 and then holds.
    SimpleParticle& p =
        create(x, y, 0, -24.0 * factor, 0, gravity * factor, 0, rise, 1, colour, text);
    p.depthy = y;
    return p;
}

SimpleParticle& TextHopPool::texthopcreate(double x, double y, int factor, const std::string& text,
                                           int colour) {
    return hop(x, y, factor, text, colour, 0.4, 0.4 * 3);
}

SimpleParticle& TextHopPool::textshorthopcreate(double x, double y, int factor,
                                                const std::string& text, int colour) {
    return hop(x, y, factor, text, colour, 0.1, 0.6 * 3);
}

void TextHopPool::updateparticle(SimpleParticle& p) {
    p.timeleft -= Game::state().deltatime;
    if (p.timeleft <= 0) {
        if (p.state == 2) {
            recycle(p);
            return;
        }
        // State 0 ends in a descent of 4 per update for 0.2 seconds, state 1 in a rest of 0.4
        // seconds. When the rest is over, state is 2 and the text is recycled.
        p.vy = p.state == 0 ? 4 : 0;
        p.timeleft = p.state == 0 ? 0.2 : 0.4;
        ++p.state;
    }
    move(p, 0.25);
    // y grows downwards, so this keeps the text from sinking below its spawn line.
    if (p.y > p.depthy) p.y = p.depthy;
}

void TextHopPool::drawparticle(SimpleParticle& p) {
    // Read at a glance mid-fight (a die's refusal, a hit): the readable size, not the small one.
    const auto& l = MyLocale::state();
    // No language applied (a bare test screen): the small face, as before.
    const auto font = l.readablefont ? l.readablefont : l.gamefontsmall;
    p.textfield_backing->internalprint(std::trunc(p.x + 6), std::trunc(p.y + 6), p.txt,
                                       lumenkit::Col::BLACK, 1.0, font, lumenkit::Text::CENTER);
    p.textfield_backing->draw();
    p.textfield->internalprint(std::trunc(p.x), std::trunc(p.y), p.txt, p.drawcol, 1.0, font,
                               lumenkit::Text::CENTER);
    p.textfield->draw();
}
