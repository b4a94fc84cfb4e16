#include "states/frontend/LanguageSelection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/ClassBuilder.h"
#include "game/art/Art.h"
#include "game/config/BuildConfig.h"
#include "game/locale/LocaleData.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Loading.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Text.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// The window modes' rule and heading: the curtains' gold, dimmed, and a pale lilac, apart
// from the languages' white names and the chosen one's yellow.
constexpr int RULEINK = 0xA7872B, HEADINGINK = 0xCFC8DC;
// The display face stands lower on its line than the options' face: lifted onto their line.
constexpr double HEADINGLIFT = 12;
// The plate under the list and the window modes: its room round them, its foot under the
// last mode and its alpha, the spotlights' purple behind it dimmed so the names in grey read.
constexpr double PLATEPAD = 84, PLATEFOOT = 120, PLATEALPHA = 0.82;
// The least room between the modes' heading and their boxes.
constexpr double HEADINGROOM = 40;

} // namespace

int LanguageSelection::calcColumns(int n) {
    if (n < 10) return 1;
    return n > 20 ? 3 : 2;
}

std::string LanguageSelection::label(const std::string& language, const std::string& current) {
    const std::string own = MyLocale::languagename(language, language);
    if (language == current) return "[yellow]" + own + "[]";
    // The current language's own table names the other language for its reader, after a
    // dash: a name that holds brackets of its own ("Portuguese (Portugal)") reads in none.
    std::string there = MyLocale::languagename(language, current);
    if (there.empty() || there == own) return own;
    for (char& c : there)
        if (c == ' ') c = '_';
    return own + " [gray]- " + there;
}

void LanguageSelection::screeninit() {
    Art::initdisplayobjects();
    state().backdrop.make();
}

void LanguageSelection::update() {
    Screen::startupdate();
    state().backdrop.draw();
    heading();
    const Grid grid = gridlayout();
    showplate(grid);
    const std::string chosen = languagegrid(grid);
    const auto& gui = ExtendedGui::state();
    Gui::moveto(StageSize::current().widthmid - gui.halfbuttonwidth,
                StageSize::current().height - 360);
    if (Art::getbutton().showanddraw("Play", 2, "", true))
        FadeControl::fadeout(FadeControl::completion(confirm));
    windowoptions(StageSize::current().widthmid + grid.left);
    translatorcredit();
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    if (!chosen.empty()) {
        MyLocale::changeto(chosen, true);
        MyLocale::reloadalltext();
    }
    closeframe();
}

std::vector<std::string> LanguageSelection::offeredlanguages() {
    // A blank line of the language list is no language; the pseudo-language is offered only
    // to translators.
    const bool translators = BuildConfig::state().debug_showtranslatormode;
    std::vector<std::string> languages;
    for (const std::string& lang : MyLocale::state().supportedlanguages)
        if (MyLocale::haslanguage(lang) && (translators || !MyLocale::ispseudolanguage(lang)))
            languages.push_back(lang);
    return languages;
}

const LanguageSelection::FontPtr& LanguageSelection::listfont() {
    auto& s = state();
    const auto& l = MyLocale::state();
    if (!s.listfont || s.listlanguage != l.currentlanguage) {
        s.listfont = l.gamefont->atleast(MyLocale::CHOICESIZE);
        s.listlanguage = l.currentlanguage;
    }
    return s.listfont;
}

LanguageSelection::FontPtr LanguageSelection::optionfont(const std::string& language,
                                                         double scale) {
    const auto& l = MyLocale::state();
    // A name in a script the current face lacks (the CJK and Hangul ones on a Latin or
    // Cyrillic screen) reads in its own language's face, which holds every language's name.
    const auto own = l.locales.find(language);
    FontPtr font = listfont();
    if (language != l.currentlanguage && own != l.locales.end()) {
        const bool ownscript =
            own->second->gamefont->font != l.locales.at(l.currentlanguage)->gamefont->font;
        bool wide = false;
        for (const char32_t c :
             kit::display::Utf8::decode(MyLocale::languagename(language, language)))
            wide = wide || c >= 0x2E80;
        if (ownscript && wide) font = own->second->gamefont->atleast(MyLocale::CHOICESIZE);
    }
    return scale < 1 ? font->scaled(scale) : font;
}

