#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class TitledPanel;
}
namespace elements::templates {
class CreditTemplate;
}

namespace states {

// The credits: eight pages of the credits table turned with two arrows, and "Title". Opened
// from the title to browse, or after an episode's ending, which also counts the win.
class Credits : public GameScreen<Credits> {
public:
    using Entry = elements::templates::CreditTemplate;
    static constexpr int LASTPAGE = 7;
    // The section naming the localisation partner; the credits table uses it as a category.
    static constexpr const char* PARTNERHEADER = "Localisation by Quillmoor";
    static constexpr const char* PARTNERNAME = "Quillmoor";

    // An enemy's two-frame portrait, by pooled image ids.
    struct Portrait {
        std::string imageid, buttonid;
        std::vector<std::string> frames;
    };
    struct State {
        int creditpage = 0;
        bool fromtitlescreen = false;
        StageBackdrop backdrop;
        std::map<std::string, Portrait> animated_overworld;
        // The player's season in figures, under a page short enough to leave it room.
        std::shared_ptr<displayobjects::TitledPanel> season;
        // Its figures' lines, counted once an entry: the season does not change while the
        // credits run.
        std::vector<std::string> seasonlines;
        // The plates the page arrows and their words stand on: back, next.
        std::array<std::shared_ptr<displayobjects::LumenkitSprite>, 2> arrowplates;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Credits".
    static const dyn::Class& reflection();

    static void simpleversion();
    static void fancyversion();
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    static void localresize() { state().backdrop.fitscreen(); }
    // What "Title" does once the screen is black.
    static void leave();

    // The page's header (before translation) and its y.
    static std::string pageheader(int page);
    static double pagey(int page);
    // The page; the stage's y below its last line, or none for a page that fills the stage.
    static std::optional<double> drawpage(int page);
    // Under the page's last line: the episodes won and the contestants played of all.
    static void drawseason(double below);
    static void showteam(double y);
    // These two give the y below their last line.
    static double showsection(const std::string& header, double y);
    static void showdoublesection(const std::string& header, double y);
    static void showbetatesters(double y);
    static double shownamesonly(const std::string& header, double y);
    static void showcreditline(double x, double y, const Entry& entry, bool withrole = true);
    static void showcreditline_team(double x, double y, const Entry& entry);
    // A line's picture drawn at scale, its right edge at x and its middle at y.
    static bool getanimatedoverworld(double x, double y, const std::string& imagename,
                                     const std::string& key, bool asbutton = false,
                                     double alpha = 1.0, double scale = 1.0);
    // The key the translation tables hold a header or role under.
    static std::string translationkey(const std::string& text);
    // Page 0's six lines: the entry of each place, left and right by rows.
    static std::vector<int> teamorder(const std::string& language);

private:
    static void drawframe();
    static void header(const std::string& text, double y);
    static void arrows();
    static void showarrowplate(bool next, double x, double width, double y, bool hovered);
    static void hidearrow(const std::string& wordid, int plate);
    // An arrow with its word beside it ("Back", "Next"), left of it or right.
    static bool arrow(double x, double y, const std::string& id, const std::string& image,
                      const std::string& word, bool wordleft);
};

} // namespace states
