#include "states/options/Modmode.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/ScrollFieldControl.h"
#include "displayobjects/widgets/SlotWell.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Dict.h"
#include "game/art/Art.h"
#include "game/art/GfxHack.h"
#include "game/data/Mods.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/gpu/Bitmap.h"
#include "kit/log/Log.h"
#include "kit/sys/FolderPicker.h"
#include "kit/sys/Restart.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "modkit/ModMetadata.h"
#include "states/frontend/ModalPopup.h"
#include "states/options/RMModMetaData.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr int BLUE = 8, GREEN = 3, REDBUTTON = 2;
// Buttons of the pool by job.
enum ButtonJob { BACK, NEWMOD, MODPATH, LOAD, UNLOAD, MOVEUP, MOVEDOWN, CREATE, NEWBACK, SPARE };

// The detail board's lines a line apart; an author's quieter lines (the files) closer, in
// the readable face still.
constexpr double LINESTEP = 60, QUIETSTEP = 54;
// The board's groups of lines (what the mod is, its facts, what it changes) apart.
constexpr double SECTIONGAP = 54;
// The boards' wells reach this far past their content's sides, their rows this far in from
// the wells' rims.
constexpr double WELLINSET = 30, WELLGAP = 10;
// The characters of a problem's line the detail board holds in the readable face.
constexpr std::size_t BOARDPROBLEMWIDTH = 52;
// A crest's monogram, its middle this share of the crest's height down, on the medallion.
constexpr double INITIALSSIZE = 130, MEDALLION = 0.46;
// A list row's crest, small at its left: the row's title and folder name beside it.
constexpr double ROWCREST = 96;
// An emblem on the medallion, this many units across, its picture's pixels across.
constexpr double EMBLEMSIZE = 170, EMBLEMPICTURE = 200;
constexpr int GREYTEXT = 0xDCD6EA, YELLOWTEXT = 0xFFD060, PARTTEXT = 0xF2EEFA, FILETEXT = 0xD2CCE2;

// The move buttons' tray: its foot this far below the board's content, its rows this far in
// from its rims, the caption's row this tall, the buttons this far apart.
constexpr double TRAYFOOT = 20, TRAYPAD = 30, TRAYCAPTION = 90, TRAYGAP = 60;
// The guides' type: 18 pixels at 1280 x 720, larger than the boards' rows they explain.
constexpr double GUIDESIZE = 54;

// The bar under the buttons' row, as wide as the boards under it.
constexpr double BARTOP = 30, BARHEIGHT = 210;

const auto& gui() { return ExtendedGui::state(); }
double W() { return StageSize::current().width; }

template <class T>
std::vector<std::shared_ptr<T>> pool(std::size_t n) {
    std::vector<std::shared_ptr<T>> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(std::make_shared<T>());
    return out;
}

std::shared_ptr<displayobjects::ScrollFieldControl> scrollcontrol() {
    auto c = std::make_shared<displayobjects::ScrollFieldControl>();
    c->scrollbar = 0;
    c->framed = true;
    return c;
}

// A button of the pool at (x, y); true on an active click.
bool showbutton(ButtonJob job, double x, double y, const std::string& label, int col) {
    Gui::moveto(x, y);
    auto& b = *Modmode::state().button[job];
    const bool clicked = b.show(label, col);
    b.draw();
    return clicked && b.active;
}

// A button in its colour while it can act, else on the game's grey plate that takes no
// click, as every screen puts out a button: the one move that cannot move the mod (the first
// up, the last down), "Load Mod(s)" with nothing to load. Its own colour dimmed read as a
// darker button still to press.
bool showavailable(ButtonJob job, double x, double y, const std::string& label, bool available,
                   int col = BLUE) {
    if (available) return showbutton(job, x, y, label, col);
    Gui::moveto(x, y);
    auto& b = *Modmode::state().button[job];
    b.unavailableshow(label);
    b.draw();
    return false;
}

// A list written with bare commas ("CC BY 4.0,MIT") as a reader's list, a space after each.
std::string listed(const std::string& text) {
    std::string out;
    for (const auto& part : lumenkit::S::split(text, ","))
        out += (out.empty() ? "" : ", ") + lumenkit::S::trimspaces(part);
    return out;
}

std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

} // namespace

