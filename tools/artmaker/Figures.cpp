/*
 * Draws contestants and monsters from the words in a picture's name. For a contestant the name
 * yields a look and a pose, and the body parts are painted back to front in a 100 x 140 box fitted
 * to the picture; an unrecognised one becomes a dark silhouette with a question mark. A monster's
 * name yields a kind and a colour for a 100 x 100 box, where painters that may know the very
 * creature are tried before the general one for its kind. Portraits of both are clipped to a round
 * medallion, whose rim must be drawn after the clip is lifted.
 */
#include "Figures.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "Beasts.h"
#include "Brutes.h"
#include "Casters.h"
#include "Crafted.h"
#include "Creatures.h"
#include "Fliers.h"
#include "Tentacled.h"
#include "Paint.h"

namespace art {

namespace {

using P = Paint;

// Serves as the character's identity, not just its headgear: the torso's details, the face, the
// head's shape and the thing held all branch on it. No name leads to None; the silhouette uses it
// to leave all of those out.
enum class Hat { None, Helmet, Hood, Antenna, Goggles, Witch, Jester, Ears, Brim, Unknown };

// A character's look: its colours, what it wears on its head and what it holds.
struct Look {
    // The skin colours the head, the coat the torso and arms, and the trim the legs, boots and
    // belt. The accent is for small details and tints the portrait's background.
    Rgb skin, coat, trim, accent;
    Hat hat;
    double girth; // body width against the standard
};

// The first test that matches wins, so the order decides for a name that holds two of the words. A
// name with none of them gets the grey Unknown look, which character turns into the silhouette.
Look lookOf(const std::string& n) {
    if (P::has(n, "warrior"))
        return {P::hex(0xF0C8A0), P::hex(0xC8423A), P::hex(0x9AA6B8),
                P::hex(0xF2C230), Hat::Helmet,      1.15};
    if (P::has(n, "thief"))
        return {P::hex(0xE8B890), P::hex(0x2F6B4F), P::hex(0x24303A),
                P::hex(0xC8B27A), Hat::Hood,        0.9};
    if (P::has(n, "robot"))
        return {P::hex(0x9FB4C0), P::hex(0x5FA8B8), P::hex(0x44505E),
                P::hex(0x7FF3FF), Hat::Antenna,     1.1};
    if (P::has(n, "inventor"))
        return {P::hex(0xF0C8A0), P::hex(0xC8742A), P::hex(0x6B3E1F),
                P::hex(0xE0B040), Hat::Goggles,     1.0};
    if (P::has(n, "witch"))
        return {P::hex(0xD8E8C8), P::hex(0x6E3FA8), P::hex(0x2A2046),
                P::hex(0x7BC043), Hat::Witch,       0.95};
    if (P::has(n, "jester"))
        return {P::hex(0xF4D8C0), P::hex(0xD8453B), P::hex(0xF2C230),
                P::hex(0x3B6FD8), Hat::Jester,      0.95};
    // The trading post's keeper: a traveller's brimmed hat, a teal coat and a red scarf.
    if (P::has(n, "trader"))
        return {P::hex(0xE8B088), P::hex(0x2F8A8A), P::hex(0x6B3E1F),
                P::hex(0xF2C230), Hat::Brim,        1.05};
    if (P::has(n, "ursa") || P::has(n, "bear"))
        return {P::hex(0xE8944A), P::hex(0xE07B28), P::hex(0xF6D2A8),
                P::hex(0x8A4A1C), Hat::Ears,        1.35};
    return {P::hex(0x6A6E78), P::hex(0x4A4E58), P::hex(0x3A3E48),
            P::hex(0x8A8F99), Hat::Unknown,     1.0};
}

// Where the figure looks: 0 front, 1 right, -1 left, 2 away.
int facingOf(const std::string& n) {
    const auto slash = n.rfind('/');
    std::string last = slash == std::string::npos ? n : n.substr(slash + 1);
    // The direction leads the name ("se_0003", "idlenw_0001"): anywhere in it, the "se" of
    // "warrior_select" turned the stage figures aside and hid the Warrior's shield.
    if (last.rfind("idle", 0) == 0) last.erase(0, 4);
    // Matches at the very start of the last part. "warrior/idlenw_0001" is cut to "nw_0001" and
    // looks left; a name that starts with none of the tested directions looks to the front.
    const auto leads = [&last](const char* d) { return last.rfind(d, 0) == 0; };
    if (leads("back")) return 2;
    if (leads("se") || leads("ne")) return 1;
    if (leads("sw") || leads("nw")) return -1;
    return 0;
}

int stepOf(const std::string& n) {
    std::size_t i = n.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(n[i - 1]))) --i;
    // Names without a number at the end, idle pictures and "_1080" ones count as step 0, which
    // gives the figure no stride.
    if (i == n.size() || P::has(n, "idle") || P::has(n, "_1080")) return 0;
    // At most six digits are read, which keeps the number within an int: "se_0003" gives 3.
    return std::stoi(n.substr(i, 6));
}

// The standing figure in a 100 x 140 box, feet at y 136.
struct Pose {
    // One of facingOf's values. Code that multiplies by it or compares it with a side of -1 or 1
    // has the left and right views in mind.
    int facing;
    double swing; // -1..1, the legs' and arms' stride
    // Added to the y of the torso, arms, head and held things but not of the legs, so a negative
    // value lifts the body while the feet stay down.
    double bob;
};

