#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The finale host as the fight's set shows her past her figure: a giant who leans over the
// stage, her skirt spread behind her face where she speaks, her gloved hands gripping the
// lamp truss of her stage from above.
class Host {
public:
    // Her two gloves gripping the truss's lower chord near the picture's sides, mirrored, each
    // whole, its purple sleeve reaching down to it from beside the view.
    static void hands(cairo_t* cr, const std::string& n, int w, int h);
    // The six contestants lined up side by side in the stage's shadow, each rimmed in a
    // colour of its own.
    static void contestants(cairo_t* cr, const std::string& n, int w, int h);
    // Her skirt: a flared purple silhouette, shaded and folded, with a gold-trimmed scalloped
    // hem and sequins; the waving shape behind it shows past the hem as its lining.
    static void gown(cairo_t* cr, const std::string& n, int w, int h);
    // Her figure as her stage shows it (spikes, star crown, three eyes, toothed grin) leaning
    // into the hero's view at the top right, whole, her shoulder coming in from the right side
    // and her arm reaching across to a glove raised toward the stage.
    static void face(cairo_t* cr, const std::string& n, int w, int h);
    // One leg of the velvet curtain that frames her stage at a side of the view (the name says
    // which: "left" or "right"): her sleeves, her leaning shoulder and the truss's ends go
    // behind it, so that what the view's edge meets is her theatre and never her body.
    static void drape(cairo_t* cr, const std::string& n, int w, int h);
    // The lamp truss across the stage: a steel lattice.
    static void rig(cairo_t* cr, const std::string& n, int w, int h);
    // The stage lamps hung under the truss in the same picture's place, their soft beams
    // falling below: apart from it, so that they can dim while the truss stays.
    static void lamps(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