void Modmode::screeninit() {
    auto& s = state();
    if (s.popup) onCloseModal(nullptr, "");
    Art::initdisplayobjects();
    s.background = Art::geteditorbackground();
    s.textfield = pool<displayobjects::Print>(30);
    s.modpacktext = pool<displayobjects::Print>(50);
    s.button = pool<displayobjects::Button>(10);
    s.boards = pool<displayobjects::TitledPanel>(BOARDS);
    s.modscroll = scrollcontrol();
    s.loadscroll = scrollcontrol();
    s.loadlist.clear();
    s.loadscroll->list = s.loadlist;
    // A mod's files are read again on each visit: its author may have changed them since.
    s.changesof.clear();
    s.currentscreen = "browse";
    syncMods();
}

void Modmode::update() {
    auto& s = state();
    Screen::startupdate();
    Screen::align(0, 0);
    if (s.background) s.background->draw();
    if (s.currentscreen != s.shownscreen) clearpage();
    if (s.currentscreen == "browse")
        updateBrowse();
    else if (s.currentscreen == "newmod")
        updateNewmod();
    else if (s.currentscreen == "modpath")
        updateModpath();
    if (s.currentscreen != "browse") displayobjects::TooltipManager::removetooltip(UNLOADTIP);
    displayobjects::TooltipManager::draw();
    if (s.popup) s.popup->update();
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
    if (auto chosen = kit::sys::FolderPicker::take(); chosen && !chosen->empty())
        useModPath(*chosen);
    fitwindow();
}

void Modmode::clearpage() {
    auto& s = state();
    for (auto* pool : {&s.textfield, &s.modpacktext})
        for (auto& p : *pool) p->remove();
    for (auto& b : s.button) b->remove();
    for (auto& b : s.boards) b->remove();
    if (s.icon) s.icon->remove();
    // The inputs, radios and list rows live in the art's pools.
    Art::clearupdisplayobjects();
    displayobjects::TooltipManager::dispose();
    s.shownscreen = s.currentscreen;
}

void Modmode::updateBrowse() {
    auto& s = state();
    if (s.loadlist.empty() && !unlisted(s.selectedmod)) s.selectedmod.clear();
    const Guides guides{guide(INSTALLEDBOARD), guide(LOADBOARD), guide(DETAILBOARD)};
    const double reserved = reservedfoot(guides);
    lists(guides, reserved);
    detailpanel(guides[DETAILBOARD], reserved);
    topbuttons();
}

std::pair<double, double> Modmode::boardspan(Board which) {
    const double column = LISTWIDTH + BOARDGAP;
    const double x =
        which == FORMBOARD ? BOARDMARGIN : BOARDMARGIN + column * static_cast<int>(which);
    const double width =
        which == DETAILBOARD || which == FORMBOARD ? W() - BOARDMARGIN - x : LISTWIDTH;
    return {x, width};
}

displayobjects::TitledPanel& Modmode::board(Board which, const std::string& title,
                                            const std::string& subtitle) {
    const double height = BOARDFOOT - BOARDTOP;
    const auto [x, width] = boardspan(which);
    auto& panel = *state().boards[which];
    panel.draw(x, BOARDTOP, width, height, title, subtitle);
    return panel;
}

void Modmode::topbuttons() {
    auto& s = state();
    const double bw = gui().buttonwidth;
    // The row stands on a bar of its own across the stage's lamps: between loose plates the
    // lamps peeked out.
    Art::getplate("modsbar").show(BOARDMARGIN, BARTOP, W() - 2 * BOARDMARGIN, BARHEIGHT);
    if (showbutton(BACK, 0.25 * bw, 60, "Back to Title", BLUE)) {
        FadeControl::fadeout(FadeControl::completion([] {
            Title::state().donrestartmusic = true;
            changescene(Title::reflection());
            FadeControl::fadein();
        }));
    }
    // The two between the row's ends evenly apart: at their fixed places the last gap was a
    // third narrower than the others.
    const double backx = 0.25 * bw, loadx = W() - 1.25 * bw, step = (loadx - backx) / 3;
    if (showbutton(NEWMOD, backx + step, 60, "New Mod", BLUE)) newMod();
    if (showbutton(MODPATH, backx + 2 * step, 60, "Mod path", BLUE)) pickModPath();
    const bool any = !s.loadlist.empty();
    s.button[LOAD]->active = any;
    s.button[UNLOAD]->active = any;
    if (showavailable(LOAD, loadx, 60, "Load Mod(s)", any, GREEN)) loadMods();
    if (Mods::state().active.empty()) {
        displayobjects::TooltipManager::removetooltip(UNLOADTIP);
        return;
    }
    // At the foot of the load list it empties: the top row has no room beside "Mod path"
    // for a fifth button as wide as the game's.
    const auto& load = *s.boards[LOADBOARD];
    const double x = load.centre() - bw / 2, y = load.bottom() - gui().buttonheight;
    unloadtooltip(x, y);
    if (showbutton(UNLOAD, x, y, "Unload All", REDBUTTON)) unloadMods();
}

