#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/gpu/Matrix.h"
#include "lumenkit/AlignMarker.h"

namespace kit::display {
class Stage;
}

namespace lumenkit {

class Fontfile;
class Fontclass;

// The immediate-mode text layer: pick a font and size, then draw or measure strings.
// Every draw takes the next text field of the current font-and-size pool; the pools are
// rewound by resettextfields at the start of each update.
// Coordinates at or below -5000 name an anchor plus an offset.
class Text : public AlignNames {
public:
    struct State {
        std::vector<std::shared_ptr<Fontfile>> fontfile;
        std::map<std::string, int> fontfileindex;
        std::map<std::string, double> fontlastsize;
        std::vector<std::shared_ptr<Fontclass>> typeface;
        std::map<std::string, int> typefaceindex;
        // Font keys setfont has loaded once: a key that no type name matches (a failed
        // or renamed font) is not loaded, nor logged, again.
        std::set<std::string> loadedkeys;
        kit::gpu::Matrix fontmatrix;
        int currentindex = -1;
        std::string currentfont = "null";
        double currentsize = -1;
        int align = 0;
        double t1 = 0, t2 = 0, t3 = 0;
        double textrotate = 0;
        double textrotatexpivot = 0, textrotateypivot = 0;
        double tempxpivot = 0, tempypivot = 0;
        int wordwrapwidth = 0;
        bool inputfocus = false;
        int inputmaxlength = 0;
        std::string inputbuffer;
        kit::display::Stage* gfxstage = nullptr;
    };
    static State& state();
    // Back to class-initialisation values, forgetting every registered font (tests).
    static void reset();

    // Set-up.
    static void init();
    static void defaultfont();
    static void setstage(kit::display::Stage* stage);
    static void resettextfields();

    // Fonts and sizes.
    static void setfont(const std::string& name, const std::string& fallback = "", double size = 1,
                        bool highres = false, double extrakerning = 1);
    static void addfont(const std::optional<std::string>& name,
                        const std::optional<std::string>& fallback, double size = -1,
                        bool highres = false, double extrakerning = 1);
    static void addtypeface(const std::string& name, double size);
    static void changesize(double size);
    static std::string get_font();
    static std::string set_font(const std::string& name);
    static double get_size();
    static double set_size(double size);
    static int get_wordwrap();
    static int set_wordwrap(int width);
    static void rotation(double angle, int xpivot = 0, int ypivot = 0);

    // The horizontal alignment display applies (an anchor value or pixels).
    static int& align() { return state().align; }
    static std::string& inputbuffer() { return state().inputbuffer; }
    static int& inputmaxlength() { return state().inputmaxlength; }
    static bool& inputfocus() { return state().inputfocus; }

    // Drawing and measuring.
    static void display(double x, double y, const std::string& text, int colour = 0xFFFFFF,
                        double alpha = 1);
    static double width(const std::string& text);
    static double height(const std::string& text = "?");
    static double currentwidth();
    static double currentheight();
    static double alignx(double x);
    static double aligny(double y);
    static double aligntextx(const std::string& text, double x);
    static double aligntexty(const std::string& text, double y);

    // One-line text input.
    static bool input(double x, double y, int colour = 0xFFFFFF, double alpha = 1);
    static std::string get_inputresult();

    // The typeface key: name, "_", size in shortest form (24, 1.5, 0.1).
    static std::string typefacekey(const std::string& name, double size);
    static Fontclass* currenttypeface();

private:
    using Anchor = AlignMarker::Kind;
    // Stores t1, t2, t3 and picks the nearest anchor of a value at or below -5000.
    static Anchor resolve(double v);
    static Fontclass& current();
    // An anchor value against the screen (mid, full) and the current text's size, or
    // against a text's own size.
    static double alignscreen(double v, int mid, int full, double (*size)());
    static double aligninto(double v, const std::string& text, double (*size)(const std::string&));
};

} // namespace lumenkit
