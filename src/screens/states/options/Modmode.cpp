#include "states/options/Modmode.h"

#include <algorithm>
#include <filesystem>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/ScrollFieldControl.h"
#include "displayobjects/widgets/TooltipManager.h"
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
#include "lumenkit/Text.h"
#include "modkit/ModMetadata.h"
#include "states/frontend/ModalPopup.h"
#include "states/options/RMModMetaData.h"
#include "game/locale/LocaleFont.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr int BLUE = 8, GREEN = 3, REDBUTTON = 2, GREY = 0;
// Buttons of the pool by job.
enum ButtonJob { BACK, NEWMOD, MODPATH, LOAD, UNLOAD, MOVEUP, MOVEDOWN, CREATE, NEWBACK, SPARE };

// The detail panel's left and top edges; the mod's title stands inside it, where it stood
// across the panel's top edge.
constexpr double PANELLEFT = 1932, PANELTOP = 400, TITLETOP = 420;
// A print keeps the alignment it was made with: the centred heading has one no other page
// takes for its left-aligned lines.
constexpr std::size_t HEADINGPRINT = 11;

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
    c->maxitems = 23;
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

void print(std::size_t index, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font = nullptr, int align = lumenkit::Text::LEFT) {
    Modmode::state().textfield[index]->drawno_translate(
        x, y, text, 0xFFFFFF, 1.0, font ? font : MyLocale::state().legiblefont, align);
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
    const auto& header = MyLocale::state().headerfontsmall;
    s.captionfont = header ? header->atleast(MyLocale::LEGIBLESIZE) : nullptr;
    s.modscroll = scrollcontrol();
    s.loadscroll = scrollcontrol();
    s.loadlist.clear();
    s.loadscroll->list = s.loadlist;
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
    if (s.icon) s.icon->remove();
    // The inputs, radios and list rows live in the art's pools.
    Art::clearupdisplayobjects();
    displayobjects::TooltipManager::dispose();
    s.shownscreen = s.currentscreen;
}

void Modmode::updateBrowse() {
    auto& s = state();
    topbuttons();
    const double top = gui().buttonheight + 70;
    lists(top);
    if (s.loadlist.empty() && !unlisted(s.selectedmod)) s.selectedmod.clear();
    detailpanel(top);
    if (!s.selectedmod.empty()) inspectMod(s.selectedmod);
}

