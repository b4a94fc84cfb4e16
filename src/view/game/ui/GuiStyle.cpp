/*
 * Keeps a constant table of colour schemes and copies the one with a given name into the seven
 * fields of a style. The constructor goes through the same setstyle, and reflection exposes both
 * the fields and that method, so a scheme can be switched by name or changed colour by colour.
 */
#include "game/ui/GuiStyle.h"

#include <array>

#include "dyn/ClassBuilder.h"

namespace guiparts {

namespace {

struct Scheme {
    const char* name;
    std::array<int, 7> colours; // button, shadow, border, highlight, active, header, text
};

constexpr std::array<Scheme, 3> SCHEMES{{
    {"dark", {0x7D7D7D, 0x161616, 0x595959, 0xB2B2B2, 0xD7D7D7, 0x949494, 0xFFFFFF}},
    {"darkblue", {0x546E8F, 0x07162B, 0x37485F, 0x96A9C1, 0xC5D2E2, 0xA8B8CC, 0xFFFFFF}},
    {"light", {0xC0C0C0, 0x404040, 0x909090, 0xD0D0D0, 0xE0E0E0, 0xFFFFFF, 0x000000}},
}};

} // namespace

void GuiStyle::setstyle(const std::string& name) {
    for (const auto& s : SCHEMES) {
        // Compares characters, case included: "Dark" matches no row, so the loop runs out and the
        // fields stay as they were, which is 0 throughout in a newly built style.
        if (name != s.name) continue;
        // The indexes below follow the column order of Scheme::colours; a column moved there must
        // move here too.
        const auto& c = s.colours;
        button = c[0];
        shadow = c[1];
        border = c[2];
        highlight = c[3];
        activehighlight = c[4];
        windowheader = c[5];
        textcol = c[6];
        return;
    }
}

const dyn::Class& GuiStyle::reflection() {
    using S = GuiStyle;
    static const dyn::Class& cls = dyn::ClassBuilder<S>("_Gui.GuiStyle")
                                       .constructor<std::string>()
                                       .field("button", &S::button)
                                       .field("shadow", &S::shadow)
                                       .field("border", &S::border)
                                       .field("highlight", &S::highlight)
                                       .field("activehighlight", &S::activehighlight)
                                       .field("windowheader", &S::windowheader)
                                       .field("textcol", &S::textcol)
                                       .method("setstyle", &S::setstyle)
                                       .build();
    return cls;
}

} // namespace guiparts