// "Unload All" takes a click only while the load list holds a mod, as the other restart
// does: its tooltip says so, since a button lit red that ignores clicks looks broken.
void Modmode::unloadtooltip(double x, double y) {
    using Tips = displayobjects::TooltipManager;
    if (!Tips::hastooltip(UNLOADTIP)) {
        const auto& l = MyLocale::state();
        Tips::addtooltip(UNLOADTIP,
                         {MyLocale::translate("Starts the game again without any mods."),
                          MyLocale::translate("Works once a mod is in the load list.")},
                         "lockeddetails", l.legiblefont, lumenkit::Col::WHITE,
                         lumenkit::Text::LEFT);
    }
    Tips::updatehotspot(UNLOADTIP, x, y, gui().buttonwidth, gui().buttonheight);
}

void Modmode::lists(const Guides& guides, double reserved) {
    auto& s = state();
    // Both wells reach down to the guides under them, all three ending on one line: wells
    // fitted to their lists left a bare band above the guides.
    listboard(INSTALLEDBOARD, *s.modscroll, "installed", "Installed Mods", "Click to add/remove",
              reserved);
    showguide(INSTALLEDBOARD, guides[INSTALLEDBOARD], reserved);
    if (s.modscroll->selected && !s.modscroll->selected->empty()) {
        toggleload(*s.modscroll->selected);
        s.modscroll->selected.reset();
    }
    listboard(LOADBOARD, *s.loadscroll, "toload", "Mods to load", "Click to inspect", reserved);
    showguide(LOADBOARD, guides[LOADBOARD], reserved);
    if (s.loadscroll->selected && !s.loadscroll->selected->empty()) {
        s.selectedmod = *s.loadscroll->selected;
        s.loadscroll->selected.reset();
    }
    emptynotices();
}

// A list on its board, its rows from the header down to the reserved foot; the mod shown
// lit, the ones to load tinted in the installed list.
void Modmode::listboard(Board which, displayobjects::ScrollFieldControl& control,
                        const std::string& id, const std::string& title,
                        const std::string& subtitle, double reserved) {
    using displayobjects::ScrollField;
    auto& panel = board(which, title, subtitle);
    const double height = panel.bottom() - reserved - panel.top();
    control.labels = state().titles;
    for (const auto& item : control.list)
        if (!control.icons.count(item)) control.icons[item] = crestof(item);
    control.iconsize = ROWCREST;
    control.iconscale = Screen::state().assetscale * ROWCREST / CRESTSIZE;
    control.maxitems = ScrollField::rowsfitting(control, height);
    control.chosen = state().selectedmod;
    if (which == INSTALLEDBOARD) {
        control.marked = state().loadlist;
        control.marktag = MyLocale::translate("Added");
    }
    // The rows' bands reach half the padding past the content's edges, in a well down to the
    // guide: the room the rows leave is the list's, not a bare board.
    const double inset = WELLINSET - displayobjects::SlotWell::RIM - WELLGAP;
    well(which, height);
    ScrollField::update(control, id, panel.left() - inset, panel.top(), panel.width() + 2 * inset,
                        height);
}

void Modmode::well(Board which, double height) {
    const auto& panel = *state().boards[which];
    // At the lists' top on every board, a board without a subtitle too.
    const double top = BOARDTOP + displayobjects::TitledPanel::HEADER + 20 -
                       displayobjects::SlotWell::RIM - WELLGAP;
    displayobjects::SlotWell::show("modswell" + std::to_string(which), panel.left() - WELLINSET,
                                   top, panel.width() + 2 * WELLINSET, panel.top() + height - top);
}

// What an empty list says in its place.
void Modmode::emptynotices() {
    const auto& s = state();
    if (s.modlist.empty())
        wellnotice(INSTALLEDBOARD,
                   {"No mods installed", "New Mod makes one. Mod path picks the folder."});
    if (s.loadlist.empty())
        wellnotice(LOADBOARD, {"No mods to load yet", "Click a mod on the left to add it here."});
}