std::vector<int> LanguageSelection::columnwidths(const std::vector<std::string>& languages,
                                                 const std::vector<std::string>& labels, int rows,
                                                 double scale) {
    std::vector<int> widths;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FontPtr font = optionfont(languages[i], scale);
        // The toggle's box and the room before its label: one and a half of its face.
        const int box = static_cast<int>(1.5 * font->size);
        const auto column = i / static_cast<std::size_t>(std::max(rows, 1));
        if (widths.size() <= column) widths.push_back(0);
        widths[column] = std::max(widths[column], Symbol::bounds(labels[i], font).width + box);
    }
    return widths;
}

namespace {

int blockwidth(const std::vector<int>& columns, int gap) {
    int w = 0;
    for (const int c : columns) w += c;
    return w + gap * std::max(0, static_cast<int>(columns.size()) - 1);
}

} // namespace

double LanguageSelection::gridscale(const std::vector<std::string>& languages,
                                    const std::vector<std::string>& labels, int rows) {
    // The options' widths grow with their face; the gaps between the columns stay.
    const auto columns = columnwidths(languages, labels, rows, 1);
    const int gaps = COLUMNGAP * std::max(0, static_cast<int>(columns.size()) - 1);
    const int options = blockwidth(columns, 0);
    if (options + gaps <= GRIDROOM) return 1;
    return std::max(MyLocale::LEGIBLESIZE / MyLocale::CHOICESIZE,
                    static_cast<double>(GRIDROOM - gaps) / options);
}

int LanguageSelection::gridtop(int rows) {
    return -240 - static_cast<int>(rows * 120 * 0.5) + GRIDDROP;
}

LanguageSelection::Grid LanguageSelection::gridlayout() {
    Grid g;
    g.languages = offeredlanguages();
    const int cols = calcColumns(static_cast<int>(g.languages.size()));
    // Filled column by column, the last one a row short at most: eight and seven, where the
    // fifteenth stood alone under two columns of seven.
    g.rows = (static_cast<int>(g.languages.size()) + cols - 1) / cols;
    const auto& current = MyLocale::state().currentlanguage;
    for (const std::string& lang : g.languages) g.labels.push_back(label(lang, current));
    // Each column as wide as its widest option, the block of them centred between the
    // curtains: a long name in brackets stays off the next column and the curtains in every
    // language, and a narrow column leaves no room at its side.
    g.scale = gridscale(g.languages, g.labels, g.rows);
    g.widths = columnwidths(g.languages, g.labels, g.rows, g.scale);
    g.left = -blockwidth(g.widths, COLUMNGAP) / 2;
    return g;
}

void LanguageSelection::showplate(const Grid& grid) {
    auto& plate = state().plate;
    if (!plate) plate = GameDisplayView::createbackingpanel();
    const auto& stage = StageSize::current();
    const double left = stage.widthmid + grid.left - PLATEPAD;
    const double width = blockwidth(grid.widths, COLUMNGAP) + 2 * PLATEPAD;
    const double top = stage.heightmid + gridtop(grid.rows) - PLATEPAD;
    GameDisplayView::showbackingpanel(*plate, left, top, width,
                                      stage.height - 600 + PLATEFOOT - top);
    plate->set_alpha(PLATEALPHA);
}

std::string LanguageSelection::languagegrid(const Grid& grid) {
    const auto& l = MyLocale::state();
    const auto& languages = grid.languages;
    const auto& labels = grid.labels;
    const auto& widths = grid.widths;
    const int n = static_cast<int>(languages.size());
    const int rows = grid.rows;
    const double scale = grid.scale;
    const int ytop = gridtop(rows);
    int colx = grid.left;
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    Screen::align(0.5, 0.5);
    std::string chosen;
    int y = ytop;
    for (int i = 0; i < n; ++i) {
        const std::string& lang = languages[static_cast<std::size_t>(i)];
        Gui::moveto(colx, y);
        // One language of them all, as one window mode of two: the same diamond.
        Art::getgui("lang" + std::to_string(i) + l.currentlanguage)
            .choice(labels[static_cast<std::size_t>(i)], lang == l.currentlanguage,
                    optionfont(lang, scale));
        if (Gui::changed()) {
            chosen = lang;
            audio::AudioControl::play("buttonclick");
        }
        y += 120;
        if ((i + 1) % rows == 0) {
            colx += widths[static_cast<std::size_t>(i / rows)] + COLUMNGAP;
            y = ytop;
        }
    }
    Screen::align(0, 0);
    return chosen;
}

