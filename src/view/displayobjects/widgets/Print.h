#pragma once

#include <memory>
#include <string>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/Reflected.h"

class LocaleFont;
namespace dyn {
class Class;
}

namespace displayobjects {

// One line of text a screen prints again every frame; only what changed is passed on to its
// text field, so an unchanged line lays nothing out.
class Print : public dyn::Reflected {
public:
    using FontPtr = std::shared_ptr<LocaleFont>;
    Print() = default;
    Print(const Print&) = delete;
    Print& operator=(const Print&) = delete;
    static const dyn::Class& reflection();

    void internalprint(double x, double y, const std::string& text, int col = 0xFFFFFF,
                       double alpha = 1.0, FontPtr font = nullptr, int align = -1);
    void draw();
    void drawonce();
    void remove();
    void dispose();
    void translate(double x, double y, const std::string& text, int col = 0xFFFFFF,
                   double alpha = 1.0, FontPtr font = nullptr, int align = -1);
    void no_translate(double x, double y, const std::string& text, int col = 0xFFFFFF,
                      double alpha = 1.0, FontPtr font = nullptr, int align = -1);
    void drawtranslate(double x, double y, const std::string& text, int col = 0xFFFFFF,
                       double alpha = 1.0, FontPtr font = nullptr, int align = -1);
    void drawno_translate(double x, double y, const std::string& text, int col = 0xFFFFFF,
                          double alpha = 1.0, FontPtr font = nullptr, int align = -1);

    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double set_x(double value);
    double set_y(double value);
    double get_alpha() const { return _alpha; }
    double set_alpha(double value);
    double get_width() const { return textfield ? textfield->width : 0; }
    double get_height() const { return textfield ? textfield->height : 0; }
    // Where the middle of its letters lies as last drawn; its top without a field.
    double lettersmiddle() const;
    // How far below the y it is printed at its letters' middle lies, measured without a
    // draw: 0 without a field.
    double lettersdrop();

    bool once = false;
    double _x = 0, _y = 0;
    double width = 0, height = 0;
    double _alpha = 0;
    std::shared_ptr<LumenkitTextField> textfield;

protected:
    // Creates or updates the text field for this frame, up to (not including) its text.
    void place(double x, double y, const std::string& text, int col, double alpha, FontPtr font,
               int align);
};

} // namespace displayobjects
