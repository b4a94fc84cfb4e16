#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The finale host as the fight's set shows her past her figure: a giant who leans over the
// stage, her gloved hand gripping the lamp rig at the top of the hero's view and her gown's
// sequins over the gown's waving shape.
class Host {
public:
    // Her right glove near the picture's right side, fingers curled over a piece of the rig
    // at its middle height, the purple cuff reaching up off the top; the rest, where her
    // figure, her health and her rule's panel stand at the hero's view, is left clear.
    static void hands(cairo_t* cr, const std::string& n, int w, int h);
    // Sequin stars and folds inside the gown's silhouette (narrower at the top, as the
    // gown's shape is), fading out toward its edges; its waving foot stays the gown's own.
    static void gown(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