void Modmode::topbuttons() {
    auto& s = state();
    const double bw = gui().buttonwidth;
    if (showbutton(BACK, 0.25 * bw, 60, "Back to Title", BLUE)) {
        FadeControl::fadeout(FadeControl::completion([] {
            Title::state().donrestartmusic = true;
            changescene(Title::reflection());
            FadeControl::fadein();
        }));
    }
    if (showbutton(NEWMOD, 1.9 * bw, 60, "New Mod", BLUE)) newMod();
    if (showbutton(MODPATH, 3.55 * bw, 60, "Mod path", BLUE)) pickModPath();
    const bool any = !s.loadlist.empty();
    s.button[LOAD]->active = any;
    s.button[UNLOAD]->active = any;
    if (showbutton(LOAD, W() - 1.25 * bw, 60, "Load Mod(s)", any ? GREEN : GREY)) loadMods();
    if (Mods::state().active.empty()) {
        displayobjects::TooltipManager::removetooltip(UNLOADTIP);
        return;
    }
    // Below "Move Up" in the detail panel: the top row has no room beside "Mod path" for a
    // fifth button as wide as the game's.
    const double y = 1760 + gui().buttonheight;
    unloadtooltip(W() - 1.25 * bw, y);
    if (showbutton(UNLOAD, W() - 1.25 * bw, y, "Unload All", REDBUTTON)) unloadMods();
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

void Modmode::lists(double top) {
    auto& s = state();
    // The captions in capitals as the caption face writes them, in a face read at 720p.
    const auto& caption = s.captionfont;
    // The headers stand over their lists' rows, from the same left edge.
    const double inset = displayobjects::ScrollField::TEXTINSET;
    print(0, inset, top - 20, MyLocale::translate("Installed Mods"));
    print(1, inset, top + 70, MyLocale::uppercase(MyLocale::translate("Click to add/remove")),
          caption);
    displayobjects::ScrollField::update(*s.modscroll, "installed", 0, 400, 960);
    if (s.modscroll->selected && !s.modscroll->selected->empty()) {
        toggleload(*s.modscroll->selected);
        s.modscroll->selected.reset();
    }
    print(2, 966 + inset, top - 20, MyLocale::translate("Mods to load"));
    print(3, 966 + inset, top + 70, MyLocale::uppercase(MyLocale::translate("Click to inspect")),
          caption);
    displayobjects::ScrollField::update(*s.loadscroll, "toload", 966, 400, 960);
    if (s.loadscroll->selected && !s.loadscroll->selected->empty()) {
        s.selectedmod = *s.loadscroll->selected;
        s.loadscroll->selected.reset();
    }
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

void Modmode::detailpanel(double top) {
    const double H = StageSize::current().height;
    // To the screen's bottom edge from 400 down, not past it.
    Art::getfillrect("currmod").show(PANELLEFT, PANELTOP, W() - PANELLEFT, H - PANELTOP, 0x000000,
                                     0.5);
    // Over the middle of the panel it heads: it started there, and a long title ran past it.
    print(HEADINGPRINT, (PANELLEFT + W()) / 2, top + 20, MyLocale::translate("Selected Mod"),
          nullptr, lumenkit::Text::CENTER);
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
        std::string word = text.substr(at, end - at);
        for (; word.size() > width; word.erase(0, width)) out.push_back(word.substr(0, width));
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
    const modkit::ModMetadata* meta = getMod(id);
    if (meta == nullptr) {
        if (!unlisted(id)) return;
        print(5, 1942, TITLETOP, id + " " + MyLocale::translate("(cannot be loaded)"));
        showproblems(id, 0, 530);
        return;
    }
    showicon(*meta);
    print(5, 1942, TITLETOP, meta->title);
    print(6, 1937, 530, meta->description);
    // The mod's own words stay as its author wrote them; the labels are the game's.
    const auto field = [](const char* label, const std::string& value) {
        return MyLocale::translate(label) + " " + value;
    };
    print(7, 1937, 610, field("Author:", meta->author));
    print(8, 1937, 690, field("Version:", meta->modVersion.toString()));
    print(9, 1937, 770, field("License:", meta->license));
    print(10, 1937, 850, field("For Mod API version:", meta->apiVersion.toString()));
    const auto lines = packlines(*meta);
    for (std::size_t j = 0; j < lines.size(); ++j)
        s.modpacktext[j]->drawno_translate(1937, j == 0 ? 920 : 980 + 70.0 * (j - 1), lines[j],
                                           0xFFFFFF, 1.0, MyLocale::state().legiblefont,
                                           lumenkit::Text::LEFT);
    showproblems(id, lines.size(), lines.empty() ? 920 : 980 + 70.0 * lines.size());
    if (s.icon && s.currenticonname == "_modkit_icon_" + id) s.icon->draw();
    movebuttons(id);
}

// The mod's errors and warnings of this start, below what the panel shows already, in the
// game's face read at 720p, from the free print of the pool.
void Modmode::showproblems(const std::string& id, std::size_t firstprint, double y) {
    auto& s = state();
    const auto lines = problemlines(id);
    if (lines.empty()) return;
    std::vector<std::string> shown{"Problems of this start (also in rollmire.log):"};
    shown.insert(shown.end(), lines.begin(), lines.end());
    for (std::size_t j = 0; j < shown.size() && firstprint + j < s.modpacktext.size(); ++j)
        s.modpacktext[firstprint + j]->drawno_translate(
            1937, y + 64.0 * j, shown[j], j == 0 ? WHITE : 0xFFD060, 1.0,
            MyLocale::state().gamefont, lumenkit::Text::LEFT);
}

void Modmode::showicon(const modkit::ModMetadata& meta) {
    auto& s = state();
    const std::string name = "_modkit_icon_" + meta.id;
    // Decoding is the costly part: once per mod, and a bad icon is told once.
    if (s.icontried.insert(meta.id).second && meta.icon) {
        std::string error;
        const auto bitmap =
            kit::gpu::Bitmap::decode(reinterpret_cast<const std::uint8_t*>(meta.icon->data()),
                                     meta.icon->size(), meta.id + "/_modkit_icon.png", error);
        if (bitmap.width == 0)
            kit::log::Log::warning("Mod icon: " + error);
        else
            GfxHack::loadbitmap(name, &bitmap);
    }
    if (!GfxHack::loadbitmap(name, nullptr)) return;
    changeIcon(name);
    // At the panel's right edge, clear of the title and the lines below it.
    s.icon->x = W() - 60 - lumenkit::Gfx::imagewidth(name) * Screen::state().assetscale;
    s.icon->y = 520;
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
    if (showbutton(MOVEUP, W() - 1.25 * bw, 1700, "Move Up", up ? GREEN : GREY)) movemod(id, -1);
    if (showbutton(MOVEDOWN, W() - 3 * bw, 1700, "Move Down", down ? GREEN : GREY)) movemod(id, 1);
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
    for (const auto& m : Mods::state().installed) s.modlist.push_back(m.id);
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
