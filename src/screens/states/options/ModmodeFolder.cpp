// The mods-folder page: the folder is typed or pasted; the system's dialog, where there is
// one, only fills it in.
#include "states/options/Modmode.h"

#include <filesystem>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "game/data/Mods.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/sys/FolderPicker.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

constexpr int BLUE = 8, GREEN = 3;
// The buttons of the pool the New Mod page leaves free here.
constexpr std::size_t USEBUTTON = 7, BACKBUTTON = 8, BROWSEBUTTON = 9;

// A pasted folder may come quoted, with spaces around or as a file manager's "file://" link.
std::string cleanedpath(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t from = 0;
    while (from < text.size() && blank(text[from])) ++from;
    text = text.substr(from);
    // The size check keeps a lone quote from being taken as both ends of a pair.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (text.starts_with("file://")) text = text.substr(7);
    return text;
}

void line(std::size_t index, double x, double y, const std::string& text, int colour) {
    Modmode::state().textfield[index]->drawno_translate(
        x, y, text, colour, 1.0, MyLocale::state().legiblefont, lumenkit::Text::LEFT);
}

} // namespace

// Fills the box with the folder in use and drops an earlier message before the page is shown.
void Modmode::pickModPath() {
    auto& s = state();
    s.pathText = Mods::getModRoot();
    s.pathCheck.clear();
    s.currentscreen = "modpath";
}

void Modmode::updateModpath() {
    auto& s = state();
    const double bw = ExtendedGui::state().buttonwidth, bh = ExtendedGui::state().buttonheight;
    Gui::moveto(0.25 * bw, 60);
    if (s.button[BACKBUTTON]->showanddraw("Back", BLUE)) s.currentscreen = "browse";
    const auto& form = board(FORMBOARD, "Mod path");
    const double left = form.left(), top = form.top() - 20;
    const std::string typed =
        drawInputText("Mods folder (type or paste it)", s.pathText, left, top, 0, 6);
    // The message is about the text that was tried, so an edit clears it.
    if (typed != s.pathText) {
        s.pathText = typed;
        s.pathCheck.clear();
    }
    const double below = top + 2 * bh;
    Gui::moveto(left, below);
    if (s.button[USEBUTTON]->showanddraw("Use Folder", GREEN)) useModPath(s.pathText);
    Gui::moveto(left + bw + 60, below);
    if (s.button[BROWSEBUTTON]->showanddraw("Browse...", BLUE)) {
        std::error_code error;
        // Made beforehand so the mods folder can be there when the dialog opens; a failure is
        // ignored. What the player picks is not read here.
        std::filesystem::create_directories(Mods::getModRoot(), error);
        kit::sys::FolderPicker::open("Select Mods Directory");
    }
    const double notes = below + 1.5 * bh;
    if (!s.pathCheck.empty()) line(1, left, notes, s.pathCheck, RED);
    // Stands lower than the message above, so both can show at once.
    if (kit::sys::FolderPicker::missing())
        line(2, left, notes + 0.7 * bh,
             "No folder dialog here (it needs zenity): type or paste the folder above, then "
             "\"Use Folder\".",
             WHITE);
}

// When the cleaned path is not an existing folder, only the page's text and message change. The
// cleaned text goes back into the box, so the player sees the path that was tried.
bool Modmode::useModPath(const std::string& typed) {
    auto& s = state();
    const std::string path = cleanedpath(typed);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_directory(path, error)) {
        s.pathText = path;
        s.pathCheck = "Not a folder: " + (path.empty() ? std::string("(nothing typed)") : path);
        return false;
    }
    // savemodpath is handed no path, so the new one is put in place first; the scene change is
    // asked for after both.
    Mods::state().customModPath = path;
    Savedata::savemodpath();
    changescene(reflection());
    return true;
}

} // namespace states
