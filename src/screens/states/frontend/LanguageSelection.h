#pragma once

#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace displayobjects {
class LumenkitSprite;
}

class LocaleFont;

namespace dyn {
class Class;
}

namespace states {

// The first start's question: which language, windowed or full screen. A choice takes
// effect at once; "Play" keeps it, loads the game data in it and opens the title.
class LanguageSelection : public GameScreen<LanguageSelection> {
public:
    struct State {
        StageBackdrop backdrop;
        // The options' face, the game role of the language it was grown for at the choice
        // size: that role takes every language's letters from the Latin face behind it.
        std::shared_ptr<LocaleFont> listfont;
        std::string listlanguage;
        // The plate the list and the window modes stand on.
        std::shared_ptr<displayobjects::LumenkitSprite> plate;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.LanguageSelection".
    static const dyn::Class& reflection();

    // The grid's columns for n languages: one up to 9, two up to 20, then three.
    static int calcColumns(int n);
    // A language's option: its own name, and for another than the current one its name
    // in the current language, in grey with underscores for spaces.
    static std::string label(const std::string& language, const std::string& current);

    static void init() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();
    static void localresize() { state().backdrop.fitscreen(); }
    // What "Play" does once the screen is covered.
    static void confirm();

private:
    // The grid's options laid out: their languages and labels, the face's scale, the rows a
    // column holds, each column's width and the first column's x from the screen's middle.
    struct Grid {
        std::vector<std::string> languages, labels;
        double scale = 1;
        int rows = 1, left = 0;
        std::vector<int> widths;
    };
    static Grid gridlayout();
    // The grid's first row from the screen's middle, under the page's heading.
    static int gridtop(int rows);
    // The language clicked this frame, or empty.
    static std::string languagegrid(const Grid& grid);
    // The plate under the list and the window modes, from the grid's left to its right.
    static void showplate(const Grid& grid);
    static std::vector<std::string> offeredlanguages();
    using FontPtr = std::shared_ptr<LocaleFont>;
    // The current language's list face, grown anew after a change of language.
    static const FontPtr& listfont();
    // The face an option's label is drawn in, times scale.
    static FontPtr optionfont(const std::string& language, double scale);
    // The widest option with its box of each column of rows options, on the logical screen,
    // its face times scale.
    static std::vector<int> columnwidths(const std::vector<std::string>& languages,
                                         const std::vector<std::string>& labels, int rows,
                                         double scale);
    // The options' faces at the choice size, or as much smaller (down to the legible size) as
    // keeps the grid's columns between the curtains.
    static double gridscale(const std::vector<std::string>& languages,
                            const std::vector<std::string>& labels, int rows);
    static void windowoptions(double gridleft);
    // The window modes' own group under the list: a rule across and their heading at the
    // list's left edge, in line with its first column, before the modes' boxes at optionx.
    static void windowheading(double optionx, double gridleft, double y);
    // "Language" over the list.
    static void heading();
    static void translatorcredit();
    static constexpr const char* TRANSLATORCREDIT = "_language_ translation by _translator_";
    // On the logical screen: the room between one column's widest option and the next
    // column, and the grid's room between the curtains.
    static constexpr int COLUMNGAP = 120;
    static constexpr int GRIDROOM = 2400;
    // The rule over the window modes: its width, its thickness and its rise above their first
    // row.
    static constexpr double RULEWIDTH = 1500, RULETHICK = 6, RULERISE = 48;
    // The page's heading under the valance, and the grid's drop below it.
    static constexpr double HEADINGY = 228;
    static constexpr int GRIDDROP = 90;
};

} // namespace states
