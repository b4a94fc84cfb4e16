/*
 * Holds the cutscene stage in one shared State that scripts fill and update() draws each frame.
 * reset() prepares an empty stage, addbackground() and addsprite() fill it, and decompose()
 * disposes of its contents before changescene() moves on. The reflected class hands out the
 * addresses of State's fields, so that State has to stay the same object.
 */
#include "standins/ViewCutsceneStandin.h"

#include "displayobjects/AnimatedBackground.h"
#include "displayobjects/CutsceneSprite.h"
#include "displayobjects/FillRect.h"
#include "displayobjects/ISprite.h"
#include "displayobjects/LumenkitTextField.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/ui/Screen.h"
#include "lumenkit/Scene.h"

void ViewCutsceneStandin::Background::remove() const {
    if (sprite) sprite->remove();
    if (animated) animated->remove();
}

void ViewCutsceneStandin::Background::dispose() const {
    if (sprite) sprite->dispose();
    if (texture) texture->dispose();
    if (animated) animated->remove();
}

// Assigns in place, so the field addresses given out by reflection() stay valid.
void ViewCutsceneStandin::State::reset() { *this = State(); }

ViewCutsceneStandin::State& ViewCutsceneStandin::state() {
    static State s;
    return s;
}

// Prepares the stage for a new scene but leaves scenechanges alone, unlike State::reset(), which
// clears that record too.
void ViewCutsceneStandin::reset() {
    auto& s = state();
    Art::initdisplayobjects();
    s.currentbackground.clear();
    s.sprites.clear();
    s.backgrounds.clear();
    s.alphabox = std::make_shared<displayobjects::FillRect>();
    s.cutscenetestmode = false;
    s.scenealpha = 1.0;
}

void ViewCutsceneStandin::addbackground(const std::string& name, Background background) {
    auto& known = state().backgrounds;
    // A background registered again under the same name is disposed of before the new one takes
    // its place.
    if (const auto old = known.find(name); old != known.end()) old->second.dispose();
    known[name] = std::move(background);
}

void ViewCutsceneStandin::addsprite(int layer, const std::string& name,
                                    std::shared_ptr<displayobjects::CutsceneSprite> sprite) {
    auto& layers = state().sprites;
    if (layer < 0) layer = 0;
    // Layers up to the asked one are created empty: layer 3 on a stage with one layer grows the
    // list to four.
    if (layers.size() <= static_cast<std::size_t>(layer)) layers.resize(layer + 1);
    layers[layer][name] = std::move(sprite);
}

void ViewCutsceneStandin::drawstage() {
    auto& s = state();
    for (const auto& [name, background] : s.backgrounds) {
        // Backgrounds that are not current are removed on each frame, so changing
        // currentbackground is enough to switch the picture.
        if (name != s.currentbackground) {
            background.remove();
        } else if (background.animated) {
            background.animated->update();
            background.animated->drawBottom();
            background.animated->drawTop();
        } else if (background.sprite) {
            background.sprite->update();
            background.sprite->draw();
        }
    }
    // The black box goes between background and sprites, with the opposite alpha: scenealpha 0.25
    // shows it at 0.75.
    if (s.scenealpha < 1.0 && s.alphabox)
        s.alphabox->show(0, 0, Screen::state().width, Screen::state().height, 0,
                         1.0 - s.scenealpha);
    // Layers are drawn from 0 upwards, and sprites within a layer in the order of their names, as
    // the map sorts them.
    for (const Layer& layer : s.sprites)
        for (const auto& [name, sprite] : layer) {
            sprite->update();
            sprite->draw();
        }
}

void ViewCutsceneStandin::update() {
    // The stage is drawn inside the update pair; the render pair that follows has nothing of its
    // own to draw.
    Screen::startupdate();
    drawstage();
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
}

void ViewCutsceneStandin::decompose() {
    auto& s = state();
    Art::clearupdisplayobjects();
    for (const Layer& layer : s.sprites)
        for (const auto& [name, sprite] : layer) sprite->dispose();
    // The sprites are disposed of first, then the list is emptied, so a second call finds none to
    // dispose of again.
    s.sprites.clear();
    for (const auto& [name, background] : s.backgrounds) background.dispose();
    s.backgrounds.clear();
    if (s.alphabox) s.alphabox->dispose();
}

void ViewCutsceneStandin::changescene(const std::string& screen) {
    decompose();
    displayobjects::LumenkitTextField::clearcache();
    // The name is recorded even when no class is found for it; in that case the stage is already
    // down and no scene is entered.
    state().scenechanges.push_back(screen);
    if (const dyn::Class* cls = dyn::Registry::global().find(screen, dyn::Access::Host))
        lumenkit::Scene::change(*cls);
}

void ViewCutsceneStandin::playcutscene(const std::string& name) { Cutscene::run(name); }

// The introduction's card comes with the viewer; the run goes straight onto its floor.
void ViewCutsceneStandin::playintroduction() { changescene("states.Dungeon"); }

const dyn::Class& ViewCutsceneStandin::reflection() {
    auto& s = state();
    static const dyn::Class& cls =
        dyn::ClassBuilder<ViewCutsceneStandin>("states.ViewCutscene")
            .staticField("currentbackground", &s.currentbackground)
            .staticField("scenealpha", &s.scenealpha)
            .staticField("cutscenetestmode", &s.cutscenetestmode)
            .staticMethod("init", [] { reset(); })
            .staticMethod("reset", [] { reset(); })
            .staticMethod("update", [] { update(); })
            .staticMethod("decompose", [] { decompose(); })
            .staticMethod("changescene", [](const std::string& n) { changescene(n); })
            .staticMethod("playcutscene", [](const std::string& n) { playcutscene(n); })
            .staticMethod("playintroduction", [] { playintroduction(); })
            .build();
    return cls;
}