// A rounded bar that hangs from the joint at (x, y) and turns about it.
void limb(cairo_t* cr, double x, double y, double w, double len, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A positive angle carries the lower end to the left: it lands at x - sin(angle) * len, y +
    // cos(angle) * len.
    cairo_rotate(cr, angle);
    P::rounded(cr, -w / 2, 0, w, len, w * 0.45);
    P::shade(cr, c, 2.2);
    cairo_restore(cr);
}

void legs(cairo_t* cr, const Look& k, const Pose& p) {
    const double spread = 9 * k.girth;
    for (int side : {-1, 1}) {
        // The side flips the sign, so the legs swing apart: at full swing they stand at 0.35 and
        // -0.35 radians, about 20 degrees either way.
        const double a = p.swing * 0.35 * side;
        // The boot below finds the leg's end from the same hip, angle and length of 30, so these
        // must change together. At 0.35 radians the ankle is 10.3 to the side of the hip and 28.2
        // below it.
        limb(cr, 50 + side * spread, 100, 11 * k.girth, 30, a, k.trim);
        // The boot.
        const double fx = 50 + side * spread - std::sin(a) * 30, fy = 100 + std::cos(a) * 30;
        P::ellipse(cr, fx + (p.facing == 0 ? 0 : p.facing * 3), fy + 2, 8 * k.girth, 5);
        P::shade(cr, P::mix(k.trim, P::ink(), 0.4), 2.2);
    }
}

// Drawn after the legs, its hem at y 104 covers their tops at y 100. The hat then picks the
// character's own details, and the belt goes over them.
void torso(cairo_t* cr, const Look& k, const Pose& p) {
    const double half = 20 * k.girth, y = 62 + p.bob;
    cairo_move_to(cr, 50 - half * 0.8, y);
    cairo_line_to(cr, 50 + half * 0.8, y);
    cairo_curve_to(cr, 50 + half * 1.1, y + 20, 50 + half * 1.1, y + 34, 50 + half, y + 42);
    cairo_line_to(cr, 50 - half, y + 42);
    cairo_curve_to(cr, 50 - half * 1.1, y + 34, 50 - half * 1.1, y + 20, 50 - half * 0.8, y);
    cairo_close_path(cr);
    P::shade(cr, k.coat, 2.6);
    if (k.hat == Hat::Jester) { // diamonds
        for (int i = -1; i <= 1; ++i) {
            P::star(cr, 50 + i * half * 0.6, y + 20, 7, 2, 0.6);
            // The middle diamond takes the accent, the outer two the trim.
            P::set(cr, i ? k.trim : k.accent);
            cairo_fill(cr);
        }
    }
    if (k.hat == Hat::Helmet) { // the breastplate
        P::rounded(cr, 50 - half * 0.6, y + 4, half * 1.2, 24, 8);
        P::shade(cr, k.trim, 2);
    }
    if (k.hat == Hat::Brim) { // the scarf, its end hanging down the chest
        P::rounded(cr, 50 - half * 0.75, y - 3, half * 1.5, 9, 4);
        P::shade(cr, P::hex(0xD8453B), 1.8);
        P::rounded(cr, 50 + half * 0.15, y + 2, 8, 18, 3);
        P::shade(cr, P::hex(0xD8453B), 1.8);
    }
    if (k.hat == Hat::Antenna) { // the chest dial
        cairo_arc(cr, 50, y + 18, 6, 0, 2 * M_PI);
        P::shade(cr, k.accent, 1.6);
    }
    if (k.hat == Hat::Ears) { // the belly
        P::ellipse(cr, 50, y + 24, half * 0.6, 14);
        P::shadeflat(cr, k.trim);
        // Clears the belly's path so that the belt's rectangle is filled alone.
        cairo_new_path(cr);
    }
    // The belt.
    cairo_rectangle(cr, 50 - half, y + 34, half * 2, 5);
    P::set(cr, P::mix(k.trim, P::ink(), 0.5));
    cairo_fill(cr);
}

// Called twice by standing, once before the body for the far arm and once after the head for the
// near one, so that the body hides the right parts.
void arms(cairo_t* cr, const Look& k, const Pose& p, bool front) {
    const double half = 20 * k.girth, y = 66 + p.bob;
    for (int side : {-1, 1}) {
        // Seen from the front or the back both arms are near, and the first pass draws nothing.
        // Facing right, the right arm is near and the left one goes behind the torso.
        const bool near = p.facing == 0 || p.facing == 2 || side == p.facing;
        if (near != front) continue;
        // At rest the hands turn slightly inwards, by 0.25 radians. The swing is subtracted where
        // the legs add it, so an arm moves against the leg on its own side, as in walking.
        limb(cr, 50 + side * (half + 2), y, 10 * k.girth, 28, side * 0.25 - p.swing * 0.4 * side,
             k.coat);
    }
}