void Modmode::toggleload(const std::string& id) {
    auto& s = state();
    s.selectedmod = id;
    // A mod whose metadata was refused cannot load: a click shows its problems.
    if (unlisted(id)) return;
    const auto at = std::find(s.loadlist.begin(), s.loadlist.end(), id);
    if (at != s.loadlist.end())
        s.loadlist.erase(at);
    else if (addable(id))
        s.loadlist.push_back(id);
    else
        kit::log::Log::warning("Mod \"" + id + "\": its folder name cannot be loaded");
    if (s.loadscroll) s.loadscroll->list = s.loadlist;
}

bool Modmode::addable(const std::string& id) {
    return !id.empty() && id.find(',') == std::string::npos && id.find("mod=") == std::string::npos;
}

void Modmode::detailpanel(const std::vector<GuideLine>& guide, double reserved) {
    board(DETAILBOARD, "Selected Mod");
    const auto& s = state();
    // Empty, the board tells in a well what the chosen mod will fill it with.
    if (s.selectedmod.empty()) {
        hideicon();
        displayobjects::SlotWell::remove("modsmovetray");
        emptydetail(guide, reserved);
    } else {
        displayobjects::SlotWell::remove("modswell" + std::to_string(DETAILBOARD));
        inspectMod(s.selectedmod);
    }
}

const modkit::ModMetadata* Modmode::getMod(const std::string& id) {
    for (const auto& m : Mods::state().installed)
        if (m.id == id) return &m;
    return nullptr;
}

std::vector<std::string> Modmode::packlines(const modkit::ModMetadata& meta) {
    std::vector<std::string> out;
    if (!meta.isModPack) return out;
    out.push_back(MyLocale::translate("This is a Modpack. Contents:"));
    if (!meta.modPack) return out;
    const auto& pack = *meta.modPack;
    const std::size_t n = pack.mods.size();
    for (std::size_t j = 0; j < n && j < PACKLINES; ++j) {
        const std::string version = j < pack.versions.size() ? pack.versions[j] : "";
        out.push_back(" - " + pack.mods[j] + ", version " + version);
    }
    if (n > PACKLINES) out.back() = "... and " + std::to_string(n - PACKLINES + 1) + " more";
    return out;
}

bool Modmode::unlisted(const std::string& id) {
    const auto& refused = Mods::state().unlisted;
    return !id.empty() && std::find(refused.begin(), refused.end(), id) != refused.end();
}

std::vector<std::string> Modmode::problemlines(const std::string& id) {
    std::vector<std::string> out;
    const auto& m = Mods::state();
    for (const auto* reports : {&m.problems, &m.scanproblems}) {
        const auto found = reports->find(id);
        if (found == reports->end()) continue;
        for (const std::string& report : found->second)
            for (std::string& line : wrapped(report, PROBLEMWIDTH))
                if (std::find(out.begin(), out.end(), line) == out.end())
                    out.push_back(std::move(line));
    }
    if (out.size() > PROBLEMLINES) {
        out.resize(PROBLEMLINES - 1);
        out.emplace_back(MyLocale::translate("... more in rollmire.log"));
    }
    return out;
}

std::vector<std::string> Modmode::wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> out{""};
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of(" \n", at);
        if (end == std::string::npos) end = text.size();
        // A word longer than a line is cut into lines of its own.
        for (; end - at > width; at += width) out.push_back(text.substr(at, width));
        const std::string word = text.substr(at, end - at);
        if (!out.back().empty() && out.back().size() + 1 + word.size() > width) out.emplace_back();
        if (!out.back().empty()) out.back() += ' ';
        out.back() += word;
        if (end < text.size() && text[end] == '\n') out.emplace_back();
        at = end + 1;
    }
    std::erase_if(out, [](const std::string& l) { return l.empty(); });
    return out;
}

