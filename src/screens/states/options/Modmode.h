#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "states/frontend/GameScreen.h"

class LocaleFont;

namespace dyn {
class Class;
}
namespace displayobjects {
class Button;
class LumenkitSprite;
class Print;
class ScrollFieldControl;
class TitledPanel;
} // namespace displayobjects
namespace modkit {
class ModMetadata;
}

namespace states {

class ModalPopup;
class RMModMetaData;

// The mod manager: lists the installed mods, shows one, orders the ones to load and starts
// the program again with them (mods never change while it runs); also chooses the mods
// folder and creates a new empty mod.
class Modmode : public GameScreen<Modmode> {
public:
    static constexpr std::size_t PACKLINES = 49;
    static constexpr std::size_t IDLENGTH = 30;
    static constexpr int WHITE = 0xFFFFFF, RED = 0xFF0000;
    // A new mod's version until another is typed.
    static constexpr const char* DEFAULTVERSION = "0.0.0";
    // The boards across the stage under the buttons' row: the two lists and the mod shown;
    // the New Mod and the mods-folder pages hold their form on one board as wide as all.
    enum Board { INSTALLEDBOARD, LOADBOARD, DETAILBOARD, FORMBOARD, BOARDS };
    // The stage shows between the boards and under them, its floor below BOARDFOOT: boards
    // to the stage's edges hid the backdrop.
    static constexpr double BOARDTOP = 300, BOARDMARGIN = 90, LISTWIDTH = 1000, BOARDGAP = 90;
    static constexpr double BOARDFOOT = 1890;
    // A mod's crest, where it has no picture of its own, as large as the shipped icon's; a
    // mod's picture or crest stands in a frame this much wider.
    static constexpr double CRESTSIZE = 464, ICONFRAME = 520;
    // A face grown from one of the language's faces, grown again only for another face.
    struct GrownFace {
        std::shared_ptr<LocaleFont> face;
        std::string from;
    };
    // A line of a list board's guide: the text shown, its colour and whether it heads it.
    struct GuideLine {
        std::string text;
        int colour;
        bool heading;
    };

    // A folder's path as a guide shows it, on one line or broken into lines no wider than
    // width in font: asked every frame, worked out again only for another path, width, face
    // or form.
    struct PathFit {
        std::string path;
        double width = -1;
        std::weak_ptr<LocaleFont> font;
        bool oneline = false;
        std::vector<std::string> lines;
    };

    // A part of the game a mod changes, in a player's words, and the author's lines naming
    // the files that change it.
    struct ChangedPart {
        std::string part;
        std::vector<std::string> files;
        // The emblem on the crest of a mod without a picture whose first change it is.
        std::string emblem;
    };

    // Installing a downloaded mod over the local one: the download's record, where the
    // store put it, and the mod's folder in the mods folder.
    struct OverwritePrompt {
        std::shared_ptr<RMModMetaData> cloud;
        std::string install;
        std::string local;
    };