void eyes(cairo_t* cr, const Look& k, double cx, double cy, int facing) {
    const double dx = facing == 1 ? 4 : facing == -1 ? -4 : 0;
    for (int side : {-1, 1}) {
        // A turned head shows just the eye on the side it looks to. Facing right, that eye lies at
        // 4 + 5 = 9 right of the head's centre.
        if (facing != 0 && side == -facing) continue;
        const double ex = cx + dx + side * (facing == 0 ? 7 : 5);
        // The robot has lit bars in place of eyes and skips the whites and pupils.
        if (k.hat == Hat::Antenna) {
            P::rounded(cr, ex - 4, cy - 3, 8, 6, 2);
            P::set(cr, k.accent);
            cairo_fill(cr);
            continue;
        }
        P::ellipse(cr, ex, cy, 3.6, 4.4);
        P::set(cr, P::hex(0xFFFFFF));
        cairo_fill(cr);
        // The pupil moves one unit further the way the figure looks, as a quarter of dx is 1 or
        // -1, and stays centred in the front view.
        cairo_arc(cr, ex + dx * 0.25, cy + 0.6, 2.2, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
        cairo_arc(cr, ex + dx * 0.25 - 0.8, cy - 0.4, 0.8, 0, 2 * M_PI);
        P::set(cr, P::hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

void face(cairo_t* cr, const Look& k, double cx, double cy, int facing) {
    // Seen from behind there is no face, so neither the eyes nor the mouth code has to deal with
    // that view.
    if (facing == 2) return;
    eyes(cr, k, cx, cy, facing);
    const double mx = cx + facing * 5;
    // Laid over the eyes on purpose: it covers y -5 to -1 from the head's centre and they reach
    // from -4.4 to 4.4, so their lower halves look out beneath it.
    if (k.hat == Hat::Hood) { // the mask over the eyes
        cairo_rectangle(cr, cx - 15 + facing * 3, cy - 5, 30, 4);
        P::set(cr, k.trim, 0.85);
        cairo_fill(cr);
    }
    if (k.hat == Hat::Ears) { // the snout
        P::ellipse(cr, mx, cy + 8, 8, 6);
        P::shade(cr, k.trim, 1.6);
        P::ellipse(cr, mx, cy + 5.5, 3, 2);
        P::set(cr, P::ink());
        cairo_fill(cr);
        // The snout takes the place of the mouth drawn below.
        return;
    }
    // With y growing downwards, the angles from 0.15 to 0.85 pi trace the lower part of the
    // circle, which makes a smile.
    cairo_arc(cr, mx, cy + 7, k.hat == Hat::Jester ? 7 : 4, 0.15 * M_PI, 0.85 * M_PI);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// Drawn after the face, so a hat may cover the brow. The offsets count from the head's centre, and
// r is the radius standing gives the plain round head; a change of one needs the other.
void headgear(cairo_t* cr, const Look& k, double cx, double cy, int facing) {
    const double r = 18;
    switch (k.hat) {
    case Hat::Helmet:
        cairo_arc(cr, cx, cy - 6, r + 2, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        P::shade(cr, k.trim, 2.4);
        cairo_rectangle(cr, cx - 2.5 + facing * 6, cy - 8, 5, 14); // the nose guard
        P::shade(cr, k.trim, 1.6);
        // The plume trails away from the look: its end hangs 34 left of the centre when facing
        // right and 10 right of it when facing left.
        cairo_move_to(cr, cx, cy - r - 2);
        cairo_curve_to(cr, cx - facing * 10 - 6, cy - r - 16, cx - facing * 24 - 10, cy - r - 6,
                       cx - facing * 22 - 12, cy - 4);
        cairo_curve_to(cr, cx - facing * 12, cy - r - 4, cx, cy - r - 2, cx, cy - r - 2);
        P::shade(cr, k.coat, 2); // the plume
        break;
    case Hat::Hood:
        cairo_move_to(cr, cx - r - 3, cy + 8);
        cairo_curve_to(cr, cx - r - 4, cy - r, cx - 6, cy - r - 10, cx - facing * 10, cy - r - 16);
        cairo_curve_to(cr, cx + 8, cy - r - 6, cx + r + 4, cy - r, cx + r + 3, cy + 8);
        // The way back runs under the brow, at about 4 above the centre in the middle, and leaves
        // the face open below it.
        cairo_curve_to(cr, cx + r - 2, cy - 8, cx - r + 2, cy - 8, cx - r - 3, cy + 8);
        cairo_close_path(cr);
        P::shade(cr, k.coat, 2.2);
        break;
    case Hat::Antenna:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx, cy - r - 14);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy - r - 16, 4.5, 0, 2 * M_PI);
        P::shade(cr, P::hex(0xE0413B), 1.6);
        break;
    case Hat::Goggles:
        for (int i = 0; i < 5; ++i) { // the wild hair
            // The odd tufts sit 4 higher than the even ones, which makes the hair uneven. The
            // strap and then the lenses go over it.
            P::ellipse(cr, cx - 16 + i * 8, cy - r + 2 - (i % 2) * 4, 7, 8);
            P::shade(cr, P::hex(0xE8E4DC), 1.6);
        }
        cairo_rectangle(cr, cx - r, cy - 10, r * 2, 4);
        P::set(cr, P::ink());
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_arc(cr, cx + side * 7 + facing * 3, cy - 8, 6, 0, 2 * M_PI);
            P::shade(cr, k.accent, 2);
            cairo_arc(cr, cx + side * 7 + facing * 3, cy - 8, 3.5, 0, 2 * M_PI);
            P::set(cr, P::hex(0x7FF3FF));
            cairo_fill(cr);
        }
        break;
    case Hat::Witch:
        P::ellipse(cr, cx, cy - r * 0.55, r * 1.9, 5);
        P::shade(cr, k.trim, 2.2);
        // The cone is painted over the brim, so that it seems to rise from the brim's middle.
        cairo_move_to(cr, cx - r * 0.9, cy - r * 0.6);
        cairo_curve_to(cr, cx - 6, cy - r - 14, cx - 2, cy - r - 26, cx + facing * 6 + 14,
                       cy - r - 30);
        cairo_curve_to(cr, cx + 6, cy - r - 16, cx + r * 0.6, cy - r - 6, cx + r * 0.9,
                       cy - r * 0.6);
        cairo_close_path(cr);
        P::shade(cr, k.trim, 2.2);
        cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.95, r * 1.7, 4);
        P::set(cr, k.accent);
        cairo_fill(cr);
        break;
    case Hat::Jester:
        for (int i = -1; i <= 1; ++i) {
            // The middle point stands 10 higher than the outer two. All three share the base from
            // cx - 12 to cx + 12, so they read as one cap.
            const double tx = cx + i * 20, ty = cy - r - (i ? 8 : 18);
            cairo_move_to(cr, cx - 12, cy - r + 6);
            cairo_curve_to(cr, cx + i * 8, cy - r - 4, tx - i * 4, ty + 6, tx, ty);
            cairo_curve_to(cr, tx + 2, ty + 12, cx + i * 6 + 6, cy - r, cx + 12, cy - r + 6);
            cairo_close_path(cr);
            P::shade(cr, i ? k.coat : k.trim, 2);
            cairo_arc(cr, tx, ty, 4, 0, 2 * M_PI);
            P::shade(cr, k.trim, 1.4);
        }
        break;
    case Hat::Brim: // the wide brim, the crown above it and its gold band
        P::rounded(cr, cx - r * 0.75, cy - r - 14, r * 1.5, r * 0.95 + 4, 7);
        P::shade(cr, k.trim, 2.2);
        cairo_rectangle(cr, cx - r * 0.75, cy - r * 0.72, r * 1.5, 4);
        P::set(cr, k.accent);
        cairo_fill(cr);
        // Drawn after the crown to hide its foot, which ends about 11 above the head's centre,
        // within the brim's 14.5 to 3.5.
        P::ellipse(cr, cx, cy - r * 0.5, r * 1.9, 5.5);
        P::shade(cr, k.trim, 2.2);
        break;
    case Hat::Ears:
        for (int side : {-1, 1}) {
            // The ears' centres lie about 19.8 from the head's centre, just inside the bear's
            // larger radius of 20.7, so roughly half of each stands out.
            cairo_arc(cr, cx + side * 14, cy - 14, 7, 0, 2 * M_PI);
            P::shade(cr, k.coat, 2.2);
            cairo_arc(cr, cx + side * 14, cy - 14, 3.5, 0, 2 * M_PI);
            P::set(cr, k.trim);
            cairo_fill(cr);
        }
        break;
    case Hat::Unknown:
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 22);
        cairo_move_to(cr, cx - 7, cy + 8);
        P::set(cr, P::hex(0xF2C230));
        cairo_show_text(cr, "?");
        break;
    case Hat::None: break;
    }
}

void held(cairo_t* cr, const Look& k, const Pose& p) {
    // The hand holding the thing is the right one on the screen, or the left when facing left. It
    // lies at the arm's end: y 94 is the shoulder's 66 plus the arm's length of 28.
    const double hx = 50 + (p.facing == -1 ? -1 : 1) * (20 * k.girth + 6), hy = 94 + p.bob;
    if (p.facing == 2) return;
    switch (k.hat) {
    case Hat::Helmet: // sword
        cairo_rectangle(cr, hx - 2.5, hy - 36, 5, 34);
        P::shade(cr, P::hex(0xDDE2EA), 1.8);
        cairo_rectangle(cr, hx - 8, hy - 3, 16, 4);
        P::shade(cr, k.accent, 1.6);
        // In the side views the other arm is behind the body, so the shield is left out.
        if (p.facing == 0) { // and the shield on the other arm
            cairo_arc(cr, 50 - 20 * k.girth - 6, hy - 8, 12, 0, 2 * M_PI);
            P::shade(cr, k.trim, 2);
            cairo_arc(cr, 50 - 20 * k.girth - 6, hy - 8, 4, 0, 2 * M_PI);
            P::set(cr, k.accent);
            cairo_fill(cr);
        }
        break;
    case Hat::Hood: // dagger
        cairo_move_to(cr, hx - 2, hy);
        cairo_line_to(cr, hx, hy - 16);
        cairo_line_to(cr, hx + 2, hy);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xDDE2EA), 1.4);
        break;
    case Hat::Goggles: // wrench
        cairo_rectangle(cr, hx - 2, hy - 24, 4, 24);
        P::shade(cr, P::hex(0x9AA6B8), 1.6);
        cairo_arc(cr, hx, hy - 26, 5, 0, 2 * M_PI);
        P::shade(cr, P::hex(0x9AA6B8), 1.6);
        break;
    case Hat::Witch: // wand with a star
        cairo_rectangle(cr, hx - 1.5, hy - 24, 3, 24);
        P::shade(cr, P::hex(0x6B3E1F), 1.2);
        P::star(cr, hx, hy - 27, 6, 5);
        P::shade(cr, P::hex(0xF2C230), 1.4);
        break;
    case Hat::Brim: // a lit lantern hanging from the hand
        cairo_move_to(cr, hx, hy - 2);
        cairo_line_to(cr, hx, hy + 4);
        P::inked(cr, P::hex(0x8A6A40), 1.4);
        P::rounded(cr, hx - 6, hy + 4, 12, 14, 2.5);
        P::shade(cr, P::hex(0xC8962E), 1.6);
        P::rounded(cr, hx - 3.5, hy + 7, 7, 8, 1.5);
        P::set(cr, P::hex(0xFFE0A0));
        cairo_fill(cr);
        break;
    case Hat::Jester: // the bauble stick
        cairo_rectangle(cr, hx - 1.5, hy - 20, 3, 20);
        P::shade(cr, k.accent, 1.2);
        cairo_arc(cr, hx, hy - 24, 5, 0, 2 * M_PI);
        P::shade(cr, k.trim, 1.4);
        break;
    // The robot, the bear and the silhouette hold nothing.
    default: break;
    }
}