void Modmode::inspectMod(const std::string& id) {
    auto& s = state();
    const auto& panel = *s.boards[DETAILBOARD];
    const auto& fonts = MyLocale::state();
    const modkit::ModMetadata* meta = getMod(id);
    if (meta == nullptr) {
        // A folder the scan refused has no picture: the last mod's stays not beside it.
        hideicon();
        displayobjects::SlotWell::remove("modsmovetray");
        if (!unlisted(id)) return;
        s.textfield[5]->drawno_translate(panel.left(), panel.top(),
                                         displayobjects::ScrollField::typed(id) + " " +
                                             MyLocale::translate("(cannot be loaded)"),
                                         WHITE, 1.0, fonts.barfont, lumenkit::Text::LEFT);
        showproblems(id, 0, panel.top() + 100);
        return;
    }
    if (s.changesof != id) {
        s.changesof = id;
        s.changes = changedparts(id);
    }
    // The icon at the board's top right; the title and the description beside it.
    const double icon = showicon(*meta);
    const double beside = panel.width() - (icon > 0 ? icon + 40 : 0);
    const std::string& title = meta->title.empty() ? meta->id : meta->title;
    s.textfield[5]->drawno_translate(panel.left(), panel.top(),
                                     displayobjects::ScrollField::typed(title), WHITE, 1.0,
                                     fonts.barfont, lumenkit::Text::LEFT);
    const auto described = meta->description.empty()
                               ? std::vector<std::string>{}
                               : LineFit::wrapped({meta->description}, beside, bodyfont());
    auto [next, y] = detaillines(described, 0, panel.top() + 100, WHITE);
    std::tie(next, y) =
        detaillines(facts(*meta), next, std::max(y + SECTIONGAP, panel.top() + 100), GREYTEXT);
    std::tie(next, y) = detaillines(packlines(*meta), next, y + SECTIONGAP, WHITE);
    if (!s.changes.empty())
        std::tie(next, y) =
            detaillines({MyLocale::translate("What it changes:")}, next, y + SECTIONGAP, WHITE);
    // Each part in the player's words, the files under it quieter, for the mod's author.
    for (const auto& part : s.changes) {
        std::tie(next, y) = detaillines({part.part}, next, y, PARTTEXT);
        std::tie(next, y) = detaillines(part.files, next, y, FILETEXT, true);
    }
    showproblems(id, next, y + SECTIONGAP);
    if (s.icon && s.currenticonname == "_modkit_icon_" + id) s.icon->draw();
    movebuttons(id);
}

std::vector<std::string> Modmode::facts(const modkit::ModMetadata& meta) {
    std::vector<std::string> out;
    // The mod's own words stay as its author wrote them; the labels are the game's. A fact
    // its author left out is not shown at all.
    const auto field = [&out](const char* label, const std::string& value) {
        if (!value.empty()) out.push_back(MyLocale::translate(label) + " " + value);
    };
    field("Author:", meta.author);
    field("Version:", meta.modVersion.toString());
    // The file's licences joined by a bare comma read as one word: a space after each.
    field("License:", listed(meta.license));
    field("For Mod API version:", meta.apiVersion.toString());
    return out;
}

std::string Modmode::loadplace(const std::string& id) {
    const auto& order = state().loadlist;
    const auto at = std::find(order.begin(), order.end(), id);
    if (at == order.end()) return MyLocale::translate("Not in the load list");
    dyn::Value values = dyn::Value::object();
    values.asDict().set("place", dyn::Value(static_cast<double>(at - order.begin() + 1)));
    values.asDict().set("total", dyn::Value(static_cast<double>(order.size())));
    return MyLocale::variablestring(MyLocale::translate("Loads {place} of {total}"), values);
}

std::pair<std::size_t, double> Modmode::detaillines(const std::vector<std::string>& lines,
                                                    std::size_t first, double y, int colour,
                                                    bool quiet) {
    auto& s = state();
    const auto& panel = *s.boards[DETAILBOARD];
    const auto& font = quiet ? MyLocale::state().choicefont : bodyfont();
    const double step = quiet ? QUIETSTEP : LINESTEP;
    const double last = movetraytop() - SECTIONGAP - step;
    for (const auto& line : lines) {
        if (first >= s.modpacktext.size() || y > last) break;
        // Printed as typed (a mod's own words and paths), a translation's commas as commas.
        const std::string shown =
            displayobjects::ScrollField::typed(lumenkit::S::replacechar(line, "[;]", ","));
        s.modpacktext[first++]->drawno_translate(panel.left(), y, shown, colour, 1.0, font,
                                                 lumenkit::Text::LEFT);
        y += step;
    }
    return {first, y};
}

const std::shared_ptr<LocaleFont>& Modmode::bodyfont() { return MyLocale::state().notefont; }

const std::shared_ptr<LocaleFont>& Modmode::guidefont() {
    return grown(bodyfont(), GUIDESIZE, state().guideface);
}

