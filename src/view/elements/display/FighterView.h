#pragma once

#include <cstdint>
#include <string>

namespace elements {

class Fighter;

// The fighter's body on the screen: its HUD objects, the body, shadow and battle effect at
// its place, and the particles its hits and statuses throw.
class FighterView {
public:
    // The HUD's prints, bar and images: made with the fighter's variables, freed with it.
    static void makedisplay(Fighter& f);
    // The HUD's images, loaded on the first frame they are drawn.
    static void makehudsprites(Fighter& f);
    static void disposedisplay(Fighter& f);
    // One frame of the body's, shadow's and effects' animations.
    static void animate(Fighter& f);
    // Shadow, body and battle effect at the fighter's place plus the offsets.
    static void show(Fighter& f, std::int32_t unused, double xoff, double yoff);
    // Scales a measured animated body, its motions and its drawn box by factor; false, and
    // nothing changed, when the body is no animation or its size unmeasured.
    static bool growbody(Fighter& f, double factor);
    // Takes the body, its shadow and the effect off the screen.
    static void hidebody(Fighter& f);
    static void textparticle(Fighter& f, const std::string& text);
    static void hplossparticle(Fighter& f, std::int32_t amount);
    static void symbolparticle(Fighter& f, const std::string& symbol);
};

} // namespace elements
