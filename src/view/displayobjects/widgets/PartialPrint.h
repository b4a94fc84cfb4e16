/*
 * Adds a fraction to Print's calls, so that a line can appear from its start up to a given share.
 * The plain print calls set up the text and the fraction; the draw variants also put the line on
 * screen.
 */
#pragma once

#include "displayobjects/widgets/Print.h"

namespace displayobjects {

// A text line of which only a leading fraction shows: the whole text is laid out and measured
// once, the fraction only decides how many glyphs are drawn.
class PartialPrint : public Print {
public:
    static const dyn::Class& reflection();
    // The functions here hide Print's of the same names and are not virtual: a call through a
    // Print reference runs Print's version, without a fraction.
    void internalprint(double x, double y, const std::string& text, double fraction,
                       int col = 0xFFFFFF, double alpha = 1.0, FontPtr font = nullptr,
                       int align = -1);
    void translate(double x, double y, const std::string& text, double fraction, int col = 0xFFFFFF,
                   double alpha = 1.0, FontPtr font = nullptr, int align = -1);
    void no_translate(double x, double y, const std::string& text, double fraction,
                      int col = 0xFFFFFF, double alpha = 1.0, FontPtr font = nullptr,
                      int align = -1);
    void drawtranslate(double x, double y, const std::string& text, double fraction,
                       int col = 0xFFFFFF, double alpha = 1.0, FontPtr font = nullptr,
                       int align = -1);
    void drawno_translate(double x, double y, const std::string& text, double fraction,
                          int col = 0xFFFFFF, double alpha = 1.0, FontPtr font = nullptr,
                          int align = -1);
    void drawno_translate_supportsymbols(double x, double y, const std::string& text,
                                         double fraction, int col = 0xFFFFFF, double alpha = 1.0,
                                         FontPtr font = nullptr, int align = -1);

    // The fraction of the last print, held within 0 and 1. The text field has its own copy, which
    // is the one its draw reads.
    double percent = 0;
    int charindex = 0;
};

} // namespace displayobjects