    struct State {
        std::string currentscreen;
        // The page drawn last frame: a change of page takes the old page's widgets off.
        std::string shownscreen;
        std::shared_ptr<displayobjects::LumenkitSprite> background;
        std::vector<std::shared_ptr<displayobjects::Button>> button;
        std::vector<std::shared_ptr<displayobjects::Print>> textfield;
        std::vector<std::shared_ptr<displayobjects::Print>> modpacktext;
        std::shared_ptr<displayobjects::ScrollFieldControl> modscroll, loadscroll;
        // The boards the page's parts stand on, by Board.
        std::vector<std::shared_ptr<displayobjects::TitledPanel>> boards;
        std::vector<std::string> modlist;
        // The installed mods' titles by id, for the lists' rows (ids stay under them).
        std::map<std::string, std::string> titles;
        std::vector<std::string> loadlist;
        std::string selectedmod;
        std::vector<std::shared_ptr<RMModMetaData>> modinfos;
        std::shared_ptr<displayobjects::LumenkitSprite> icon;
        std::string currenticonname;
        // The shipped default icon's bytes, read once: a mod still carrying it has no icon of
        // its own. The initials' face, grown once for each language's face.
        std::optional<std::string> defaulticon;
        PathFit pathfit;
        GrownFace initialsface, guideface;
        // Mods whose icon was tried (decoded once each; a bad one is logged once).
        std::set<std::string> icontried;
        // The files the mod shown changes, listed once when it is first shown.
        std::string changesof;
        std::vector<ChangedPart> changes;
        std::shared_ptr<ModalPopup> popup;
        std::string newmodid, titleText, authorText, descriptionText;
        std::string versionText = DEFAULTVERSION;
        std::string modidCheck;
        std::optional<int> modidColor;
        std::string versionCheck = "example: 1.0.0";
        int versionColor = WHITE;
        bool checkedcclicense = true, checkedmitlicense = true;
        std::vector<OverwritePrompt> overwritePrompts;
        // The mods-folder page: the folder as typed, and what is wrong with it.
        std::string pathText, pathCheck;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Modmode".
    static const dyn::Class& reflection();

    static void reset() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();

    static void updateBrowse();
    static void updateNewmod();
    static void clearpage();
    // The new mod's page, its first box taking the keys.
    static void newMod();
    static void inspectMod(const std::string& id);
    // A folder of the mods folder whose metadata the last scan refused.
    static bool unlisted(const std::string& id);
    // The mod's reports of this start and of the last scan, wrapped for the detail panel, at
    // most PROBLEMLINES lines.
    static std::vector<std::string> problemlines(const std::string& id);
    static std::vector<std::string> wrapped(const std::string& text, std::size_t width);
    // A folder's path in lines of at most width characters, broken before a "/" where it
    // can be; a part longer than a line is cut.
    static std::vector<std::string> pathlines(const std::string& path, std::size_t width);
    // A path's lines as pathlines gives them, each as long as fits lets it be.
    static std::vector<std::string> fittedpath(const std::string& path,
                                               const std::function<bool(const std::string&)>& fits);
    // A path on one line: as it is where it fits, else whole parts from its middle left out
    // for "...", its first part and as many of its last as fit kept; a part too long for that
    // is cut at its start.
    static std::string elidedpath(const std::string& path,
                                  const std::function<bool(const std::string&)>& fits);
    // A folder as a player reads it: the home folder (when given) shown as "~".
    static std::string readablepath(const std::string& path, const std::string& home);
    static constexpr std::size_t PROBLEMLINES = 14, PROBLEMWIDTH = 90;
    static const modkit::ModMetadata* getMod(const std::string& id);
    static void movemod(const std::string& id, int step);
    static void changeIcon(const std::string& name);
    static void syncMods();
    static void refreshmodlist();
    // Opens the mods-folder page, where the folder is typed, pasted or browsed for.
    static void pickModPath();
    static void updateModpath();
    // The folder typed or chosen becomes the mods folder (saved) and the list is read from
    // it; false, with the page's message, when it names no folder.
    static bool useModPath(const std::string& typed);
    // Starts the program again with the load list, then ends this one.
    static void loadMods();
    // Starts the program again without mods, then ends this one.
    static void unloadMods();
    static void popupOkay(const std::vector<std::string>& lines,
                          std::function<void(const std::string&)> callback);
    static void popupOkayCancel(const std::vector<std::string>& lines,
                                std::function<void(const std::string&)> callback);
    static void onCloseModal(const std::function<void(const std::string&)>& callback,
                             const std::string& value);
    static void activateButtons(bool on);
    // The board drawn where its page has it, titled; the form board over the whole width.
    static displayobjects::TitledPanel& board(Board which, const std::string& title,
                                              const std::string& subtitle = "");

