#pragma once

#include <memory>
#include <string>
#include <vector>

class LocaleFont;

// Shown lines broken where LineBreaks allows (spaces; between Chinese and Japanese
// characters) so that none is wider than a width in a font: what a panel of fixed width
// prints in the readable face rather than a smaller one.
class LineFit {
public:
    // Each line as it is when it fits, else as many lines as it takes, each ending at the
    // last break that fits; a word wider than the width stands alone on its line.
    static std::vector<std::string> wrapped(const std::vector<std::string>& lines, double width,
                                            const std::shared_ptr<LocaleFont>& font);
    // Each line filled up to the width before it breaks (a last word not left alone where a
    // little less width brings another down to it): running text in a box, where even lines
    // left the box's right half bare as if broken by hand.
    static std::vector<std::string> filled(const std::vector<std::string>& lines, double width,
                                           const std::shared_ptr<LocaleFont>& font);
    using Wrap = std::vector<std::string> (*)(const std::vector<std::string>&, double,
                                              const std::shared_ptr<LocaleFont>&);
    // As wrap (wrapped unless given), worked out again only when the lines, width or font
    // differ from the last call's: a panel asks for its lines every frame. One fit keeps one
    // way of wrapping.
    const std::vector<std::string>& fitted(const std::vector<std::string>& lines, double width,
                                           const std::shared_ptr<LocaleFont>& font,
                                           Wrap wrap = &LineFit::wrapped);
    // The font itself when a shown line fits width in it, else the font scaled down to fit,
    // never under the legible size: a label in a long translation on a plate of fixed width.
    static std::shared_ptr<LocaleFont> shrunk(const std::string& shown, double width,
                                              const std::shared_ptr<LocaleFont>& font);

private:
    std::vector<std::string> asked_, fitted_;
    double width_ = -1;
    std::weak_ptr<LocaleFont> font_;
};
