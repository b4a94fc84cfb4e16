/*
 * Keeps a cutscene's stage and draws it: figures lie by layer and name, backgrounds by name, in
 * one state that every method here reads through state(). Adding a sprite or background stores it
 * there, and drawstage shows what is stored, asking the blocking where each figure stands and the
 * lights how bright the stage is. The play methods hand a scene to Cutscene, whose open text boxes
 * are read back each frame to place them and aim their tails. Leaving through changescene empties
 * the stage before the next screen is entered.
 */
#include "states/viewers/ViewCutscene.h"

#include <cctype>

#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/TextboxCommand.h"
#include "displayobjects/widgets/Textbox.h"
#include "kit/display/Image.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/log/Log.h"
#include "states/frontend/CutsceneMessages.h"
#include "states/options/DebugSettings.h"
#include "states/frontend/SceneSwitch.h"
#include "states/options/TranslatorState.h"
#include "game/state/StageSize.h"

namespace states {

// Leaves the test page chosen, so a play method has to come after this: each clears
// selectcutscene, and a reset afterwards would set it again.
void ViewCutscene::reset() {
    screeninit();
    State& s = state();
    s.cutscenetestmode = false;
    s.selectcutscene = true;
    s.scenealpha = 1.0;
}

void ViewCutscene::screeninit() {
    Art::initdisplayobjects();
    State& s = state();
    s.currentbackground.clear();
    s.sprites.clear();
    s.backgrounds.clear();
    s.alphabox = std::make_shared<displayobjects::FillRect>();
}

// Both ends are allowed. It has to run before a layer becomes an index, since a negative one cast
// to an unsigned size would turn into a huge number.
void ViewCutscene::checklayer(int layer, const std::string& name) {
    if (layer >= 0 && layer <= MAXLAYER) return;
    throw dyn::Error("Cutscene sprite \"" + name + "\" has layer " + std::to_string(layer) +
                     ", outside 0 to " + std::to_string(MAXLAYER));
}

// The limit counts the sprites of all layers together. Once it is reached, only a name already
// held in that same layer passes, because it replaces a sprite and adds none; the same name in
// another layer counts as new. addsprite does not ask this itself.
bool ViewCutscene::hasroomfor(int layer, const std::string& name) {
    const auto& layers = state().sprites;
    std::size_t held = 0;
    for (const auto& each : layers)
        if (each) held += each->size();
    if (held < MAXSPRITES) return true;
    const auto at = static_cast<std::size_t>(layer);
    return at < layers.size() && layers[at] && layers[at]->contains(name);
}

void ViewCutscene::addsprite(int layer, const std::string& name,
                             std::shared_ptr<displayobjects::CutsceneSprite> sprite) {
    checklayer(layer, name);
    auto& layers = state().sprites;
    // Layers fill sparsely: layer 3 on an empty stage makes four slots, of which 0 to 2 hold
    // nothing. Code that walks the layers therefore skips empty ones.
    if (layers.size() <= static_cast<std::size_t>(layer)) layers.resize(layer + 1);
    if (!layers[layer]) layers[layer].emplace();
    // A new name gets a null entry here, so there is nothing to dispose. The same sprite added
    // again must not be disposed, as it is the one being kept.
    auto& slot = (*layers[layer])[name];
    // A name given again replaces its sprite: the old one would stay drawn and keep its art.
    // Disposing its states takes them off the screen too.
    if (slot && slot != sprite) slot->dispose();
    slot = std::move(sprite);
}

void ViewCutscene::addbackground(const std::string& name, const CutsceneBackground& background) {
    // The old background is disposed before the assignment overwrites it, and only when it differs
    // from the new one.
    auto& known = state().backgrounds;
    if (const auto old = known.find(name); old != known.end() && !(old->second == background))
        old->second.dispose();
    known[name] = background;
}

void ViewCutscene::drawbackground() {
    State& s = state();
    for (const auto& [name, background] : s.backgrounds) {
        if (name != s.currentbackground) {
            // Taking the others off every frame means that setting currentbackground is enough to
            // switch; a name that matches none leaves them all off.
            background.remove();
            continue;
        }
        background.update();
        background.draw();
    }
}

namespace {

using Figure = std::shared_ptr<displayobjects::CutsceneSprite>;

// The figures of every layer, back to front.
std::vector<Figure> figures() {
    std::vector<Figure> all;
    for (const auto& layer : ViewCutscene::state().sprites) {
        if (!layer) continue;
        for (const auto& [name, sprite] : *layer) all.push_back(sprite);
    }
    return all;
}

// The frontmost figure shown talking, if any.
Figure talker(const std::vector<Figure>& all) {
    // The list runs back to front, so walking it from the end meets the frontmost talker first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->visible && (*it)->talking()) return *it;
    return nullptr;
}

std::optional<kit::gpu::Rect> litroom(const Figure& figure) {
    if (!figure) return std::nullopt;
    auto room = figure->footprint();
    // The footprint is the room at the script's place, so the glide's shift is added: x 200 with a
    // shift of 150 gives 350. A figure not yet placed has no shift and counts as 0.
    if (room) room->x += static_cast<float>(figure->stageshift.value_or(0));
    return room;
}

// A name as letters and digits in lower case: "Ziza Rava" and "zizarava_big" meet as
// "zizarava".
std::string plainname(const std::string& name) {
    std::string plain;
    // The unsigned type matters: isalnum and tolower are undefined for negative character values.
    for (const unsigned char c : name)
        if (std::isalnum(c)) plain += static_cast<char>(std::tolower(c));
    return plain;
}

// The figure on stage of a box's speaker: a sprite whose name starts with the speaker's, the
// one talking first.
Figure figureof(const std::vector<Figure>& all, const std::string& speaker) {
    const std::string wanted = plainname(speaker);
    // Every name starts with an empty string, so a title without letters or digits would otherwise
    // claim the first visible figure.
    if (wanted.empty()) return nullptr;
    Figure found;
    for (const Figure& figure : all) {
        if (!figure->visible || !plainname(figure->name).starts_with(wanted)) continue;
        if (figure->talking()) return figure;
        if (!found) found = figure;
    }
    return found;
}

// A box stands over its speaker's head, its bottom this many stage units above the figure's
// drawn top: a short tail between them.
constexpr double TAILROOM = 150;
// The speech box's own margin from the stage's edges.
constexpr double BOXMARGIN = 60;

// Opens the box over its speaker's head when the figure stands on the stage with room above
// it; else the box keeps the script's place.
bool overhead(TextboxCommand& box, const Figure& figure) {
    const auto room = litroom(figure);
    const auto top = figure ? figure->drawntop() : std::nullopt;
    if (!room || !top) return false;
    const double bottom = *top - TAILROOM;
    // Stage y grows downward, so this tests the box's top edge. With a drawn top of 700 the bottom
    // is 550: a box 450 high starts at 100 and fits, one 500 high starts at 50 and does not.
    if (bottom - box.actualtextbox->height < BOXMARGIN) return false;
    box.x = room->x + room->width * 0.5;
    box.y = bottom;
    box.halign = lumenkit::Gfx::CENTER;
    box.valign = lumenkit::Gfx::BOTTOM;
    return true;
}

// Places the open boxes whose speakers stand on the stage over their heads, and gives the
// rest, in stage units: the figures step aside from those.
std::vector<kit::gpu::Rect> placeboxes(const std::vector<Figure>& all) {
    std::vector<kit::gpu::Rect> apart;
    for (const auto& box : Cutscene::state().textboxes) {
        if (box->completed || !box->actualtextbox) continue;
        if (overhead(*box, figureof(all, box->title))) continue;
        const auto& backing = box->actualtextbox->backing;
        if (backing && backing->attached && backing->image)
            apart.push_back(backing->image->bounds(nullptr));
    }
    return apart;
}

// Each open speech box points its tail at the drawn top of its speaker's figure, where one
// stands.
void pointboxes(const std::vector<Figure>& all) {
    for (const auto& box : Cutscene::state().textboxes) {
        if (!box->actualtextbox) continue;
        auto& pointat = box->actualtextbox->pointat;
        // Cleared first, so that a box whose speaker has left, or which is completed, doesn't keep
        // pointing at last frame's spot.
        pointat.reset();
        const Figure figure = box->completed ? nullptr : figureof(all, box->title);
        const auto room = litroom(figure);
        if (const auto top = figure ? figure->drawntop() : std::nullopt; room && top)
            pointat = displayobjects::SpeechTail::Point{room->x + room->width * 0.5, *top};
    }
}

} // namespace

void ViewCutscene::drawstage() {
    State& s = state();
    drawbackground();
    const std::int64_t now = lumenkit::Core::gettimer();
    const std::vector<Figure> all = figures();
    // The boxes are placed before the figures move, so they stand by the shifts of the frame
    // before; the tails are aimed afterwards, by the new ones.
    s.blocking.place(all, placeboxes(all), now);
    pointboxes(all);
    const Figure speaker = talker(all);
    s.lights.step(speaker != nullptr, now);
    // With a scene light of 0.25 and a speaker fully lit, the stage light is 0.8 and the black box
    // is drawn at 0.2.
    const double light = s.lights.stagelight(s.scenealpha);
    if (light < 1.0 && s.alphabox)
        s.alphabox->show(0, 0, StageSize::current().width, StageSize::current().height, 0,
                         1.0 - light);
    for (const Figure& figure : all) {
        // The speaker is held back until the shade and the spotlight are down, so that the shade
        // dims only the listeners.
        if (figure == speaker) continue;
        figure->update();
        figure->draw();
    }
    s.lights.drawshade(s.scenealpha);
    // Called without a speaker too: the beam then fades over the footprint it last fell on.
    s.lights.drawspotlight(litroom(speaker));
    if (!speaker) return;
    speaker->update();
    speaker->draw();
}

void ViewCutscene::drawtestpage() {
    DebugSettings::cutscenechecker();
    const auto& gui = ExtendedGui::state();
    Gui::moveto(StageSize::current().widthmid - gui.halfbuttonwidth,
                StageSize::current().height - 1.5 * gui.buttonheight);
    if (Art::getbutton().showanddraw("Back"))
        fadeto([] { changescene(TranslatorState::reflection()); });
}

void ViewCutscene::renderframe() {
    if (state().selectcutscene) drawtestpage();
}

void ViewCutscene::decompose() {
    State& s = state();
    Art::clearupdisplayobjects();
    for (const auto& layer : s.sprites) {
        if (!layer) continue;
        // Clearing the map only drops references, so each sprite is disposed while it can still be
        // reached.
        for (const auto& [name, sprite] : *layer) sprite->dispose();
    }
    s.sprites.clear();
    for (const auto& [name, background] : s.backgrounds) background.dispose();
    s.backgrounds.clear();
    if (s.alphabox) s.alphabox->dispose();
    s.lights.dispose();
}

void ViewCutscene::changescene(const dyn::Class& next) {
    // The name is recorded before the stage is emptied, and the switch comes last.
    state().scenechanges.push_back(next.name());
    decompose();
    SceneSwitch::to(next);
}

void ViewCutscene::changescene(const std::string& next) {
    if (const dyn::Class* cls = SceneSwitch::find(next)) {
        changescene(*cls);
        return;
    }
    // An unknown name is still recorded and the stage still emptied, but no switch follows, only a
    // warning.
    state().scenechanges.push_back(next);
    decompose();
    kit::log::Log::warning("A cutscene left for " + next + ", which is no screen");
}

void ViewCutscene::playcutscene(const std::string& name) {
    state().selectcutscene = false;
    Cutscene::run(name);
}

void ViewCutscene::playintroduction(bool test) {
    state().selectcutscene = false;
    Cutscene::run("basicintro",
                  CutsceneMessages::introduction(test, CutsceneMessages::playercharacter()));
}

void ViewCutscene::playepisodeending(const std::string& ending, bool test) {
    state().selectcutscene = false;
    const std::string character = CutsceneMessages::endingcharacter(ending);
    // An ending with no character of its own runs without messages.
    if (character.empty()) {
        Cutscene::run(ending);
        return;
    }
    Cutscene::run(ending, CutsceneMessages::ending(character, test));
}

const dyn::Class& ViewCutscene::reflection() {
    // Built once, on the first call. The fields are bound to the addresses of the state's members,
    // so scripts read and write the live values.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        dyn::ClassBuilder<ViewCutscene> b("states.ViewCutscene");
        return lifecycle(b)
            // Scripts and screens name the next screen by its class or its dotted name.
            .staticMethod("changescene",
                          [](dyn::Value next) {
                              // A value that is neither a class nor a string changes nothing.
                              if (next.isClass() && next.asClass()) changescene(*next.asClass());
                              if (next.isString()) changescene(next.asString());
                          })
            .staticField("scenealpha", &s.scenealpha)
            .staticField("selectcutscene", &s.selectcutscene)
            .staticField("cutscenetestmode", &s.cutscenetestmode)
            .staticField("currentbackground", &s.currentbackground)
            .staticMethod("playcutscene", [](const std::string& n) { playcutscene(n); })
            .staticMethod("playintroduction", [](bool test) { playintroduction(test); })
            .defaults({dyn::Value(false)})
            .staticMethod("playepisodeending",
                          [](const std::string& e, bool test) { playepisodeending(e, test); })
            .defaults({dyn::Value(), dyn::Value(false)})
            .build();
    }();
    return cls;
}

} // namespace states
