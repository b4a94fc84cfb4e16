#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The finale host as the fight's set shows her past her figure: a giant who leans over the
// stage, her skirt spread behind her face where she speaks, her gloved hand gripping the
// lamp rig at the top of the hero's view, and the lamp truss of her stage below.
class Host {
public:
    // Her two gloves at one height near the picture's sides, each gripping an upright piece of
    // the rig, its purple sleeve reaching in from its side; the rest, where her figure, her
    // health and her words stand, is left clear.
    static void hands(cairo_t* cr, const std::string& n, int w, int h);
    // Her skirt: a flared purple silhouette, shaded and folded, with a gold-trimmed scalloped
    // hem and sequins; the waving shape behind it shows past the hem as its lining.
    static void gown(cairo_t* cr, const std::string& n, int w, int h);
    // Her face leaning into the hero's view from over the top right corner: her whole top
    // hat tipped toward the stage inside the picture, its brim and gold star band, her three
    // eyes and her toothed grin, the spikes of her figure round it.
    static void face(cairo_t* cr, const std::string& n, int w, int h);
    // A glove gripping a rail near the picture's side ("left" or "right" in n), whole, only its
    // sleeve reaching in from that edge.
    static void reach(cairo_t* cr, const std::string& n, int w, int h);
    // The lamp truss across the stage: a steel lattice.
    static void rig(cairo_t* cr, const std::string& n, int w, int h);
    // The stage lamps hung under the truss in the same picture's place, their soft beams
    // falling below: apart from it, so that they can dim while the truss stays.
    static void lamps(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