void LanguageSelection::heading() {
    Art::gettextfield("languageheading")
        .drawno_translate(StageSize::current().widthmid, HEADINGY,
                          "[200%]" + MyLocale::translate("Language"), 0xFFFFFF, 1.0,
                          MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

void LanguageSelection::translatorcredit() {
    // Each table credits its own translators; a table without that line shows none.
    const auto& l = MyLocale::state();
    if (l.currentlanguage == "en" || !MyLocale::translatationexists(TRANSLATORCREDIT)) return;
    Art::gettextfield().drawtranslate(StageSize::current().widthmid, 60, TRANSLATORCREDIT, 0xFFFFFF,
                                      1.0, l.legiblefont, lumenkit::Text::CENTER);
}

void LanguageSelection::windowoptions(double gridleft) {
    const double x = StageSize::current().widthmid - ExtendedGui::state().halfbuttonwidth + 30;
    const double h = StageSize::current().height;
    // One of the two is always chosen: any mode other than windowed starts full screen.
    const bool fullscreen = Savedata::state().fullscreen != 0;
    windowheading(x, gridleft, h - 720);
    Gui::moveto(x, h - 720);
    Art::getgui().choice("Start Windowed", !fullscreen, listfont());
    if (Gui::changed()) {
        Screen::set_fullscreen(false);
        Savedata::savesettings();
    }
    Gui::moveto(x, h - 600);
    Art::getgui().choice("Start Fullscreen", fullscreen, listfont());
    if (Gui::changed()) {
        Screen::set_fullscreen(true);
        Savedata::savesettings();
    }
}

void LanguageSelection::windowheading(double optionx, double gridleft, double y) {
    // In the same diamonds right under the list, the two modes read as more languages.
    const double mid = StageSize::current().widthmid;
    Art::getfillrect("windowrule")
        .show(mid - RULEWIDTH / 2, y - RULERISE, RULEWIDTH, RULETHICK, RULEINK, 0.8);
    // In line with the list's first column; further left where a narrow list would bring a
    // long heading onto the modes' boxes.
    const std::string text = MyLocale::translate("Display mode");
    const auto& font = MyLocale::state().labelfont;
    const double x = std::min(gridleft, optionx - HEADINGROOM - Symbol::width(text, font));
    Art::gettextfield("windowheading")
        .drawno_translate(x, y - HEADINGLIFT, text, HEADINGINK, 1.0, font, lumenkit::Text::LEFT);
}

void LanguageSelection::confirm() {
    Savedata::state().languageselected = true;
    Savedata::savelanguagesettings();
    MyLocale::state().testlanguages.push_back(MyLocale::state().currentlanguage);
    Game::loadgamedata();
    if (kit::app::Loading::cutshort()) return;
    changescene(Title::reflection());
    FadeControl::fadein();
}

void LanguageSelection::decompose() {
    Art::clearupdisplayobjects();
    Art::clearatlases();
    FadeControl::reloadfighttransition();
    state().backdrop.dispose();
    if (state().plate) state().plate->dispose();
    state().plate.reset();
}

const dyn::Class& LanguageSelection::reflection() {
    // No reset by name: coming back to the screen builds nothing anew.
    static const dyn::Class& cls =
        steps<Step::init, Step::screeninit, Step::update, Step::decompose, Step::localresize>(
            dyn::ClassBuilder<LanguageSelection>("states.LanguageSelection").constructor<>())
            .staticMethod("calcColumns", [](int n) { return calcColumns(n); })
            .build();
    return cls;
}

} // namespace states
