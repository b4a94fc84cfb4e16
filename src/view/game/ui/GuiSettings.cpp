/*
 * Fills in one fixed set of widget sizes and registers them by field name for reflection. The
 * constructor derives the spacing, box sizes and text offsets from the text height and from box
 * heights already cut to whole numbers, so its assignments must keep their order. The font and
 * size passed in are only stored.
 */
#include "game/ui/GuiSettings.h"

#include <cmath>

#include "dyn/ClassBuilder.h"

namespace guiparts {

GuiSettings::GuiSettings(std::string font_, double size_) : font(std::move(font_)), size(size_) {
    auto whole = [](double v) { return static_cast<int>(std::trunc(v)); };
    textheight = 91.0;
    buttonheight = whole(163.8);
    buttonwidth = whole(693.0);
    // Three quarters of the text height: 91 * 0.75 = 68.25, cut to 68.
    buttonspacing = whole(textheight * 0.75);
    scrollbarwidth = whole(textheight);
    checkboxsize = whole(textheight);
    inputboxsize = whole(textheight * 1.2);
    // Centres the text in the button, then lifts it by 5: 81.5 - 45.5 - 5 = 31. This starts from
    // the buttonheight already cut to 163, not from 163.8.
    buttontextyoffset = whole(buttonheight * 0.5 - textheight * 0.5 - 5);
    inboxboxtextyoffset = whole(inputboxsize * 0.5 - textheight * 0.5);
}

const dyn::Class& GuiSettings::reflection() {
    using S = GuiSettings;
    static const dyn::Class& cls = dyn::ClassBuilder<S>("_Gui.GuiSettings")
                                       .constructor<std::string, double>()
                                       .field("buttonwidth", &S::buttonwidth)
                                       .field("buttonheight", &S::buttonheight)
                                       .field("buttonspacing", &S::buttonspacing)
                                       .field("scrollbarwidth", &S::scrollbarwidth)
                                       .field("checkboxsize", &S::checkboxsize)
                                       .field("inputboxsize", &S::inputboxsize)
                                       .field("font", &S::font)
                                       .field("size", &S::size)
                                       .field("textheight", &S::textheight)
                                       .field("buttontextyoffset", &S::buttontextyoffset)
                                       .field("inboxboxtextyoffset", &S::inboxboxtextyoffset)
                                       .build();
    return cls;
}

} // namespace guiparts