const std::shared_ptr<LocaleFont>& Modmode::grown(const std::shared_ptr<LocaleFont>& face,
                                                  double size, GrownFace& cache) {
    if (face && (!cache.face || cache.from != face->cachename)) {
        cache.face = face->atleast(size);
        cache.from = face->cachename;
    }
    return face ? cache.face : face;
}

// The mod's errors and warnings of this start, below what the board shows already, fitted
// to its width.
std::pair<std::size_t, double> Modmode::showproblems(const std::string& id, std::size_t firstprint,
                                                     double y) {
    const auto lines = problemlines(id);
    if (lines.empty()) return {firstprint, y};
    const auto& panel = *state().boards[DETAILBOARD];
    const auto heading =
        detaillines({MyLocale::translate("Problems of this start (also in rollmire.log):")},
                    firstprint, y, WHITE);
    // A path has no space to break at: cut at a length the board holds first.
    std::vector<std::string> cut;
    for (const auto& line : lines)
        for (auto& part : wrapped(line, BOARDPROBLEMWIDTH)) cut.push_back(std::move(part));
    return detaillines(LineFit::wrapped(cut, panel.width(), bodyfont()), heading.first,
                       heading.second, YELLOWTEXT);
}

void Modmode::hidecrest() {
    Art::getdrawimage("modcrest").remove();
    Art::getdrawimage("modemblem").remove();
    Art::gettextfield("modinitials").remove();
}

void Modmode::hideicon() {
    hidecrest();
    displayobjects::SlotWell::remove("modsiconframe");
    if (state().icon) state().icon->remove();
}

double Modmode::iconframe() {
    const auto& panel = *state().boards[DETAILBOARD];
    const double x = panel.left() + panel.width() - ICONFRAME;
    displayobjects::SlotWell::show("modsiconframe", x, panel.top(), ICONFRAME, ICONFRAME);
    return x;
}

double Modmode::showicon(const modkit::ModMetadata& meta) {
    auto& s = state();
    const std::string name = "_modkit_icon_" + meta.id;
    // Decoding is the costly part: once per mod, and a bad icon is told once.
    // The game's default badge is no icon of the mod's own (every new mod starts with it):
    // such a mod shows its crest.
    if (s.icontried.insert(meta.id).second && meta.icon && *meta.icon != defaulticonbytes()) {
        std::string error;
        const auto bitmap =
            kit::gpu::Bitmap::decode(reinterpret_cast<const std::uint8_t*>(meta.icon->data()),
                                     meta.icon->size(), meta.id + "/_modkit_icon.png", error);
        if (bitmap.width == 0)
            kit::log::Log::warning("Mod icon: " + error);
        else
            GfxHack::loadbitmap(name, &bitmap);
    }
    if (!GfxHack::loadbitmap(name, nullptr)) return showinitials(meta);
    hidecrest();
    changeIcon(name);
    // In the crests' frame, as large as a crest whatever size its author drew it: a picture
    // loose on the board read as of another game.
    const double x = iconframe();
    const double side = std::max(lumenkit::Gfx::imagewidth(name), lumenkit::Gfx::imageheight(name));
    if (side > 0) s.icon->set_scale(CRESTSIZE / side);
    const auto& panel = *s.boards[DETAILBOARD];
    s.icon->x = x + (ICONFRAME - lumenkit::Gfx::imagewidth(name) * s.icon->get_scale()) / 2;
    s.icon->y =
        panel.top() + (ICONFRAME - lumenkit::Gfx::imageheight(name) * s.icon->get_scale()) / 2;
    return ICONFRAME;
}

// A mod without an icon of its own shows a crest: the colour and parting its id picks
// (the same on every start), on its medallion the emblem of the part of the game it changes
// first, or its title's monogram when it changes none.
double Modmode::showinitials(const modkit::ModMetadata& meta) {
    auto& s = state();
    if (s.icon) s.icon->remove();
    const auto& panel = *s.boards[DETAILBOARD];
    const double x = iconframe() + (ICONFRAME - CRESTSIZE) / 2;
    const double y = panel.top() + (ICONFRAME - CRESTSIZE) / 2;
    const double scale = Screen::state().assetscale;
    Art::getdrawimage("modcrest").show(x, y, crestof(meta.id), nullptr, 1.0, scale);
    const double middle = y + MEDALLION * CRESTSIZE;
    if (!s.changes.empty()) {
        Art::gettextfield("modinitials").remove();
        Art::getdrawimage("modemblem")
            .show(x + (CRESTSIZE - EMBLEMSIZE) / 2, middle - EMBLEMSIZE / 2,
                  s.changes.front().emblem, nullptr, 1.0, EMBLEMSIZE / EMBLEMPICTURE);
        return ICONFRAME;
    }
    Art::getdrawimage("modemblem").remove();
    const auto& font = grown(MyLocale::state().labelfont, INITIALSSIZE, s.initialsface);
    if (!font) return ICONFRAME;
    Art::gettextfield("modinitials")
        .drawno_translate(x + CRESTSIZE / 2, middle - font->size * 0.62,
                          initials(meta.title.empty() ? meta.id : meta.title), YELLOWTEXT, 1.0,
                          font, lumenkit::Text::CENTER);
    return ICONFRAME;
}

