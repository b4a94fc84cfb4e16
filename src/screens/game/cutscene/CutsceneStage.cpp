// The stage of the cutscene viewer as scripts build it, and its sounds and shakes.
#include <algorithm>
#include <cctype>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using View = states::ViewCutscene;
using elements::DungeonPlace;

// Gives null for a missing key and for a record that is no dictionary, so callers can read a
// script's description without checking its shape. The reference points into the record and must
// not outlive it.
const dyn::Value& field(const dyn::Value& record, std::string_view key) {
    if (!record.isDict()) return dyn::kNull;
    const dyn::Value* v = record.asDict().find(key);
    return v ? *v : dyn::kNull;
}

// A missing or null value reads as empty; one of another type is turned into text.
std::string text(const dyn::Value& record, std::string_view key) {
    const dyn::Value& v = field(record, key);
    return v.isNull() ? "" : dyn::Std::string(v);
}

// A value that is no number, such as the string "2", gives the fallback and is not converted.
double number(const dyn::Value& record, std::string_view key, double fallback) {
    const dyn::Value& v = field(record, key);
    return v.isNumber() ? v.asNumber() : fallback;
}

// The art folder and a script's name, joined only when the name stays inside it.
std::optional<std::string> artpath(const std::string& name) {
    // An empty name means the art folder itself and is never refused.
    if (name.empty()) return Cutscene::state().datapath;
    if (Cutscene::safename(name)) return Cutscene::state().datapath + name;
    kit::log::Log::warning("Cutscene art refused: \"" + name + "\"");
    return std::nullopt;
}

// Pairs the part of a background's name before the underscore with the place whose scenery is
// loaded.
struct Scenery {
    const char* kind;
    DungeonPlace place;
};

constexpr Scenery kSceneries[] = {{"combat", DungeonPlace::COMBAT},
                                  {"equipment", DungeonPlace::EQUIPMENT},
                                  {"overworld", DungeonPlace::OVERWORLD}};

// Kept in lower case, because impact() lowers the script's word before it looks here.
constexpr const char* kEmotions[] = {"ahha", "angry", "excited", "hooray", "ohno", "scary"};

// The characters are taken as unsigned because std::tolower is undefined for negative values,
// which bytes above 127 can be in a plain char.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// An area's scenery by a "kind_style" name; false when the style names no area.
bool showscenery(const std::string& name, const std::string& style, DungeonPlace place) {
    const auto found = elements::FloorStyles::fromName(upper(style));
    if (!found) return false;
    auto scenery = std::make_shared<displayobjects::AnimatedBackground>();
    scenery->load(*found, place, true);
    View::addbackground(name, {nullptr, nullptr, scenery});
    return true;
}

} // namespace

// Builds a sprite from the image names under "sprites". A description without such a list gives a
// sprite with no frames, not an error.
std::shared_ptr<displayobjects::LumenkitSprite>
CutsceneFunctions::framedsprite(const dyn::Value& record) {
    auto sprite = std::make_shared<displayobjects::LumenkitSprite>();
    const dyn::Value& names = field(record, "sprites");
    const std::size_t count = names.isArray() ? names.asArray().size() : 0;
    // One image is a still; two or more play as frames, 0.1 apart unless the record says
    // otherwise.
    sprite->animated = count >= 2;
    sprite->framedelay = number(record, "framedelay", 0.1);
    static const std::vector<std::string> kExtensions = {"png", "jpg", "jpeg"};
    for (std::size_t i = 0; i < count; ++i) {
        const auto path = artpath(dyn::Std::string(names.asArray()[i]));
        // A refused name costs its own frame and leaves the others in place.
        if (!path) continue;
        const Game::FinalPath found = Game::getfinalpath(*path, &kExtensions, true, true);
        sprite->addimageframe(found.folder + "/" + found.file);
        sprite->uses4kasset = Screen::state().use4kassets && found.withquality;
    }
    sprite->set_scale(1.0);
    return sprite;
}

// Without an "animation" the description is read as a list of images; with one, an animation is
// loaded, with its texture pack if it names one.
void CutsceneFunctions::addbackground(const std::string& name, const dyn::Value& description) {
    if (field(description, "animation").isNull()) {
        View::addbackground(name, {framedsprite(description), nullptr, nullptr});
        return;
    }
    const auto animation = artpath(text(description, "animation"));
    const std::string pack = text(description, "pack");
    const auto packpath = artpath(pack);
    // A missing pack does not end here, since artpath() gives the folder for an empty name. A
    // refused animation or pack does, and the old background stays.
    if (!animation || !packpath) return;
    // The atlas is named after the background. With no pack it stays null, and the loader is told
    // so by its last argument.
    const Art::AtlasPtr atlas =
        pack.empty() ? nullptr : Art::gettextureatlaspck(*packpath, "atlas_" + name);
    auto sprite = displayobjects::AnimatedAESprite::loadFromJSON(*animation, atlas, pack.empty());
    // An animation that cannot be loaded adds nothing.
    if (!sprite) return;
    sprite->speedFactor = number(description, "speed", 1.0);
    View::addbackground(name, {sprite, atlas, nullptr});
}

