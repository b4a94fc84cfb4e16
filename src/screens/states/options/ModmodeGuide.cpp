// What the two lists are for, at their boards' feet: an author finds there where a mod's
// folder goes and in what order the chosen mods load.
#include "states/options/Modmode.h"

#include <algorithm>
#include <cstdlib>

#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/SlotWell.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "dyn/Dict.h"
#include "game/art/Art.h"
#include "game/data/Mods.h"
#include "game/locale/LineFit.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

// The guides' lines in their larger type a line apart, their paragraphs half a line more;
// the guides this far under the wells.
constexpr double GUIDESTEP = 68, PARAGRAPHGAP = 48, GUIDEGAP = 60;
// A well's notice: its first line this far under the list's top, its lines a body line apart.
constexpr double NOTICETOP = 70, NOTICESTEP = 60;
constexpr int GREYTEXT = 0xDCD6EA, PATHTEXT = 0xFFE08A;

double guidewidth() { return Modmode::LISTWIDTH - 2 * displayobjects::TitledPanel::PADDING; }

std::string homefolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) home = std::getenv("USERPROFILE");
    return home ? home : "";
}

// A folder's path in the guide's own ink (it is a note to read, not a warning), as a
// player writes it: on one line, its middle left out where it is too long, or whole on as
// few lines of width as it takes; their number.
std::size_t addpath(std::vector<Modmode::GuideLine>& out, const std::string& path, double width,
                    const std::shared_ptr<LocaleFont>& font, bool oneline) {
    const std::string shown = Modmode::readablepath(Modmode::enforceSlashRule(path),
                                                    Modmode::enforceSlashRule(homefolder()));
    auto& fit = Modmode::state().pathfit;
    if (shown != fit.path || width != fit.width || font != fit.font.lock() ||
        oneline != fit.oneline) {
        fit.path = shown;
        fit.width = width;
        fit.font = font;
        fit.oneline = oneline;
        const auto fits = [&](const std::string& line) {
            return Symbol::width(displayobjects::ScrollField::typed(line), font) <= width;
        };
        fit.lines = oneline ? std::vector<std::string>{Modmode::elidedpath(shown, fits)}
                            : Modmode::fittedpath(shown, fits);
    }
    for (const auto& line : fit.lines)
        out.push_back({displayobjects::ScrollField::typed(line), GREYTEXT, false});
    return fit.lines.size();
}

void addwrapped(std::vector<Modmode::GuideLine>& out, const std::string& key, int colour,
                bool heading) {
    for (auto& line :
         LineFit::wrapped({MyLocale::translate(key)}, guidewidth(), Modmode::guidefont()))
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

std::vector<std::string> Modmode::fittedpath(const std::string& path,
                                             const std::function<bool(const std::string&)>& fits) {
    const auto allfit = [&fits](const std::vector<std::string>& lines) {
        return std::all_of(lines.begin(), lines.end(), fits);
    };
    // The longest lines in characters whose every line fits: the fewest lines.
    std::size_t characters = std::max<std::size_t>(path.size(), 1);
    auto lines = pathlines(path, characters);
    while (characters > 1 && !allfit(lines)) lines = pathlines(path, --characters);
    // Then as even as that many lines fall: a last part alone on its line ("/mods") read as
    // cut off.
    for (; characters > 1; --characters) {
        auto shorter = pathlines(path, characters - 1);
        if (shorter.size() != lines.size() || !allfit(shorter)) break;
        lines = std::move(shorter);
    }
    return lines;
}

std::string Modmode::elidedpath(const std::string& path,
                                const std::function<bool(const std::string&)>& fits) {
    if (fits(path)) return path;
    const std::size_t headend = path.find('/', 1);
    const std::string head = path.substr(0, std::min(headend, path.size())) + "/...";
    // The fewest parts left out: the last parts kept from the longest tail down.
    for (std::size_t at = headend; at != std::string::npos && at < path.size();
         at = path.find('/', at + 1))
        if (const std::string shown = head + path.substr(at); at > headend && fits(shown))
            return shown;
    // Even the last part alone does not fit: its end, after the marker.
    const std::size_t last = path.rfind('/');
    std::string tail = path.substr(last == std::string::npos ? 0 : last);
    while (!tail.empty() && !fits("..." + tail)) tail.erase(0, 1);
    return "..." + tail;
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
        // On one line, its middle left out where the board is too narrow: broken across
        // lines it read as two folders.
        addpath(out, Mods::getModRoot(), guidewidth(), guidefont(), true);
        addwrapped(out, "New Mod starts one there. Mod path picks another folder.", GREYTEXT,
                   false);
    } else if (which == LOADBOARD) {
        addwrapped(out, "Load order", WHITE, true);
        addwrapped(out, "Mods load from the top down.", GREYTEXT, false);
        addwrapped(out, "Move Up and Move Down on a mod's board set its place.", GREYTEXT, false);
        addwrapped(out, "Load Mod(s) starts the game again with them.", GREYTEXT, false);
    } else if (which == DETAILBOARD) {
        for (auto& line : emptydetaillines()) out.push_back({std::move(line), GREYTEXT, false});
        dyn::Value values = dyn::Value::object();
        values.asDict().set("version", dyn::Value(std::string(Mods::APIVERSION)));
        out.push_back({MyLocale::variablestring(
                           MyLocale::translate("This game's Mod API version: {version}"), values),
                       PATHTEXT, false});
    }
    return out;
}