std::string Modmode::crestof(const std::string& id) {
    static const char* const colours[] = {"blue",   "red",    "green", "gray",
                                          "purple", "orange", "cyan",  "pink"};
    // FNV-1a: the same crest for an id on every start and every system.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : id) hash = (hash ^ c) * 16777619u;
    return std::string("ui/modcrests/") + colours[hash % std::size(colours)];
}

std::string Modmode::initials(const std::string& title) {
    std::string out;
    int words = 0;
    bool start = true;
    for (std::size_t i = 0; i < title.size() && words < 2; ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        if (c == ' ' || c == '_' || c == '-') {
            start = true;
            continue;
        }
        // A continuation byte belongs to the letter before it.
        if ((c & 0xC0) == 0x80) continue;
        if (!start) continue;
        start = false;
        ++words;
        std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string letter = title.substr(i, length);
        out += letter.size() == 1 && c >= 'a' && c <= 'z' ? std::string(1, char(c - 32)) : letter;
    }
    return out;
}

void Modmode::changeIcon(const std::string& name) {
    auto& s = state();
    if (s.icon && s.currenticonname != name) {
        s.icon->remove();
        s.icon->dispose();
        lumenkit::Gfx::unloadimage(s.currenticonname);
        s.icontried.erase(s.currenticonname.substr(std::string("_modkit_icon_").size()));
        s.icon = nullptr;
    }
    s.currenticonname = name;
    if (s.icon) return;
    s.icon = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, name);
    s.icon->set_scale(Screen::state().assetscale);
}

void Modmode::movebuttons(const std::string& id) {
    auto& s = state();
    const double bw = gui().buttonwidth;
    const auto at = std::find(s.loadlist.begin(), s.loadlist.end(), id);
    const auto p = at - s.loadlist.begin();
    const bool up = at != s.loadlist.end() && p != 0;
    const bool down = at != s.loadlist.end() && p + 1 != static_cast<long>(s.loadlist.size());
    s.button[MOVEUP]->active = up;
    s.button[MOVEDOWN]->active = down;
    // One control in a tray at the board's foot: the place it sets over the pair, down on the
    // left and up on the right, centred together; loose side by side, a grey one beside a
    // green one read as two unrelated buttons.
    const auto& panel = *s.boards[DETAILBOARD];
    const double top = movetraytop(), foot = panel.bottom() + TRAYFOOT;
    displayobjects::SlotWell::show("modsmovetray", panel.left() - WELLINSET, top,
                                   panel.width() + 2 * WELLINSET, foot - top);
    s.textfield[7]->drawno_translate(panel.centre(), top + TRAYPAD, loadplace(id), WHITE, 1.0,
                                     bodyfont(), lumenkit::Text::CENTER);
    const double y = foot - TRAYPAD - gui().buttonheight, x = panel.centre() - bw - TRAYGAP / 2;
    if (showavailable(MOVEDOWN, x, y, "Move Down", down, GREEN)) movemod(id, 1);
    if (showavailable(MOVEUP, x + bw + TRAYGAP, y, "Move Up", up, GREEN)) movemod(id, -1);
}

double Modmode::movetraytop() {
    const auto& panel = *state().boards[DETAILBOARD];
    return panel.bottom() + TRAYFOOT - 2 * TRAYPAD - gui().buttonheight - TRAYCAPTION;
}

void Modmode::movemod(const std::string& id, int step) {
    auto& list = state().loadlist;
    if (list.size() < 2) return;
    const auto at = std::find(list.begin(), list.end(), id);
    if (at == list.end()) return;
    const long p = at - list.begin(), q = p + step;
    if (q < 0 || q >= static_cast<long>(list.size())) return;
    std::swap(list[p], list[q]);
    if (state().loadscroll) state().loadscroll->list = list;
}

