/*
 * Turns a list of failure lines into a screen of centred text with a button back to the title.
 * report() switches the scene, logs the full list and stores a trimmed copy in the shared state,
 * which update() reads on each frame. Text passes through two filters: brackets are neutralised
 * once when script details are collected, underscores each time a line is drawn. Leaving goes
 * through a fade, and the scene changes in its completion.
 */
#include "states/frontend/Errorstate.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/ClassBuilder.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// A detail quotes the script's own text, brackets and all.
std::string plain(std::string line) {
    for (char& c : line) {
        if (c == '[') c = '(';
        if (c == ']') c = ')';
    }
    return line;
}

} // namespace

void Errorstate::report(const std::vector<std::string>& lines) {
    displayobjects::LumenkitTextField::clearcache();
    Screen::displaylistcheck();
    lumenkit::Scene::change(reflection());
    std::vector<std::string> all = lines;
    const auto& details = Script::state().errordescription;
    if (!details.empty()) {
        all.push_back("");
        all.push_back("[gray]Error details:[]");
        for (const std::string& d : details) all.push_back(plain(d));
    }
    // The log gets the untrimmed list, so this runs on all, not on what shown() returns.
    for (const std::string& line : all) kit::log::Log::error(line);
    State& s = state();
    s.errortext = shown(all);
    ++s.reports;
}

std::vector<std::string> Errorstate::shown(const std::vector<std::string>& lines) {
    if (lines.size() <= MAXLINES) return lines;
    std::vector<std::string> out(lines.begin(), lines.begin() + (MAXLINES - 1));
    // With 15 lines, 11 are kept and rest is 4, so the count line brings the result to exactly
    // MAXLINES.
    const std::size_t rest = lines.size() - out.size();
    out.push_back("[gray](" + std::to_string(rest) + " more lines in the log)[]");
    return out;
}

// Underscores between brackets stay untouched so that tags survive: "[gray]a_b" becomes
// "[gray]a[underscore]b".
std::string Errorstate::drawn(const std::string& line) {
    std::string out;
    bool markup = false;
    for (char c : line) {
        if (c == '[') markup = true;
        if (c == ']') markup = false;
        out += c == '_' && !markup ? std::string("[underscore]") : std::string(1, c);
    }
    return out;
}

// Each further line lifts the top by 48 but adds 120 of height, so the block grows mostly
// downwards: one line starts 192 above the middle, twelve start 720 above.
double Errorstate::firstliney(int n) {
    return StageSize::current().heightmid - BLOCKRISE * (n + 3);
}

void Errorstate::screeninit() {
    Art::initdisplayobjects();
    state().backdrop.dispose();
    state().backdrop.make();
}

void Errorstate::update() {
    State& s = state();
    Screen::startupdate();
    s.backdrop.draw();
    const auto& l = MyLocale::state();
    const double x = StageSize::current().widthmid;
    double y = firstliney(static_cast<int>(s.errortext.size()));
    for (std::size_t i = 0; i < s.errortext.size(); ++i) {
        Art::gettextfield("errortext" + std::to_string(i))
            .drawtranslate(x, y, drawn(s.errortext[i]), 0xFFFFFF, 1.0, l.gamefont,
                           lumenkit::Text::CENTER);
        y += LINEHEIGHT;
    }
    // y already stands one LINEHEIGHT past the last line, which puts the button 300 below that
    // line's y.
    Gui::moveto(x - ExtendedGui::state().halfbuttonwidth, y + BUTTONGAP);
    if (Art::getbutton().showanddraw("Back to Title", 8))
        FadeControl::fadeout(FadeControl::completion([] {
            changescene(Title::reflection());
            FadeControl::fadein();
        }));
    closeframe();
}

// The stored lines and the report count outlive the screen; a later report replaces the lines.
void Errorstate::decompose() {
    Art::clearupdisplayobjects();
    state().backdrop.dispose();
}

const dyn::Class& Errorstate::reflection() {
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<Errorstate>("states.Errorstate"))
            .staticMethod("report", [](std::vector<std::string> lines) { report(lines); })
            .build();
    return cls;
}

} // namespace states