// Depth comes from the order of the calls alone: far arm, legs, torso, hair, head, face, headgear,
// near arm and last the thing held, which lies over the hand.
void standing(cairo_t* cr, const Look& k, const Pose& p) {
    arms(cr, k, p, false);
    legs(cr, k, p);
    torso(cr, k, p);
    // The head shifts 2 towards the side the figure looks to. The remainder turns the away view's
    // 2 into 0, so seen from behind the head stays centred.
    const double cx = 50 + p.facing % 2 * 2, cy = 42 + p.bob;
    if (k.hat == Hat::Witch || k.hat == Hat::Brim) { // the hair behind
        P::rounded(cr, cx - 20, cy - 6, 40, 34, 12);
        P::shade(cr, P::hex(k.hat == Hat::Witch ? 0x2A2046 : 0xA8482A), 2);
    }
    cairo_arc(cr, cx, cy, 18 * (k.hat == Hat::Ears ? 1.15 : 1.0), 0, 2 * M_PI);
    // The robot's head is a box, so the circle just traced is thrown away before anything is
    // painted.
    if (k.hat == Hat::Antenna) {
        cairo_new_path(cr);
        P::rounded(cr, cx - 18, cy - 17, 36, 34, 6);
    }
    // From behind, the head is tinted towards the coat, as hair or a hood would cover it. The bear
    // keeps its own colour, being furred all round.
    const Rgb head = p.facing == 2 && k.hat != Hat::Ears ? P::mix(k.skin, k.coat, 0.6) : k.skin;
    if (k.hat == Hat::Antenna)
        P::shade(cr, head, 2.6);
    else
        P::shaderound(cr, head, 2.6);
    face(cr, k, cx, cy, p.facing);
    headgear(cr, k, cx, cy, p.facing);
    arms(cr, k, p, true);
    held(cr, k, p);
}

