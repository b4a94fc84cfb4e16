/*
 * Prints a line of which a leading fraction shows. Each print call, after any translation, ends in
 * internalprint, which sets up the field through Print's place and gives it the whole text along
 * with the clamped fraction; the field's draw then applies that fraction to the laid-out text.
 * Characters are counted by their UTF-8 lead bytes, so a cut does not split one.
 */
#include "displayobjects/widgets/PartialPrint.h"

#include <algorithm>
#include <cmath>

#include "game/locale/MyLocale.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {
int oralign(int align) { return align == -1 ? lumenkit::Text::align() : align; }

// The first n characters (not bytes) of a UTF-8 text.
std::string leadingchars(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        // With "aéb" and n = 2 the first round takes one byte and the second takes the two of é,
        // so 3 bytes are kept. An n beyond the end keeps the whole text.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

std::size_t charcount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

void PartialPrint::internalprint(double x, double y, const std::string& text, double fraction,
                                 int col, double alpha, FontPtr font, int align) {
    percent = std::clamp(fraction, 0.0, 1.0);
    place(x, y, text, col, alpha, std::move(font), align);
    // Goes in before set_text, which draws at once when the text differs from the last one.
    textfield->percent = percent;
    // Rounded down: 10 characters at 0.35 give 3, and the last one counts only at a full 1.0.
    const auto n = static_cast<std::size_t>(std::trunc(percent * charcount(text)));
    textfield->set_text(text);
    textfield->partialtext = leadingchars(text, n);
    textfield->partial = true;
    once = true;
}

void PartialPrint::translate(double x, double y, const std::string& text, double fraction, int col,
                             double alpha, FontPtr font, int align) {
    // Translated before the count, so the fraction is taken of the text that is shown.
    internalprint(x, y, MyLocale::translate(text), fraction, col, alpha, std::move(font),
                  oralign(align));
}

void PartialPrint::no_translate(double x, double y, const std::string& text, double fraction,
                                int col, double alpha, FontPtr font, int align) {
    internalprint(x, y, text, fraction, col, alpha, std::move(font), oralign(align));
}

void PartialPrint::drawtranslate(double x, double y, const std::string& text, double fraction,
                                 int col, double alpha, FontPtr font, int align) {
    translate(x, y, text, fraction, col, alpha, std::move(font), align);
    draw();
}

void PartialPrint::drawno_translate(double x, double y, const std::string& text, double fraction,
                                    int col, double alpha, FontPtr font, int align) {
    no_translate(x, y, text, fraction, col, alpha, std::move(font), align);
    draw();
}

void PartialPrint::drawno_translate_supportsymbols(double x, double y, const std::string& text,
                                                   double fraction, int col, double alpha,
                                                   FontPtr font, int align) {
    drawno_translate(x, y, text, std::clamp(fraction, 0.0, 1.0), col, alpha, std::move(font),
                     align);
}

} // namespace displayobjects
