/*
 * Runs one item of a cutscene's display: a speech or plain text box, or an indicator that draws an
 * arrow or smoke. setvoice() and addline() fill the box first; display() is then called again and
 * again and picks the drawing by type. A text box answers true when its lines are done, after it
 * has marked itself completed and called its completion function. An indicator answers false
 * throughout, and smoke changes its type to FINISHED once it has played. The arrow cue belongs to
 * the box, while the cue's words use pooled objects shared between boxes.
 */
#include "game/cutscene/TextboxCommand.h"

#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "displayobjects/widgets/Print.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "kit/app/Clock.h"
#include "kit/log/Log.h"

namespace {

// One arrow an indicator can show: the word that picks it, the pooled image it is drawn with and
// its picture.
struct ArrowLook {
    const char* name;
    const char* widget;
    const char* image;
    bool sideways; // bobs along x instead of y
};

// The continue cue: its size against the indicator arrow's, its inset from the box's
// corner and its bob, in stage units.
constexpr double CUESCALE = 0.45, CUEINSET = 60, CUEBOB = 8;
// The cue's words: their pooled print and plate, their rise from the screen's foot, their
// near-white ink and the soft plate's room round them and its alpha (grey on the bare floor
// they read faintly). The face's letters stand CUEDESCENT under the line's top.
constexpr const char* CUEHINT = "cutscenecuehint";
constexpr double CUEHINTRISE = 136, CUEPADX = 48, CUEPADY = 15, CUEDESCENT = 12,
                 CUEPLATEALPHA = 0.8;
constexpr int CUEHINTINK = 0xF4F1EA;

constexpr ArrowLook kArrows[] = {
    {"down", "imgdown", "combat/downarrow", false},
    {"up", "imgup", "combat/uparrow", false},
    {"right", "imgright", "combat/endturnarrow", true},
};

// The word that picks the smoke and how fast its animation plays.
struct SmokeLook {
    const char* name;
    double speed;
};

constexpr SmokeLook kSmokes[] = {{"smoke", 2}, {"fastsmoke", 4}};

constexpr const char* kOverworldFolder = "data/graphics/overworld/";

} // namespace

// A cutscene's speaker stands under the box's tail: the name's tab stands over it.
TextboxCommand::TextboxCommand() : actualtextbox(std::make_shared<displayobjects::Textbox>()) {
    actualtextbox->nameontop = true;
}

TextboxCommand::~TextboxCommand() = default;

// Builds a box that belongs to no speaker. A list gives one line for each entry; another value
// becomes a single line.
std::shared_ptr<TextboxCommand> TextboxCommand::plain(double x, double y, int halign, int valign,
                                                      const dyn::Value& text) {
    auto box = std::make_shared<TextboxCommand>();
    // Clears the speaker's fields and also the place and alignment, so those have to be set after
    // it.
    box->setvoice(nullptr);
    box->x = x;
    box->y = y;
    box->halign = halign;
    box->valign = valign;
    // In the loop addline() stands before "&& whole", so later lines are still added after one was
    // cut.
    bool whole = true;
    if (text.isArray())
        for (const dyn::Value& v : text.asArray())
            whole = box->addline(dyn::Std::string(v)) && whole;
    else
        whole = box->addline(dyn::Std::string(text));
    if (!whole) kit::log::Log::warning("A text box's text is " + cutnotice());
    return box;
}

std::string TextboxCommand::cutnotice() {
    return "cut to " + std::to_string(MAXLINES) + " lines of " + std::to_string(MAXLINECHARS) +
           " characters";
}

// Answers false both when the box is full, with nothing added, and when the line was cut, with its
// beginning kept.
bool TextboxCommand::addline(const std::string& line) {
    if (contents.size() >= MAXLINES) return false;
    // One counts characters and the other bytes, so a cut never splits a UTF-8 character. Were the
    // limit 3, "abcd" would stop at byte 3 and keep "abc", while "abc" would fit whole.
    std::size_t characters = 0, end = 0;
    // Cut before the first byte of the character past the limit.
    for (; end < line.size(); ++end)
        if ((static_cast<unsigned char>(line[end]) & 0xC0) != 0x80 && ++characters > MAXLINECHARS)
            break;
    contents.push_back(line.substr(0, end));
    return end == line.size();
}