// Fits the 100 x 140 figure box into w x h; a portrait shows the head and shoulders large.
void place(cairo_t* cr, int w, int h, bool portrait) {
    // The extra 4 and 2 units are a margin for outlines. A portrait counts 70 units to the shorter
    // side, so a 140 x 140 one is drawn at scale 2.
    const double s = portrait ? std::min(w / 70.0, h / 70.0) : std::min(w / 104.0, h / 142.0);
    cairo_translate(cr, w / 2.0, portrait ? h * 0.62 : h - 2);
    cairo_scale(cr, s, s);
    // The last shift applies first to a point: the box's (50, 140) lands 2 pixels above the bottom
    // edge, or, in a portrait, (50, 45) lands at 62% of the height. The transform stays in force,
    // so callers save before and restore after.
    cairo_translate(cr, -50, portrait ? -45 : -140);
}

bool isPortrait(const std::string& n) { return P::has(n, "charicon") || P::has(n, "_icon"); }

// Traces the circle and leaves the painting to the caller, so face, clip and rim share one edge.
// The path must be empty beforehand, as cairo_arc draws a line from any current point.
void portraitRing(cairo_t* cr, int w, int h) {
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.47, 0, 2 * M_PI);
}

// The medallion's face; the figure drawn next stays inside it (clipped), so the portrait is
// a whole round picture wherever it stands, not a bust cut by the picture's bottom edge.
void portraitBack(cairo_t* cr, const Rgb& accent, int w, int h) {
    portraitRing(cr, w, h);
    P::set(cr, P::mix(accent, P::hex(0x1B1A22), 0.35));
    // Keeps the circle for the clip, which then stays until the caller's cairo_restore. A
    // cairo_save must therefore come before this function.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
}

// The medallion's rim over the figure's cut edge.
void portraitRim(cairo_t* cr, int w, int h) {
    // Call it once the clip is lifted, or the outer half of the stroke would be cut off. In a 100
    // x 100 picture the rim is 3 wide and reaches 48.5 from the centre, inside the edge at 50.
    portraitRing(cr, w, h);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, std::max(3.0, w * 0.03));
    cairo_stroke(cr);
}

// Monsters: an archetype from the words of the name.
enum class Kind { Beast, Flyer, Tentacles, Caster, Snow, Plant, Boss, Brute };

