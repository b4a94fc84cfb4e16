// What the two lists are for, at their boards' feet: an author finds there where a mod's
// folder goes and in what order the chosen mods load.
#include "states/options/Modmode.h"

#include <cstdlib>

#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "dyn/Dict.h"
#include "game/art/Art.h"
#include "game/data/Mods.h"
#include "game/locale/LineFit.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

constexpr double GUIDESTEP = 60, GUIDEGAP = 40;
// The empty detail board's lines start below its notice.
constexpr double EMPTYDETAILTOP = 420;
// The characters of the folder's path a list's board holds on one line, in the readable face.
constexpr std::size_t PATHWIDTH = 34;
constexpr int GREYTEXT = 0xC8C0D8, PATHTEXT = 0xFFE08A;

std::string homefolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) home = std::getenv("USERPROFILE");
    return home ? home : "";
}

// A folder's path in the guide's own ink: it is a note to read, not a warning.
void addpath(std::vector<Modmode::GuideLine>& out, const std::string& path) {
    const std::string shown = Modmode::readablepath(Modmode::enforceSlashRule(path),
                                                    Modmode::enforceSlashRule(homefolder()));
    for (const auto& line : Modmode::pathlines(shown, PATHWIDTH))
        out.push_back({displayobjects::ScrollField::typed(line), GREYTEXT, false});
}

void addwrapped(std::vector<Modmode::GuideLine>& out, const std::string& key, int colour,
                bool heading) {
    const double width = Modmode::LISTWIDTH - 2 * displayobjects::TitledPanel::PADDING;
    for (auto& line :
         LineFit::wrapped({MyLocale::translate(key)}, width, MyLocale::state().readablefont))
        out.push_back({std::move(line), colour, heading});
}

} // namespace

std::vector<std::string> Modmode::pathlines(const std::string& path, std::size_t width) {
    std::vector<std::string> joined;
    for (std::size_t at = 0; at < path.size();) {
        std::size_t end = path.find('/', at + 1);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(at, end - at);
        if (joined.empty() || joined.back().size() + part.size() > width) joined.emplace_back();
        joined.back() += part;
        at = end;
    }
    std::vector<std::string> out;
    for (const auto& line : joined)
        for (auto& cut : wrapped(line, width)) out.push_back(std::move(cut));
    return out;
}

std::string Modmode::readablepath(const std::string& path, const std::string& home) {
    std::string root = home;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (root.empty() || root == "/" || !path.starts_with(root)) return path;
    const std::string rest = path.substr(root.size());
    return rest.empty() || rest.front() == '/' ? "~" + rest : path;
}

std::vector<Modmode::GuideLine> Modmode::guide(Board which) {
    std::vector<GuideLine> out;
    if (which == INSTALLEDBOARD) {
        addwrapped(out, "How to add a mod", WHITE, true);
        addwrapped(out, "Put its folder in the mods folder:", GREYTEXT, false);
        // A path has no space to break at: cut at a length the board holds.
        addpath(out, Mods::getModRoot());
        addwrapped(out, "New Mod starts one there. Mod path picks another folder.", GREYTEXT,
                   false);
    } else if (which == LOADBOARD) {
        addwrapped(out, "Load order", WHITE, true);
        addwrapped(out, "Mods load from the top down.", GREYTEXT, false);
        addwrapped(out, "Move Up and Move Down on a mod's board set its place.", GREYTEXT, false);
        addwrapped(out, "Load Mod(s) starts the game again with them.", GREYTEXT, false);
    }
    return out;
}

double Modmode::guideheight(const std::vector<GuideLine>& lines) {
    return lines.empty() ? 0 : static_cast<double>(lines.size()) * GUIDESTEP + GUIDEGAP;
}

void Modmode::showguide(Board which, const std::vector<GuideLine>& lines, double reserved) {
    const auto& panel = *state().boards[which];
    double y = panel.bottom() - reserved - guideheight(lines) + GUIDEGAP;
    // The boards' notes read as large as their rows, the headings set apart by their ink.
    for (std::size_t i = 0; i < lines.size(); ++i, y += GUIDESTEP) {
        const auto& line = lines[i];
        Art::gettextfield("modsguide" + std::to_string(which) + "_" + std::to_string(i))
            .drawno_translate(panel.left(), y, line.text, line.colour, 1.0,
                              MyLocale::state().readablefont, lumenkit::Text::LEFT);
    }
}

void Modmode::newmodguide(double x, double y, double width) {
    const auto& s = state();
    const auto& fonts = MyLocale::state();
    std::vector<GuideLine> lines;
    const auto add = [&](const std::string& text, int colour, bool heading) {
        for (auto& line :
             LineFit::wrapped({text}, width, heading ? fonts.readablefont : fonts.legiblefont))
            lines.push_back({std::move(line), colour, heading});
    };
    add(MyLocale::translate("Create! makes this folder:"), WHITE, true);
    addpath(lines, getModDir(s.newmodid.empty() ? "..." : s.newmodid));
    // The files the new mod starts with, as they are written.
    const std::pair<const char*, const char*> files[] = {
        {"_modkit_meta.json", "the details typed here"},
        {"_modkit_icon.png", "its picture in the lists"},
        {"LICENSE.TXT, ASSET_LICENSE.TXT, CODE_LICENSE.TXT",
         "its licenses[;] the ones ticked below filled in"},
        {"INSTRUCTIONS.TXT", "how a mod changes the game"},
        {"_merge, _append", "folders for files merged into or added to the game's own"}};
    for (const auto& [name, what] : files)
        add(displayobjects::ScrollField::typed(name) + ": " + MyLocale::translate(what), GREYTEXT,
            false);
    for (std::size_t i = 0; i < lines.size(); ++i, y += GUIDESTEP)
        Art::gettextfield("newmodguide" + std::to_string(i))
            .drawno_translate(x, y, lines[i].text, lines[i].colour, 1.0,
                              lines[i].heading ? fonts.readablefont : fonts.legiblefont,
                              lumenkit::Text::LEFT);
}

void Modmode::emptydetail(displayobjects::TitledPanel& panel) {
    panel.notice({"No mod selected", "Click a mod in a list to see it here."});
    const auto blank = [](const char* label) { return MyLocale::translate(label) + " -"; };
    auto [next, y] = detaillines({blank("Author:"), blank("Version:"), blank("License:"),
                                  blank("For Mod API version:"), blank("What it changes:")},
                                 0, panel.top() + EMPTYDETAILTOP, GREYTEXT);
    dyn::Value values = dyn::Value::object();
    values.asDict().set("version", dyn::Value(std::string(Mods::APIVERSION)));
    detaillines({MyLocale::variablestring(
                    MyLocale::translate("This game's Mod API version: {version}"), values)},
                next, y + GUIDEGAP, PATHTEXT);
}

} // namespace states