// Copies the speaker's values, so a speaker moved later leaves this box where it is.
void TextboxCommand::setvoice(const std::shared_ptr<TextboxSpeaker>& speaker) {
    // The type is reset as well: a caller that wants a timed box has to set it afterwards.
    type = CLICKBOX;
    if (speaker) {
        x = speaker->x;
        y = speaker->y;
        title = speaker->title;
        voice = speaker->voice;
        charicon = speaker->charicon;
        titlecol = speaker->titlecol;
        halign = speaker->halign;
        valign = speaker->valign;
        return;
    }
    // Without a speaker the box goes back to the corner, without a name and with a white title
    // colour.
    x = y = 0;
    title.clear();
    voice.clear();
    charicon.clear();
    titlecol = 0xFFFFFF;
    halign = valign = 0;
}

bool TextboxCommand::display() {
    if (type == CLICKBOX || type == TIMEDBOX) return displaybox();
    // A finished indicator ends here too and draws nothing more.
    if (type != INDICATOR || contents.empty()) return false;
    const std::string& name = contents.front();
    // The first line holds the indicator's word. Smoke words match no arrow, so the call to
    // displayarrow() below does nothing for them.
    for (const SmokeLook& s : kSmokes)
        if (name == s.name) displaysmoke(s.speed);
    displayarrow(name);
    return false;
}

bool TextboxCommand::displaybox() {
    const bool done = actualtextbox->displaytitle(x, y, title, titlecol, contents, type == CLICKBOX,
                                                  halign, valign, voice, charicon, supportsymbols);
    // The cue shows while the box waits for a click. A timed box, or one that is done, takes it
    // down.
    if (!done && type == CLICKBOX && actualtextbox->awaitsclick())
        displaycue();
    else
        hidecue();
    if (!done) return false;
    // Set before the completion function, which may look at it.
    completed = true;
    if (onCompletefunction) {
        // Moved out and cleared before the call, so it runs once. A function that sets a new one
        // for this box keeps it, and the running one is not destroyed under itself.
        auto f = std::move(onCompletefunction);
        onCompletefunction = nullptr;
        f();
    }
    return true;
}

// A small gold arrow bobbing in the box's bottom right corner once the lines are typed: a
// click goes on.
void TextboxCommand::displaycue() {
    const auto& box = *actualtextbox;
    // Swings 8 units each way; the sine comes round every 2π × 200, about 1257 milliseconds.
    const double bob =
        CUEBOB * std::sin(static_cast<double>(kit::app::Clock::current().timerMs()) / 200);
    if (!cue) cue = std::make_shared<displayobjects::DrawImage>();
    cue->show(box.shownx + box.width - CUEINSET, box.showny + box.height - CUEINSET + bob,
              "combat/downarrow", nullptr, 1.0, CUESCALE, 0.5, 0.5);
    // On the cutscene's stage the words say it too, quiet on the dark floor under the
    // figures: the small arrow alone was easy to miss.
    const dyn::Class* scene = lumenkit::Scene::getcurrentsceneclass();
    // With no current scene the words are left out as well, and the arrow stands alone.
    if (scene == nullptr || scene->name() != "states.ViewCutscene") return;
    const auto& stage = StageSize::current();
    const auto& font = MyLocale::state().notefont;
    const std::string words = MyLocale::translate("Click to continue");
    const auto size = Symbol::bounds(words, font);
    // The plate is the words' width and 48 more on either side: words 200 wide get a plate of 296,
    // centred on the stage.
    const double top = stage.height - CUEHINTRISE, width = size.width + 2 * CUEPADX;
    // The plate starts 3 above the print's top (15 of room less the descent of 12) and is 48
    // taller than the words (30 of room and 18 for the descent), so it surrounds the letters and
    // not the line's empty top.
    Art::getplate(CUEHINT).show(stage.widthmid - width / 2, top - CUEPADY + CUEDESCENT, width,
                                size.height + 2 * CUEPADY + CUEDESCENT * 1.5, CUEPLATEALPHA);
    // The words were translated above to be measured, so the print must not translate them again.
    Art::gettextfield(CUEHINT).drawno_translate(stage.widthmid, top, words, CUEHINTINK, 1.0, font,
                                                lumenkit::Text::CENTER);
}

// The plate and the print are found by one shared name, so this takes the words down whichever box
// put them up. The arrow is this box's own and is kept for the next showing.
void TextboxCommand::hidecue() {
    if (cue) cue->remove();
    Art::getplate(CUEHINT).remove();
    Art::gettextfield(CUEHINT).remove();
}