// The groups are tried in order and the first match wins: a name with both "bear" and "shaman" is
// a Beast. Any name with none of the words is a Brute, so there is always a kind to draw.
Kind kindOf(const std::string& n) {
    for (const char* w : {"wolf", "frog", "copycat", "rat", "bear", "puppy", "bunny", "drake"})
        if (P::has(n, w)) return Kind::Beast;
    for (const char* w : {"bird", "bee", "gargoyle", "banshee", "owl", "harpy", "buster"})
        if (P::has(n, w)) return Kind::Flyer;
    for (const char* w : {"squid", "kraken", "sticky", "sneezy", "angler"})
        if (P::has(n, w)) return Kind::Tentacles;
    for (const char* w :
         {"wizard", "warlock", "sorceress", "morwenna", "keymaster", "hag", "shaman"})
        if (P::has(n, w)) return Kind::Caster;
    if (P::has(n, "snowman") || P::has(n, "yeti")) return Kind::Snow;
    if (P::has(n, "cactus") || P::has(n, "gardener")) return Kind::Plant;
    if (P::has(n, "ziza")) return Kind::Boss;
    return Kind::Brute;
}

// The creature a picture shows: the map's "enemies/frog_map_01" and the fight's "frog/data"
// are the same frog, so a colour drawn from its name is the same on both.
std::string creatureOf(const std::string& n) {
    std::string s = n;
    // The file's name has to go before the last part is taken, or "frog/data" would come out as
    // "data".
    for (const std::string_view file : {"/data", "/body"})
        if (s.size() > file.size() && s.ends_with(file)) s.resize(s.size() - file.size());
    s = s.substr(s.rfind('/') + 1);
    // Cuts the map's suffix, so "enemies/frog_map_01" ends up as "frog" too.
    if (const auto map = s.find("_map_"); map != std::string::npos) s.resize(map);
    return s;
}

// Goes from the specific to the general: a few words and kinds with fixed colours, then the table
// of named creatures, then a tone picked by hash. A word tested earlier beats one further down.
Rgb monsterColour(const std::string& n, Kind kind) {
    static const std::uint32_t tones[] = {0x7BC043, 0x8E4FC8, 0xD8453B, 0x2FB8C8,
                                          0xF08A24, 0x6B7A8F, 0xF07AB8, 0xC8B27A};
    if (P::has(n, "frog") || P::has(n, "cactus")) return P::hex(0x5FA83A);
    if (P::has(n, "wolf") || P::has(n, "gargoyle")) return P::hex(0x7A8290);
    if (kind == Kind::Snow) return P::hex(0xEEF4FA);
    if (kind == Kind::Boss) return P::hex(0x8E4FC8);
    if (P::has(n, "bee")) return P::hex(0xF2C230);
    static const std::pair<const char*, std::uint32_t> named[] = {
        {"bunny", 0xC8C0B8},  {"harpy", 0x3B6FD8},  {"angler", 0x2A4A6A},  {"hag", 0x4C7A3A},
        {"shaman", 0x8A5A2C}, {"ogre", 0x7BA04A},   {"duelist", 0x3A3450}, {"minotaur", 0x6A7080},
        {"giant", 0x8FB8D8},  {"rat", 0x8A7A72},    {"copycat", 0xD08A3A}, {"bird", 0xD8453B},
        {"squid", 0xF08A24},  {"kraken", 0xD8453B}, {"sneezy", 0x7BC043},  {"sticky", 0x8E4FC8},
        {"drake", 0x4C9A6A},  {"marine", 0xC8423A}};
    for (const auto& [word, tone] : named)
        if (P::has(n, word)) return P::hex(tone);
    // Hashes the creature and not the whole name, so its pictures agree. The 8 is the number of
    // tones and must follow if the list changes.
    return P::hex(tones[P::hashOf(creatureOf(n)) % 8]);
}

// Two mirrored wings from a root at (cx, cy). The span is the reach to one side: flyer's 44 about
// x 50 puts the tips at 6 and 94, inside the box.
void wings(cairo_t* cr, Rgb c, double cx, double cy, double span) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * span * 0.4, cy - span * 0.6, cx + side * span,
                       cy - span * 0.5, cx + side * span, cy - span * 0.1);
        cairo_curve_to(cr, cx + side * span * 0.6, cy, cx + side * span * 0.4, cy + span * 0.2, cx,
                       cy + 6);
        cairo_close_path(cr);
        P::shade(cr, P::mix(c, P::hex(0xFFFFFF), 0.25), 2.2);
    }
}

// A winged creature Fliers has no picture of: a body between two wings.
void flyer(cairo_t* cr, const std::string& n, Rgb c) {
    // The wings go first, so the body hides their roots.
    wings(cr, c, 50, 46, 44);
    P::ellipse(cr, 50, 56, 20, 26);
    P::shade(cr, c, 2.6);
    if (P::has(n, "bee"))
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 31, 56 + i * 10, 38, 4);
            P::set(cr, P::ink());
            cairo_fill(cr);
        }
    Creatures::eyes(cr, 50, 40, 12, 2, !P::has(n, "bee"));
}