void Modmode::syncMods() {
    refreshmodlist();
    auto& infos = state().modinfos;
    infos.clear();
    for (const auto& m : Mods::state().installed)
        infos.push_back(std::make_shared<RMModMetaData>(std::make_shared<modkit::ModMetadata>(m)));
}

void Modmode::refreshmodlist() {
    auto& s = state();
    const auto active = Mods::state().active;
    Mods::scan();
    Mods::state().active = active;
    s.modlist.clear();
    s.titles.clear();
    for (const auto& m : Mods::state().installed) {
        s.modlist.push_back(m.id);
        if (!m.title.empty()) s.titles[m.id] = m.title;
    }
    // Listed too, so that a click tells why they cannot load.
    for (const auto& id : Mods::state().unlisted) s.modlist.push_back(id);
    if (s.modscroll) s.modscroll->list = s.modlist;
}

void Modmode::loadMods() {
    if (state().loadlist.empty()) return;
    restart({"mod=" + joined(state().loadlist)});
}

void Modmode::unloadMods() { restart({}); }

void Modmode::restart(const std::vector<std::string>& args) {
    // The program starts its new copy only after it has saved and let the storage lock go,
    // so the copy neither finds the folder taken nor loses what this one saves on its way out.
    kit::sys::Restart::schedule(args);
    Screen::quit(0);
}

void Modmode::popupOkay(const std::vector<std::string>& lines,
                        std::function<void(const std::string&)> callback) {
    popup(lines, {"Okay"}, std::move(callback));
}

void Modmode::popupOkayCancel(const std::vector<std::string>& lines,
                              std::function<void(const std::string&)> callback) {
    popup(lines, {"Okay", "Cancel"}, std::move(callback));
}

void Modmode::popup(const std::vector<std::string>& lines, std::vector<std::string> labels,
                    std::function<void(const std::string&)> callback) {
    activateButtons(false);
    std::vector<std::string> values;
    for (const auto& l : labels) values.push_back(l == "Okay" ? "okay" : "cancel");
    state().popup = std::make_shared<ModalPopup>(
        std::move(labels), std::move(values), lines, [callback](const dyn::Value& v) {
            onCloseModal(callback, v.isString() ? v.asString() : std::string());
        });
}

void Modmode::onCloseModal(const std::function<void(const std::string&)>& callback,
                           const std::string& value) {
    auto& s = state();
    if (s.popup) {
        s.popup->destroy();
        s.popup = nullptr;
    }
    if (callback) callback(value);
    // A callback that asks again keeps the screen's buttons off under its new popup.
    if (!s.popup) activateButtons(true);
}

void Modmode::activateButtons(bool on) {
    for (auto& b : state().button) b->active = on;
}

void Modmode::decompose() {
    auto& s = state();
    Art::clearupdisplayobjects();
    for (auto& b : s.button) b->remove();
    for (auto& b : s.boards) b->remove();
    for (auto* list : {&s.textfield, &s.modpacktext})
        for (auto& p : *list) p->remove();
    displayobjects::TooltipManager::dispose();
    Screen::forcestageclear();
    if (s.background) s.background->remove();
}

const dyn::Class& Modmode::reflection() {
    auto& s = state();
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<Modmode>("states.Modmode"))
            .staticMethod("newMod", [] { newMod(); })
            .staticMethod("movemod", [](std::string id, int step) { movemod(id, step); })
            .staticMethod("syncMods", [] { syncMods(); })
            .staticMethod("unloadMods", [] { unloadMods(); })
            .staticMethod("enforceAlphaNumericLowerCase",
                          [](std::string t) { return enforceAlphaNumericLowerCase(t); })
            .staticField("currentscreen", &s.currentscreen)
            .staticField("selectedmod", &s.selectedmod)
            .staticField("newmodid", &s.newmodid)
            .staticField("authorText", &s.authorText)
            .staticField("titleText", &s.titleText)
            .staticField("descriptionText", &s.descriptionText)
            .staticField("versionText", &s.versionText)
            .staticField("modidCheck", &s.modidCheck)
            .staticField("versionCheck", &s.versionCheck)
            .staticField("versionColor", &s.versionColor)
            .staticField("checkedcclicense", &s.checkedcclicense)
            .staticField("checkedmitlicense", &s.checkedmitlicense)
            .build();
    return cls;
}

} // namespace states
