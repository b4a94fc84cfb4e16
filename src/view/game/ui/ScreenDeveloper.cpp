// The logical screen's developer and translator keys, screenshots and the idle-reset
// warning.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "elements/dungeon/DungeonRun.h"
#include "game/state/StageSize.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dungeon/Floor.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "game/locale/MyLocale.h"
#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/DesktopFolder.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Key.h"
#include "lumenkit/Text.h"

using lumenkit::Input;
using lumenkit::Key;

namespace {

void trace(const std::string& line) { kit::log::Log::trace(line); }

// Flips the flag only when the option is on and the key went down in this frame. With the option
// off the flag keeps its value, whatever that is.
bool toggled(bool on, Key key, bool& flag) {
    if (on && Input::justpressed(key)) flag = !flag;
    return flag;
}

// The current floor takes the style after its own in the style list; a floor whose style is
// not listed (the game show, the empty one) keeps it.
void nextfloorstyle() {
    using elements::FloorStyle;
    const auto floor = elements::DungeonRun::currentfloor();
    // The style is read through the floor below, so a floor without one has to stop here.
    if (!Game::get_player() || !floor || !floor->style) return;
    std::vector<std::int32_t> styles;
    for (const std::int32_t style : Game::getstylelist())
        if (style != std::int32_t(FloorStyle::GAMESHOW) &&
            style != std::int32_t(FloorStyle::EMPTY))
            styles.push_back(style);
    const auto at = std::find(styles.begin(), styles.end(), std::int32_t(*floor->style));
    if (at == styles.end()) return;
    // Wraps round at the end: with 6 styles, index 5 leads to (5 + 1) % 6 = 0. The list cannot be
    // empty here, since the search found an entry.
    const std::size_t next = (at - styles.begin() + 1) % styles.size();
    Game::changestylenow(dyn::Value::instance(floor), styles[next]);
}

} // namespace

void Screen::nextlanguage(const std::string& language) {
    // The language is switched first so that the reload works from the new one.
    MyLocale::changeto(language);
    MyLocale::reloadalltext();
}

// Runs early in startupdate, before the pointer and the timer are brought up to date. The option
// flags gate most keys, while TAB depends only on the list of test languages having entries.
void Screen::developerkeys() {
    auto& s = state();
    const auto& b = BuildConfig::state();
    const auto& locale = MyLocale::state();
    if (b.visual_pressF2tochangelocation && Input::justpressed(Key::F2)) nextfloorstyle();
    toggled(b.visual_pressF3totogglemetaui, Key::F3, s.enabledisplay_metaui);
    toggled(b.visual_pressF4totogglecombatstats, Key::F4, s.enabledisplay_combatstats);
    toggled(b.visual_pressF5totogglecarddisplay, Key::F5, s.enabledisplay_cards);
    toggled(b.visual_pressF6totoggledicedisplay, Key::F6, s.enabledisplay_dice);
    if (Input::justpressed(Key::TAB) && !locale.testlanguages.empty()) {
        const auto& list = locale.testlanguages;
        const auto at = std::find(list.begin(), list.end(), locale.currentlanguage);
        // A current language outside the list starts at its first entry; otherwise the next one
        // follows, and in a list of 3 index 2 leads back to 0.
        const std::size_t i = at == list.end() ? 0 : (at - list.begin() + 1) % list.size();
        nextlanguage(list[i]);
    }
    // This only sets a request; writescreenshot clears it when it takes the picture.
    // canQueueScreenshot is false while a language run waits for its picture, so the key has no
    // effect then.
    if (s.canQueueScreenshot && Input::justpressed(Key::F12) && !b.debug_disablescreenshots)
        s.screenshotQueued = true;
    if (b.debug_screenshotlanguages && s.canQueueScreenshot && !s.languageIterator &&
        Input::justpressed(Key::F11)) {
        // Remembered because the run changes the current language at each step;
        // languagescreenshots puts it back at the end.
        s.languageBeforeScreenshot = locale.currentlanguage;
        s.languageIterator = 0;
    }
    // Called every frame, so a run started just above takes its first step at once and later
    // frames carry it on.
    languagescreenshots();
}

void Screen::languagescreenshots() {
    auto& s = state();
    // A queued picture holds the run back until writescreenshot has cleared the request; moving on
    // sooner would change the language before the picture was taken.
    if (!BuildConfig::state().debug_screenshotlanguages || s.screenshotQueued ||
        !s.languageIterator)
        return;
    const auto& list = MyLocale::state().supportedlanguages;
    if (*s.languageIterator < list.size()) {
        s.canQueueScreenshot = false;
        // The index moves on as the entry is read, so it already names the next language. With 3
        // languages the steps use 0, 1 and 2, and the fourth finds index 3 and ends the run.
        s.screenshotLanguage = list[(*s.languageIterator)++];
        nextlanguage(s.screenshotLanguage);
        s.screenshotQueued = true;
    } else {
        s.languageIterator.reset();
        nextlanguage(s.languageBeforeScreenshot);
    }
}