void snow(cairo_t* cr, const std::string& n, Rgb c) {
    // The yeti has a picture of its own and returns early; any other name of this kind gets the
    // snowman.
    if (P::has(n, "yeti")) {
        P::ellipse(cr, 50, 62, 32, 32);
        P::shade(cr, c, 2.6);
        for (int side : {-1, 1}) {
            P::ellipse(cr, 50 + side * 34, 66, 9, 22);
            P::shade(cr, c, 2.4);
            cairo_move_to(cr, 50 + side * 10, 34);
            cairo_line_to(cr, 50 + side * 24, 18);
            cairo_line_to(cr, 50 + side * 18, 38);
            cairo_close_path(cr);
            P::shade(cr, P::hex(0xC8B27A), 2);
        }
        P::ellipse(cr, 50, 50, 18, 14);
        P::shade(cr, P::hex(0x7FB8D8), 2);
        Creatures::eyes(cr, 50, 48, 12, 2, true);
        Creatures::teeth(cr, 50, 58, 10);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // From the bottom up: radii 18, 15 and 12 at y 80, 56 and 32. The balls overlap, and each
        // one covers the top of the ball below.
        cairo_arc(cr, 50, 80 - i * 24, 18 - i * 3, 0, 2 * M_PI);
        P::shaderound(cr, c, 2.6);
    }
    Creatures::eyes(cr, 50, 30, 8, 2, false);
    cairo_move_to(cr, 50, 34); // carrot
    cairo_line_to(cr, 64, 37);
    cairo_line_to(cr, 50, 39);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF08A24), 1.6);
    cairo_rectangle(cr, 38, 8, 24, 12); // hat
    P::shade(cr, P::hex(0x2A2830), 2);
}

void plant(cairo_t* cr, const std::string& n, Rgb c) {
    P::rounded(cr, 36, 20, 28, 76, 14);
    P::shade(cr, c, 2.6);
    for (int side : {-1, 1}) {
        P::rounded(cr, side < 0 ? 18 : 68, 40, 14, 30, 7);
        P::shade(cr, c, 2.4);
    }
    for (int i = 0; i < 8; ++i) { // spines
        // The x goes through 38, 48 and 58 while y moves down by 8 each time, which scatters the
        // spines in slanting rows over the stem.
        const double x = 38 + (i % 3) * 10, y = 28 + i * 8;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 3);
    }
    P::set(cr, P::hex(0xF4F1EA));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Creatures::eyes(cr, 50, 40, 10, 2, !P::has(n, "gardener"));
    P::star(cr, 50, 18, 8, 5);
    P::shade(cr, P::hex(0xF07AB8), 2);
}

void boss(cairo_t* cr, Rgb c) {
    for (int i = 0; i < 7; ++i) {
        // Seven spikes fan out from 0.1 to 0.9 pi, left to right over the top; the fourth, at half
        // pi, points straight up to (50, 14). The body drawn next hides their common root.
        const double a = M_PI * (0.1 + 0.8 * i / 6.0);
        cairo_move_to(cr, 50, 60);
        cairo_line_to(cr, 50 - std::cos(a) * 48, 60 - std::sin(a) * 46);
    }
    P::set(cr, P::mix(c, P::ink(), 0.4));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    P::ellipse(cr, 50, 62, 34, 32);
    P::shaderound(cr, c, 2.8);
    Creatures::eyes(cr, 50, 52, 12, 3, true);
    Creatures::teeth(cr, 50, 70, 14);
    P::star(cr, 50, 22, 14, 5, 0.5);
    P::shade(cr, P::hex(0xF2C230), 2.2);
}

} // namespace

namespace {

// A contestant not yet met: the figure's shape alone, dark, lit along its top left by the
// spotlight, a gold question mark on its head; its portrait the same bust in a lit medallion.
// A grey figure with a face read as a stand-in, not as someone kept secret.
void questionmark(cairo_t* cr, double cx, double cy, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "?", &e);
    // Text is placed by its baseline origin, so the measured bearings are taken off to bring the
    // middle of the visible glyph to (cx, cy).
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, "?");
    P::set(cr, P::ink());
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept and the gold fill covers the stroke's inner half, so about 0.07 of the size
    // shows as outline: 2.1 units at size 30.
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(0xF2C230));
    cairo_fill(cr);
}

// Paints the figure once into a group and then uses that as a stencil: ink all round, a light copy
// towards the top left and the dark body over both.
void mystery(cairo_t* cr, const Look& k, int w, int h, bool portrait) {
    if (portrait) {
        cairo_save(cr);
        portraitBack(cr, P::hex(0x6A2A8A), w, h);
        cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.42, h * 0.3, 0, w * 0.5, h * 0.45,
                                                            std::min(w, h) * 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.91, 0.66, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.91, 0.66, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    Look shape = k;
    // Without a hat the shared code draws no headgear, held thing or costume detail that would
    // give a character away.
    shape.hat = Hat::None;
    cairo_save(cr);
    place(cr, w, h, portrait);
    // Collects the figure off to the side. As a mask just its opacity counts, so the colours
    // standing paints with do not matter.
    cairo_push_group(cr);
    standing(cr, shape, Pose{});
    cairo_pattern_t* body = cairo_pop_group(cr);
    constexpr double OUTLINE = 2.6, RIM = 1.6;
    P::set(cr, P::ink());
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        // Eight copies, 2.6 units out in directions 45 degrees apart, add up to an even outline
        // round the shape.
        cairo_translate(cr, OUTLINE * std::cos(i * M_PI / 4), OUTLINE * std::sin(i * M_PI / 4));
        cairo_mask(cr, body);
        cairo_restore(cr);
    }
    cairo_save(cr);
    // The dark copy painted later leaves a sliver of this one at the top left. The shift is 1.6
    // both ways, about 2.26 along the diagonal and less than the outline's 2.6, so ink still shows
    // outside the light.
    cairo_translate(cr, -RIM, -RIM);
    P::set(cr, P::hex(0xFFE9A8));
    cairo_mask(cr, body);
    cairo_restore(cr);
    P::set(cr, P::hex(0x2A2046));
    cairo_mask(cr, body);
    cairo_pattern_destroy(body);
    questionmark(cr, 50, 43, 30);
    cairo_restore(cr);
    if (portrait) {
        // The restore above ended the figure's scaling; this one lifts the medallion's clip, which
        // has to happen before the rim.
        cairo_restore(cr);
        portraitRim(cr, w, h);
    }
}

} // namespace