    // A click on an installed mod: added to the end of the load list, or taken off it.
    static void toggleload(const std::string& id);
    // Whether a folder name can travel on the restart line ("mod=" + ids joined by ",").
    static bool addable(const std::string& id);
    // The detail panel's mod-pack lines: the heading, at most 49 entries, then the rest
    // counted.
    static std::vector<std::string> packlines(const modkit::ModMetadata& meta);
    // Saves, lets the storage go and ends the program; the new copy starts last.
    static void restart(const std::vector<std::string>& args);

    // --- the New Mod page ---
    static std::string enforceAlphaNumericLowerCase(const std::string& text);
    // The id as typed becomes the page's id with its message.
    static void checkmodid(const std::string& typed);
    static void checkversion(const std::string& typed);
    // Writes the new mod's folder under the mods root; false, with a popup naming path and
    // reason, when a write fails.
    static bool createMod(const std::string& id);
    static std::string getModDir(const std::string& id);
    // The parts of the game a mod's files change, in path order of their first files, each
    // with what its files do to the game's ("Replaces data/text/fighters.csv", "Merges into
    // ...", "Appends to ..."); at most CHANGELINES lines of parts and files together, the last
    // file line then telling how many more files there are; its own metadata and icon left out.
    static std::vector<ChangedPart> changedparts(const std::string& id);
    // The facts of a mod's metadata its author gave, each after its label.
    static std::vector<std::string> facts(const modkit::ModMetadata& meta);
    // Up to two words' first letters of a title, capitals where they are Latin.
    static std::string initials(const std::string& title);
    // The crest picture of a mod without an icon, picked by its id.
    static std::string crestof(const std::string& id);
    // The boards' body text: a size a player reads at a glance.
    static const std::shared_ptr<LocaleFont>& bodyfont();
    // The guides' text under the wells and beside the New Mod form: larger, read at rest.
    static const std::shared_ptr<LocaleFont>& guidefont();
    static const std::shared_ptr<LocaleFont>& grown(const std::shared_ptr<LocaleFont>& face,
                                                    double size, GrownFace& cache);
    // The mod's place in the load list ("Loads 2 of 3"), or that it is not in it.
    static std::string loadplace(const std::string& id);
    static constexpr std::size_t CHANGELINES = 7;
    // Files and folders below a folder of the mods root, links not followed; each removed,
    // then the folder; the number of files. Outside the root nothing happens.
    static int clearDirectory(const std::string& folder);
    // Every file below source copied to target (both inside the mods root); the count.
    static int copyDirectory(const std::string& source, const std::string& target);
    // Whether path lies inside the mods root (after resolving "..", not following links).
    static bool insidemodroot(const std::string& path);
    // Writes the record's metadata into its folder in the mods folder; false, with a popup
    // naming path and reason, when that fails.
    static bool saveModMeta(const modkit::ModMetadata& meta);

    // --- paths (ModmodePaths.cpp); "/" and the backslash both separate ---
    // The separator of this system's paths.
    static std::string getSlash() { return "/"; }
    // Every separator as getSlash.
    static std::string enforceSlashRule(const std::string& path);
    static std::vector<std::string> splitPath(const std::string& path);
    // The path before its last separator; a path without one as it is.
    static std::string getParentFolder(const std::string& path);
    // Whether a lies below b: longer, and b's parts lead it.
    static bool aContainsB(const std::string& a, const std::string& b);
    // The leading parts of a that b shares.
    static std::vector<std::string> getCommonAncestors(const std::string& a, const std::string& b);
    // The path below base relative to it ("" when the path does not exist); any other path
    // as it is.
    static std::string getRelativePath(const std::string& path, const std::string& base);
    // Full paths below folder in name order, a folder's contents before the folder; linked
    // folders are listed, not entered.
    static std::vector<std::string> _getAllFilesFromDir(const std::string& folder, bool recursive,
                                                        bool includefolders = false);
    static std::vector<std::string> getAllFilesFromDir(const std::string& folder, bool recursive,
                                                       bool relative = true);
    static std::vector<std::string>
    getAllFilesAndFoldersFromDir(const std::string& folder, bool recursive, bool relative = true);
    static bool isDirectoryEmpty(const std::string& folder);