// Each key of the description is a state's name and its value that state's art. The finished
// sprite goes to the viewer's layer and back to the script, which can then steer it.
std::shared_ptr<displayobjects::CutsceneSprite>
CutsceneFunctions::addsprite(const std::string& name, int layer, const dyn::Value& description) {
    View::checklayer(layer, name);
    // Checked before the sprite is built, so the error leaves nothing half added to the stage.
    if (!View::hasroomfor(layer, name))
        throw dyn::Error("Cutscene \"" + Cutscene::state().currentscriptname + "\" holds " +
                         std::to_string(View::MAXSPRITES) + " sprites, the most it may: \"" + name +
                         "\" is one too many");
    // The script that asked for it sets its place and state by name.
    displayobjects::CutsceneSprite::reflection();
    auto sprite = std::make_shared<displayobjects::CutsceneSprite>();
    sprite->layer = layer;
    sprite->name = name;
    sprite->cutscene = Cutscene::state().currentscriptname;
    // A description that is no dictionary gives a sprite without states.
    const std::vector<std::string> states =
        description.isDict() ? description.asDict().keys() : std::vector<std::string>{};
    for (const std::string& state : states) {
        const dyn::Value& record = field(description, state);
        if (field(record, "animation").isNull()) {
            sprite->sprites[state] = framedsprite(record);
            continue;
        }
        const auto animation = artpath(text(record, "animation"));
        const auto pack = artpath(text(record, "pack"));
        // A refused path skips this state alone; the others are still loaded.
        if (!animation || !pack) continue;
        const dyn::Value& loop = field(record, "loop");
        // Animations loop unless "loop" is the boolean false. A missing value or one of another
        // type, such as 0, still loops.
        sprite->addanimatedsprite(name, state, *animation, *pack, !loop.isBool() || loop.asBool(),
                                  number(record, "speed", 1.0));
    }
    // The sprite starts in the first state of the description.
    if (!states.empty()) sprite->currentstate = states.front();
    View::addsprite(layer, name, sprite);
    return sprite;
}

// Splits the name into a kind and a style and shows the background they stand for.
void CutsceneFunctions::changebackground(const std::string& name, double scenealpha) {
    auto& view = View::state();
    // Set before the check below, so a call with the name already shown can still change the
    // alpha.
    view.scenealpha = scenealpha;
    if (name == view.currentbackground) return;
    // Cut at the first underscore: "combat_a_b" gives the kind "combat" and the style "a_b". A
    // name without one serves as both kind and style.
    const auto cut = name.find('_');
    const std::string kind = name.substr(0, cut);
    const std::string style = cut == std::string::npos ? name : name.substr(cut + 1);
    view.currentbackground = name;
    if (kind == "menu") {
        View::addbackground(name, {Art::geteditorbackground(), nullptr, nullptr});
        return;
    }
    for (const Scenery& s : kSceneries) {
        // Goes on both for a kind that does not match and for scenery that was shown, so the lines
        // below are reached when the kind matched and its style names no area.
        if (kind != s.kind || showscenery(name, style, s.place)) continue;
        kit::log::Log::trace("Error: cannot find background \"" + name + "\"");
        // Forgotten again, so that asking for the same name later is not taken for a background
        // already shown.
        view.currentbackground.clear();
    }
}

// Case does not matter: "Angry" plays "impact_angry", then shakes and flashes the screen. An
// unknown word is logged and has no effect.
void CutsceneFunctions::impact(const std::string& emotion) {
    const std::string e = lower(emotion);
    if (std::find(std::begin(kEmotions), std::end(kEmotions), e) == std::end(kEmotions)) {
        kit::log::Log::trace("Error: No impact type \"" + e + "\" found.");
        return;
    }
    audio::AudioControl::play("impact_" + e);
    Screen::shake();
    Screen::newflasheffect();
}

void CutsceneFunctions::sfx(const std::string& event) { audio::AudioControl::play(event); }

void CutsceneFunctions::screenshake() {
    Screen::flasheffect();
    Screen::shake();
}
