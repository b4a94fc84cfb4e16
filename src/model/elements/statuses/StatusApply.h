#pragma once

#include <memory>

namespace dyn {
class Class;
}

namespace elements {

class Equipment;
class Fighter;

// What statuses do on their own: at a fighter's turn start and end, every frame, and when
// a card is used. Hits and heals go through the script host as short action scripts, so
// blocks, traits and death checks apply to them as to any card.
class StatusApply {
public:
    static void startturn(Fighter& f);
    static void applypoison(Fighter& f);
    static void endturn(Fighter& f);
    static void update(Fighter& f);
    static void applyalternatelock(Fighter& f);
    static void applyalternatereequipnext(Fighter& f, Equipment& card);

    static const dyn::Class& reflection();
};

} // namespace elements