    // --- installing a download over a local mod ---
    // Asks about the first confirmation of the list; "Okay" carries it out.
    static void promptOverwrite(const std::vector<OverwritePrompt>& prompts);
    // The first queued confirmation: its local folder becomes a copy of the download, with
    // the download's metadata; then the next is asked.
    static void confirmOverwrite();

    // The tooltip of "Unload All", by id.
    static constexpr const char* UNLOADTIP = "unloadall";

    // What New Mod writes as a new mod's icon until its author draws one.
    static const std::string& defaulticonbytes();

private:
    static void topbuttons();
    static void unloadtooltip(double x, double y);
    // The three boards' guides, by Board.
    using Guides = std::array<std::vector<GuideLine>, 3>;
    static void lists(const Guides& guides, double reserved);
    static void listboard(Board which, displayobjects::ScrollFieldControl& control,
                          const std::string& id, const std::string& title,
                          const std::string& subtitle, double reserved);
    // The height above the boards' foot their guides (and "Unload All") take, alike on all
    // three so that the wells end and the guides start on one line.
    static double reservedfoot(const Guides& guides);
    // A board's left edge and width across the stage.
    static std::pair<double, double> boardspan(Board which);
    // The empty detail board's guide: what a mod's board tells.
    static std::vector<std::string> emptydetaillines();
    // What an empty well says, centred at its top in the boards' body text and line step
    // (translated; the first line white, the others grey).
    static void wellnotice(Board which, const std::vector<std::string>& lines);
    // The board's framed well from its content's top down height, round its rows or notice.
    static void well(Board which, double height);
    static void emptynotices();
    static std::vector<GuideLine> guide(Board which);
    static double guideheight(const std::vector<GuideLine>& lines);
    // From the reserved height above the board's foot down: both guides' headings on one
    // line.
    static void showguide(Board which, const std::vector<GuideLine>& lines, double reserved);
    static void detailpanel(const std::vector<GuideLine>& guide, double reserved);
    // With no mod shown: what the board will tell of one, beside the game's Mod API version.
    static void emptydetail(const std::vector<GuideLine>& guide, double reserved);
    // Beside the New Mod form, in a well from top down to foot (lower only when its lines
    // need it): the folder Create! makes and the files it starts with.
    static void newmodguide(double x, double top, double width, double margin, double foot);
    // The icon's width on the board: the mod's own, or for a mod without one its crest with
    // its initials, as large.
    static double showicon(const modkit::ModMetadata& meta);
    static double showinitials(const modkit::ModMetadata& meta);
    // The frame at the board's top right both stand in; its left edge.
    static double iconframe();
    // Off the board: the crest with what it carries; with them the frame and the picture.
    static void hidecrest();
    static void hideicon();
    // Lines of the detail board from the pool's print first on, below y and above the
    // board's buttons; the next print and y.
    static std::pair<std::size_t, double> detaillines(const std::vector<std::string>& lines,
                                                      std::size_t first, double y, int colour,
                                                      bool quiet = false);
    static std::pair<std::size_t, double> showproblems(const std::string& id,
                                                       std::size_t firstprint, double y);
    // The mod's place in the load order over the two buttons that move it, in one tray at
    // the board's foot; its top.
    static void movebuttons(const std::string& id);
    static double movetraytop();
    static std::string drawInputText(const std::string& label, const std::string& text, double x,
                                     double y, int index, double width = 4,
                                     const char* placeholder = "Click to type");
    static void popup(const std::vector<std::string>& lines, std::vector<std::string> labels,
                      std::function<void(const std::string&)> callback);
};

} // namespace states
