// Speakers, speech boxes and the small services of cutscene scripts.
#include <algorithm>

#include "audio/AudioControl.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "game/state/StageSize.h"

namespace {

// Characters, not bytes: continuation bytes do not count.
std::size_t charactersin(const std::string& line) {
    // In UTF-8 a continuation byte has the top bits 10, so a two-byte letter such as "é" counts
    // once.
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A spoken line: padded, then its mood marker taken out. A marker left open shows as an
// empty line.
std::string spokenline(std::string line) {
    while (charactersin(line) < CutsceneFunctions::MINLINE) line += ' ';
    // The padding came first, so the marker's own characters count towards the minimum length.
    if (line.find('{') == std::string::npos) return line;
    const auto close = line.find('}');
    if (close == std::string::npos) return "";
    const auto next = line.find('}', close + 1);
    // Keeps what follows the first "}" up to a second one, if there is one: "{sly}Hello}x" gives
    // "Hello", and "{sly}Hello" runs to its end. Words before the marker are dropped with it.
    return line.substr(close + 1, next == std::string::npos ? next : next - close - 1);
}

// The offsets are measured from the middle of the stage.
struct MoodPlace {
    const char* mood;
    int dx, dy;
};

// A speaker no actor() named: warned about, and given its name and the speakers' usual place,
// low in the middle, so its box still reads as a speech.
std::shared_ptr<TextboxSpeaker> stranger(const std::string& title) {
    kit::log::Log::warning("Cutscene " + Cutscene::state().currentscriptname + ": speaker \"" +
                           title + "\" has no actor; the speech is shown in the usual place.");
    // This speaker is not put in the speaker map, so a second speech under the same title is
    // warned about again and a later actor() can still claim the title.
    auto speaker = std::make_shared<TextboxSpeaker>();
    speaker->title = title;
    speaker->x = StageSize::current().widthmid;
    speaker->y = StageSize::current().heightmid + 400;
    speaker->halign = speaker->valign = lumenkit::AlignNames::CENTER;
    return speaker;
}

constexpr MoodPlace kZizaRavaPlaces[] = {{"sly", 100, 300}, {"thinking", -250, 50}};
// Taken for a mood the table does not list, the empty mood included.
constexpr MoodPlace kZizaRavaElsewhere = {"", -100, 200};

} // namespace

// Registers the speaker under its title for later speeches. A second actor with the same title
// replaces the first in the map; boxes already made keep their looks, because setvoice() copied
// them.
std::shared_ptr<TextboxSpeaker> CutsceneFunctions::actor(const std::string& title, double x,
                                                         double y, int titlecol, int halign,
                                                         int valign, const std::string& voice,
                                                         const std::string& charicon) {
    auto speaker = std::make_shared<TextboxSpeaker>();
    speaker->x = x;
    speaker->y = y;
    speaker->title = title;
    speaker->voice = voice;
    speaker->charicon = charicon;
    speaker->titlecol = titlecol;
    speaker->halign = halign;
    speaker->valign = valign;
    Cutscene::state().speakermap[title] = speaker;
    return speaker;
}

// Makes a box from the speaker's settings, plays the voice, fills in the translated lines and
// queues the box on the shared list. The caller gets the same box that is queued, so changes made
// to it afterwards still show.
std::shared_ptr<TextboxCommand> CutsceneFunctions::speak(const std::string& title,
                                                         const dyn::Value& text,
                                                         const std::string& voicearg, double time) {
    auto box = std::make_shared<TextboxCommand>();
    // The stage's words are read across it, larger than the readable face.
    box->actualtextbox->linefont = MyLocale::state().notefont;
    const auto& speakers = Cutscene::state().speakermap;
    const auto found = speakers.find(title);
    // A title mapped to a null speaker is treated like an unknown one.
    const auto speaker = found != speakers.end() && found->second ? found->second : stranger(title);
    box->setvoice(speaker);
    if (speaker && !speaker->voice.empty())
        audio::AudioControl::play(speaker->voice + "_voice", voicearg);
    // A line that is cut or refused does not stop the loop, so the warning comes once for the
    // speech and not once a line.
    bool whole = true;
    for (const std::string& line : Game::splittrimandtranslate(dyn::Std::string(text)))
        if (!box->addline(spokenline(line))) whole = false;
    if (!whole)
        kit::log::Log::warning("Cutscene " + Cutscene::state().currentscriptname +
                               ": a speech is " + TextboxCommand::cutnotice());
    // Has to come after setvoice(), which makes the box one that waits for a click. A time of zero
    // or less leaves it so.
    if (time > 0) {
        box->type = TextboxCommand::TIMEDBOX;
        box->set_dismiss_in(time);
    }
    Cutscene::state().textboxes.push_back(box);
    return box;
}

// A box without a speaker, queued in the same list as the speeches.
void CutsceneFunctions::textbox(double x, double y, const dyn::Value& text, int halign,
                                int valign) {
    const auto box = TextboxCommand::plain(x, y, halign, valign, text);
    Cutscene::state().textboxes.push_back(box);
}

// Gives the mood of the first line that carries a marker, or an empty string, and moves Ziza Rava
// to suit that mood on the way.
std::string CutsceneFunctions::speakstatecheck(const dyn::Value& text) {
    const std::string whole = dyn::Std::string(text);
    // Text without a marker leaves before it is split and translated, so a marker must already
    // stand in the text as the script wrote it.
    if (whole.find('{') == std::string::npos) return "";
    for (const std::string& line : Game::splittrimandtranslate(whole)) {
        if (line.find('{') == std::string::npos) continue;
        // "{sly}Hi" is cut to "{sly" and then to "sly". The first character is dropped unread, so
        // the marker has to open the line.
        const std::string head = line.substr(0, line.find('}'));
        const std::string mood = head.empty() ? head : head.substr(1);
        updatezizaravatextboxposition(mood);
        return mood;
    }
    return "";
}

// Moves the speaker and not its boxes: a box copies the place when it is made, so this has to run
// before speak() to affect that speech. For "thinking" the place is 250 left of the middle and 50
// below it. Without such an actor nothing happens.
void CutsceneFunctions::updatezizaravatextboxposition(const std::string& mood) {
    const std::string branch =
        mood.find('-') == std::string::npos ? mood : lumenkit::S::getbranch(mood, "-");
    auto& speakers = Cutscene::state().speakermap;
    const auto found = speakers.find("Ziza Rava");
    if (found == speakers.end()) return;
    MoodPlace place = kZizaRavaElsewhere;
    for (const MoodPlace& p : kZizaRavaPlaces)
        if (branch == p.mood) place = p;
    found->second->x = StageSize::current().widthmid + place.dx;
    found->second->y = StageSize::current().heightmid + place.dy;
}

void CutsceneFunctions::cleanuptextboxes() {
    Art::clearupdisplayobjects();
    auto& boxes = Cutscene::state().textboxes;
    for (auto& box : boxes) {
        // Scripts may still hold a box that speak() returned, so clearing the list alone might not
        // end it; dispose() takes down its display explicitly.
        box->dispose();
        box = nullptr;
    }
    boxes.clear();
}

std::string CutsceneFunctions::getlanguage() { return MyLocale::state().currentlanguage; }

// An empty list gives null; a value that is no list is an error for the script.
dyn::Value CutsceneFunctions::pick(const dyn::Value& list) {
    if (!list.isArray()) throw dyn::Error("pick needs a list, not " + dyn::Std::string(list));
    return lumenkit::Random::pick(list.asArray()).value_or(dyn::Value());
}

void CutsceneFunctions::test(const dyn::Value& value) {
    kit::log::Log::trace(dyn::Std::string(value));
}
