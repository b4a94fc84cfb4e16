#pragma once

#include <map>
#include <memory>
#include <string>

#include "displayobjects/widgets/PrintCache.h"
#include "dyn/Reflected.h"

class LocaleFont;
namespace kit::display {
class TextField;
}
namespace dyn {
class Class;
}

namespace displayobjects {

// The one way text reaches the logical screen: a kit text field placed by screen anchor and
// offset, its layout and measurement shared through the print cache.
class LumenkitTextField : public dyn::Reflected {
public:
    using CacheMap = std::map<std::string, std::shared_ptr<PrintCache>>;

    LumenkitTextField(double x, double y, const std::string& text, int col = 0xFFFFFF,
                      double alpha = 1.0, std::shared_ptr<LocaleFont> font = nullptr);
    ~LumenkitTextField() override;
    static const dyn::Class& reflection();
    LumenkitTextField(const LumenkitTextField&) = delete;
    LumenkitTextField& operator=(const LumenkitTextField&) = delete;

    // --- the class-wide print cache ---
    struct State {
        std::unique_ptr<CacheMap> map;
        void reset() { map.reset(); }
    };
    static State& state();
    static void init();
    static CacheMap& printcache();
    static std::string cachekey(const std::string& text, const LocaleFont& font);
    static std::shared_ptr<PrintCache> compose(const std::string& text, LocaleFont& font,
                                               int textalign);
    static void clearcache();

    void screenalign(double h, double v);
    void localcompose();
    void draw();
    // Lays the text out if its text or face changed since (as draw does), and where draw
    // puts the laid-out field's top for the field's y.
    double drawntop();
    void remove();
    void dispose();

    int get_col() const { return _col; }
    int set_col(int value);
    const std::string& get_text() const { return _text; }
    const std::string& set_text(const std::string& value);
    kit::display::TextField* kitfield() { return textfield.get(); }

    int _col = 0xFFFFFF;
    std::string _text;
    double width = 0, height = 0;
    double x = 0, y = 0;
    bool attached = false;
    int textalign = 0;
    double alpha = 1.0;
    bool partial = false;
    std::string partialtext;
    std::shared_ptr<LocaleFont> font;
    double halign = 0, valign = 0;
    std::shared_ptr<PrintCache> textcache;
    double percent = 1.0;
    std::shared_ptr<kit::display::TextField> textfield;
    bool skipclear = false;
};

} // namespace displayobjects