void Figures::character(cairo_t* cr, const std::string& n, int w, int h) {
    const Look k = lookOf(n);
    const bool portrait = isPortrait(n);
    // Leaves before any state is saved here, as mystery does its own saving, clipping and rim.
    if (k.hat == Hat::Unknown) return mystery(cr, k, w, h, portrait);
    if (portrait) {
        cairo_save(cr);
        portraitBack(cr, k.accent, w, h);
    }
    const int step = stepOf(n);
    // A stride takes eight steps: step 2 gives a swing of 1, step 4 none and step 6 a swing of -1.
    // The body rises by 2 at both extremes, so it bobs twice in a stride.
    const Pose p{facingOf(n), std::sin(step * M_PI / 4), std::abs(std::sin(step * M_PI / 4)) * -2};
    cairo_save(cr);
    place(cr, w, h, portrait);
    standing(cr, k, p);
    cairo_restore(cr);
    if (portrait) {
        // Matches the save made before portraitBack and drops the clip, so that the rim is stroked
        // whole.
        cairo_restore(cr);
        portraitRim(cr, w, h);
    }
}

namespace {

// The loud bird's toes' middle across its box: it is drawn moved right and shrunk (Fliers).
constexpr double LOUDBIRDFEET = 6 + 0.92 * 55;

void monsterFigure(cairo_t* cr, const std::string& n, int w, int h) {
    const Kind kind = kindOf(n);
    const Rgb c = monsterColour(n, kind);
    // The box is 100 x 100 here, unlike the contestants' 140 high, with 2 units of margin on
    // either side.
    const double s = std::min(w / 104.0, h / 104.0);
    cairo_save(cr);
    // Centres the box across the picture and sets its foot 2 pixels above the bottom. At 208 x 208
    // the scale is 2 and the box starts at (4, 6).
    cairo_translate(cr, (w - 100 * s) / 2, h - 100 * s - 2);
    cairo_scale(cr, s, s);
    // The shadow it stands on, dark enough to read on any backdrop, its core darker: every
    // creature, walking or flying, casts it on the one floor line at the box's foot, but for
    // one floating high over no floor ("aloft").
    if (!P::has(n, "aloft")) {
        // Under the feet of one drawn off the box's middle: the loud bird stands right of it,
        // its shadow reached out left of its toes.
        const double feet = P::has(n, "loud_bird") ? LOUDBIRDFEET : 50;
        P::ellipse(cr, feet, 96, 42, 5.5);
        P::set(cr, P::ink(), 0.42);
        cairo_fill(cr);
        // The two layers add up in the middle: 1 - 0.58 * 0.7 gives about 0.59 opacity, against
        // 0.42 at the rim.
        P::ellipse(cr, feet, 96, 27, 3.5);
        P::set(cr, P::ink(), 0.3);
        cairo_fill(cr);
    }
    // A painter that answers true has drawn the creature, and those after it are not asked. The
    // order therefore decides which picture wins when more than one could draw the name.
    if (Creatures::draw(cr, n) || Fliers::draw(cr, n, c) || Crafted::draw(cr, n)) {
        cairo_restore(cr);
        return;
    }
    // Reached when none of the three took the name; the kind then picks a general picture.
    switch (kind) {
    case Kind::Beast: Beasts::draw(cr, n, c); break;
    case Kind::Flyer: flyer(cr, n, c); break;
    case Kind::Tentacles: Tentacled::draw(cr, n, c); break;
    case Kind::Caster: Casters::draw(cr, n, c); break;
    case Kind::Snow: snow(cr, n, c); break;
    case Kind::Plant: plant(cr, n, c); break;
    case Kind::Boss: boss(cr, c); break;
    case Kind::Brute: Brutes::draw(cr, n, c); break;
    }
    cairo_restore(cr);
}

} // namespace

// A monster's icon among the heroes' is a medallion like theirs, its face the stage's red.
void Figures::monster(cairo_t* cr, const std::string& n, int w, int h) {
    // The Jester met as a foe is the contestant himself, not a monster in his hat.
    if (P::has(creatureOf(n), "jester") && !isPortrait(n)) {
        // Passes the bare word and not n, so the foe stands still and faces the front whatever
        // direction or number its own name carries.
        character(cr, "jester", w, h);
        return;
    }
    if (!isPortrait(n)) {
        monsterFigure(cr, n, w, h);
        return;
    }
    cairo_save(cr);
    portraitBack(cr, P::hex(0xB0403C), w, h);
    // The whole figure goes into the medallion, not a bust. It balances its own saves, so the clip
    // is still in force until the restore below.
    monsterFigure(cr, n, w, h);
    cairo_restore(cr);
    portraitRim(cr, w, h);
}

} // namespace art