double Modmode::reservedfoot(const Guides& guides) {
    const double unload = Mods::state().active.empty() ? 0 : ExtendedGui::state().buttonheight + 40;
    return std::max({guideheight(guides[INSTALLEDBOARD]), unload + guideheight(guides[LOADBOARD]),
                     guideheight(guides[DETAILBOARD])});
}

double Modmode::guideheight(const std::vector<GuideLine>& lines) {
    return lines.empty() ? 0 : static_cast<double>(lines.size()) * GUIDESTEP + GUIDEGAP;
}

void Modmode::showguide(Board which, const std::vector<GuideLine>& lines, double reserved) {
    const auto& panel = *state().boards[which];
    double y = panel.bottom() - reserved + GUIDEGAP;
    // The boards' notes read as large as their rows, the headings set apart by their ink.
    for (std::size_t i = 0; i < lines.size(); ++i, y += GUIDESTEP) {
        const auto& line = lines[i];
        Art::gettextfield("modsguide" + std::to_string(which) + "_" + std::to_string(i))
            .drawno_translate(panel.left(), y, line.text, line.colour, 1.0, guidefont(),
                              lumenkit::Text::LEFT);
    }
}

void Modmode::newmodguide(double x, double top, double width, double margin, double foot) {
    const auto& s = state();
    std::vector<GuideLine> lines;
    const auto add = [&](const std::string& text, int colour, bool heading) {
        // Running text filled to the well's width: balanced lines read as broken by hand.
        for (auto& line : LineFit::filled({text}, width, guidefont()))
            lines.push_back({std::move(line), colour, heading});
    };
    // The folders' names an author types print as typed: underscores stay underscores.
    dyn::Value folders = dyn::Value::object();
    for (const char* name : {"merge", "append"})
        folders.asDict().set(
            name, dyn::Value(displayobjects::ScrollField::typed(std::string("_") + name)));
    add(MyLocale::translate("Create! makes this folder:"), WHITE, true);
    // Whole, where the author learns where the new mod goes.
    addpath(lines, getModDir(s.newmodid.empty() ? "..." : s.newmodid), width, guidefont(), false);
    const std::string starts = MyLocale::translate("It starts with the details typed here[;] a "
                                                   "picture for the lists and the licenses "
                                                   "ticked below.");
    const std::string replaces =
        MyLocale::translate("A file in it with the same path as one of the game's files "
                            "replaces that file.");
    const std::string merges =
        MyLocale::translate("Files in {merge} are mixed into the game's own[;] files in "
                            "{append} added after them.");
    const std::string rest = MyLocale::translate("INSTRUCTIONS.TXT in the folder tells the rest.");
    // Short paragraphs, half a line apart, so each reads as a sentence of its own.
    std::vector<std::size_t> paragraphs;
    for (const std::string& text :
         {starts, replaces, MyLocale::variablestring(merges, folders), rest}) {
        paragraphs.push_back(lines.size());
        add(text, GREYTEXT, false);
    }
    const double height = guideheight(lines) + PARAGRAPHGAP * paragraphs.size();
    // The well runs down to the licences it names, ticked at its foot, level with the
    // form's foot: ended under its lines it left the column's foot bare.
    displayobjects::SlotWell::show("newmodguide", x - margin, top, width + 2 * margin,
                                   std::max(foot, top + height + margin) - top);
    double y = top + margin;
    for (std::size_t i = 0; i < lines.size(); ++i, y += GUIDESTEP) {
        if (std::find(paragraphs.begin(), paragraphs.end(), i) != paragraphs.end())
            y += PARAGRAPHGAP;
        Art::gettextfield("newmodguide" + std::to_string(i))
            .drawno_translate(x, y, lines[i].text, lines[i].colour, 1.0, guidefont(),
                              lumenkit::Text::LEFT);
    }
}

std::vector<std::string> Modmode::emptydetaillines() {
    // What a mod's board will tell, in words rather than a form of empty fields; its lines
    // end well short of the board's rim, where a long language ran them to its edge.
    constexpr double RIGHTMARGIN = 120;
    const double width =
        boardspan(DETAILBOARD).second - 2 * displayobjects::TitledPanel::PADDING - RIGHTMARGIN;
    const std::string text = MyLocale::translate(
        "A mod's board tells its title[;] author and version[;] and which parts of the game it "
        "changes.");
    return LineFit::wrapped({lumenkit::S::replacechar(text, "[;]", ",")}, width, guidefont());
}

void Modmode::emptydetail(const std::vector<GuideLine>& guide, double reserved) {
    // The well holds the notice and ends on the lists' wells' line, what a mod's board tells
    // under it as the lists' guides stand under theirs: the board read as a third column of
    // the same page.
    const auto& panel = *state().boards[DETAILBOARD];
    well(DETAILBOARD, panel.bottom() - reserved - panel.top());
    wellnotice(DETAILBOARD, {"No mod selected", "Click a mod in a list to see it here."});
    showguide(DETAILBOARD, guide, reserved);
}

void Modmode::wellnotice(Board which, const std::vector<std::string>& lines) {
    const auto& panel = *state().boards[which];
    double y = BOARDTOP + displayobjects::TitledPanel::HEADER + 20 + NOTICETOP;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const auto& line :
             LineFit::wrapped({MyLocale::translate(lines[i])}, panel.width(), bodyfont())) {
            Art::gettextfield("modsnotice" + std::to_string(which) + "_" + std::to_string(shown++))
                .drawno_translate(panel.centre(), y, line, i == 0 ? WHITE : GREYTEXT, 1.0,
                                  bodyfont(), lumenkit::Text::CENTER);
            y += NOTICESTEP;
        }
}

} // namespace states