// The offsets and the bob apply to the box's own place: at x 500 and y 400 a "down" arrow stays at
// 409 across and swings between 233 and 245. A word not in the table draws nothing.
void TextboxCommand::displayarrow(const std::string& name) const {
    const double bob =
        6 * std::sin(static_cast<double>(kit::app::Clock::current().timerMs()) / 200);
    for (const ArrowLook& a : kArrows) {
        if (name != a.name) continue;
        const double ax = x - 91 + (a.sideways ? bob : 0);
        const double ay = y - 161 + (a.sideways ? 0 : bob);
        Art::getdrawimage(a.widget).show(ax, ay, a.image, nullptr, 0.6);
    }
}

// Loads the smoke on the first call and plays it on by one step a call. Its place and speed are
// taken at loading, so moving the box later does not move the smoke.
void TextboxCommand::displaysmoke(double speed) {
    if (!smokeeffect) {
        smokeeffect = displayobjects::AnimatedAESprite::loadFromJSON(
            std::string(kOverworldFolder) + "smoke.json", Art::getspritesoverworldatlas());
        if (!smokeeffect) {
            type = FINISHED; // no smoke to wait for
            return;
        }
        smokeeffect->x = x;
        smokeeffect->y = y;
        // It must not loop: its end is what finishes the indicator.
        smokeeffect->set_loop(false);
        smokeeffect->speedFactor = speed;
        // The effect is shared and may outlive the box. The weak pointer expires with the box, so
        // the callback does not touch a box that is gone.
        std::weak_ptr<int> alive = anchor_;
        smokeeffect->manager->onComplete = [this, alive] {
            if (!alive.expired()) type = FINISHED;
        };
    }
    smokeeffect->update();
    smokeeffect->draw();
}

// Starts the box's way out and marks it completed at once, without calling the completion
// function.
void TextboxCommand::dismiss() {
    actualtextbox->animate_out();
    hidecue();
    completed = true;
}

// Takes down what the box shows. The cue and the smoke exist only if they were needed, hence the
// checks.
void TextboxCommand::dispose() {
    actualtextbox->dispose();
    hidecue();
    if (cue) cue->dispose();
    if (smokeeffect) smokeeffect->dispose();
}

// The time is kept in the inner text box, so there is no second copy to hold in step.
double TextboxCommand::get_dismiss_in() const { return actualtextbox->dismiss_in; }

// Gives the value back, as the setter of the "dismiss_in" property below.
double TextboxCommand::set_dismiss_in(double seconds) {
    actualtextbox->dismiss_in = seconds;
    return seconds;
}

const dyn::Class& TextboxCommand::reflection() {
    using T = TextboxCommand;
    // The names here are what scripts use, so renaming one breaks the scripts that use it.
    static const dyn::Class& cls = dyn::ClassBuilder<T>("TextboxCommand")
                                       .constructor<>()
                                       .field("type", &T::type)
                                       .field("x", &T::x)
                                       .field("y", &T::y)
                                       .field("title", &T::title)
                                       .field("voice", &T::voice)
                                       .field("charicon", &T::charicon)
                                       .field("titlecol", &T::titlecol)
                                       .field("halign", &T::halign)
                                       .field("valign", &T::valign)
                                       .field("contents", &T::contents)
                                       .field("supportsymbols", &T::supportsymbols)
                                       .field("actualtextbox", &T::actualtextbox)
                                       .field("smokeeffect", &T::smokeeffect)
                                       .field("completed", &T::completed)
                                       .property("dismiss_in", "get_dismiss_in", "set_dismiss_in")
                                       .method("get_dismiss_in", &T::get_dismiss_in)
                                       .method("set_dismiss_in", &T::set_dismiss_in)
                                       .method("setvoice", &T::setvoice)
                                       .method("display", &T::display)
                                       .method("dismiss", &T::dismiss)
                                       .method("dispose", &T::dispose)
                                       .method("onComplete",
                                               [](T& t, const dyn::FunctionPtr& f) {
                                                   // A missing function is passed on as null; wrapped
                                                   // like the others, it would be called through a null
                                                   // pointer.
                                                   if (!f) return t.onComplete(nullptr);
                                                   // The lambda holds the shared function, so it lives
                                                   // as long as the box may still call it.
                                                   t.onComplete([f] { f->call({}); });
                                               })
                                       .build();
    return cls;
}
