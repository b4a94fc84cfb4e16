#pragma once

#include "elements/mechanics/Spell.h"

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

// A spell's row for one frame: its coloured slot with the spell's name and dice, or the
// "Unavailable" row when its slot is closed this turn, flashing as a die is taken.
class SpellRowView {
public:
    SpellRowView(Spell& spell, const Spell::Row& row) : spell(spell), row(row) {}

    void draw();

    // The row's display objects: made once, taken off the screen, freed.
    static void make(Spell& spell);
    static void remove(Spell& spell);
    static void dispose(Spell& spell);
    // The row's fields of "elements.Spell", which scripts read but cannot replace.
    static void reflect(dyn::ClassBuilder<Spell>& b);

private:
    Spell& spell;
    const Spell::Row& row;

    void drawunavailable();
    void drawavailable();
    void drawdice();
    void showsprite(const Spell::SpritePtr& s, double alpha);
    double flashalpha() const;
};

} // namespace elements