void Screen::diagnostickeys() {
    auto& s = state();
    // Ignored while something in the GUI has keyboard focus, so that typing a 0 there does not
    // start the diagnostics.
    if (Input::justpressed(Key::ZERO) && Gui::state().haskeyboardfocus.empty()) {
        Game::tracediagnostics();
        s.liststage = true;
    }
    if (!BuildConfig::state().debug_enablestarlingpartialdraw) return;
    int& limit = lumenkit::Debug::state().limitdrawcalls;
    if (Input::delaypressed(Key::LEFT, 5)) {
        // From a limit above 1000 the first press lands on 19: the limit drops to 20 and is then
        // lowered by one. It never goes below 0 this way.
        if (limit > 1000) limit = 20;
        limit = static_cast<int>(std::min(std::max(limit - 1, 0), 10000));
        trace("Draw call limit: " + std::to_string(limit));
    } else if (Input::delaypressed(Key::RIGHT, 5)) {
        ++limit;
        trace("Draw call limit: " + std::to_string(limit));
    }
}

std::string Screen::screenshotname(std::int64_t unixtime, const std::string& language) {
    const std::time_t t = static_cast<std::time_t>(unixtime);
    std::tm local{};
    localtime_r(&t, &local);
    char date[64];
    // Local time on a 12-hour clock, as in "Mar 05 02-07-09PM". Dashes separate the time because
    // colons are not allowed in file names on every system.
    std::strftime(date, sizeof date, "%b %d %I-%M-%S%p", &local);
    const std::string lang = language.empty() || language == "en" ? "" : " " + language;
    return std::string("Rollmire ") + date + lang + ".png";
}

// There is no save dialog in the platform layer: the file goes straight to the desktop.
// A file that cannot be written is logged and the game goes on.
void Screen::writescreenshot() {
    auto& s = state();
    s.canQueueScreenshot = false;
    // Clearing the request also lets a language run take its next step.
    s.screenshotQueued = false;
    kit::display::Painter* painter = lumenkit::Gfx::state().painter;
    if (!painter) painter = kit::display::Painter::current();
    kit::gpu::Bitmap shot;
    if (painter && s.stage) shot = s.stage->drawToBitmap(*painter, 0x000000, 1);
    const std::string path = kit::sys::DesktopFolder::path() + "/" +
                             screenshotname(std::time(nullptr), MyLocale::state().currentlanguage);
    // Logged when there is no painter, stage or encoded image. The write gets the same string for
    // its own error text.
    std::string error = "nothing was drawn";
    const auto png = shot.width > 0 ? shot.encodePng() : std::vector<std::uint8_t>();
    // Only a view of the encoded bytes, so png has to stay alive and unchanged until the write is
    // done.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!png.empty() && kit::sys::AtomicFile::write(path, bytes, &error)) {
        trace("saved screenshot as " + path);
        s.lastscreenshot = path;
    } else {
        kit::log::Log::warning("Could not save screenshot " + path + ": " + error);
    }
    // Reached after a failed write too, so one failure does not block later screenshots.
    s.canQueueScreenshot = true;
}

// Restarts both countdowns from their maximum values and takes the warning down if it is showing.
void Screen::resetautoresettimes() {
    auto& s = state();
    s.autoresettime = s.maxautoresettime;
    s.autoresetwarningtime = s.maxautoresetwarningtime;
    // The three warning objects exist only while this flag is true, so the check has to come
    // before they are used.
    if (!s.autoreset_showwarning) return;
    s.autoreset_showwarning = false;
    // Each object is disposed of while its pointer is still held; after reset it could no longer
    // be reached from here.
    s.autoreset_warningbackground->dispose();
    s.autoreset_warningtext->dispose();
    s.autoreset_warningtimer->dispose();
    s.autoreset_warningbackground.reset();
    s.autoreset_warningtext.reset();
    s.autoreset_warningtimer.reset();
}

// Can be called repeatedly: the first call creates the objects, and later ones draw them again
// with the current size, language and remaining time.
void Screen::showautoresetwarning() {
    auto& s = state();
    if (!s.autoreset_showwarning) {
        s.autoreset_showwarning = true;
        s.autoreset_warningbackground = std::make_shared<displayobjects::FillRect>();
        s.autoreset_warningtext = std::make_shared<displayobjects::Print>();
        s.autoreset_warningtimer = std::make_shared<displayobjects::Print>();
    }
    s.autoreset_warningbackground->show(0, 0, StageSize::current().width, StageSize::current().height, 0x000000, 0.8);
    const auto& l = MyLocale::state();
    s.autoreset_warningtext->drawtranslate(StageSize::current().widthmid, StageSize::current().heightmid - 222, "Game will reset in",
                                           0xFFFFFF, 1.0, l.gamefont, lumenkit::Text::CENTER);
    // The fraction is cut off and the range limited, so 9.7 shows as 9 and a time below 0 as 0.
    const int left = static_cast<int>(std::trunc(std::clamp(s.autoresetwarningtime, 0.0, 1000.0)));
    s.autoreset_warningtimer->drawno_translate(StageSize::current().widthmid, StageSize::current().heightmid - 150, std::to_string(left),
                                               0xFFFFFF, 1.0, l.gamefontdouble,
                                               lumenkit::Text::CENTER);
}
