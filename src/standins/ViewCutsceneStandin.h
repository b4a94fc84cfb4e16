#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class CutsceneSprite;
class FillRect;
class ISprite;
} // namespace displayobjects
namespace elements {
class ExtendedTextureAtlas;
}

// The cutscene viewer until the viewer screens replace it (states.ViewCutscene): the
// stage that cutscene scripts fill (named backgrounds, one current, sprites in numbered
// layers, the dimming), its drawing, the way out by scene change and the test mode.
// Listed in Standins.h.
class ViewCutsceneStandin : public dyn::Reflected {
public:
    // A background: a drawn sprite with the atlas it owns, or an area's scenery.
    struct Background {
        std::shared_ptr<displayobjects::ISprite> sprite;
        std::shared_ptr<elements::ExtendedTextureAtlas> texture;
        std::shared_ptr<displayobjects::AnimatedBackground> animated;
        void remove() const;
        void dispose() const;
    };
    using Layer = std::map<std::string, std::shared_ptr<displayobjects::CutsceneSprite>>;

    struct State {
        std::vector<Layer> sprites;
        std::map<std::string, Background> backgrounds;
        std::string currentbackground;
        double scenealpha = 1.0;
        bool cutscenetestmode = false;
        std::shared_ptr<displayobjects::FillRect> alphabox;
        // The screens asked for by changescene, in order (tests read it).
        std::vector<std::string> scenechanges;
        void reset();
    };
    static State& state();

    // "states.ViewCutscene", a scene: init, reset, update and the stage's calls.
    static const dyn::Class& reflection();

    static void reset();
    static void addbackground(const std::string& name, Background background);
    static void addsprite(int layer, const std::string& name,
                          std::shared_ptr<displayobjects::CutsceneSprite> sprite);
    // One frame of the stage: the current background, the dimming, the sprite layers.
    static void drawstage();
    static void update();
    static void decompose();
    // Takes the stage down and enters the screen of that class name, when it exists.
    static void changescene(const std::string& screen);
    static void playcutscene(const std::string& name);
    static void playintroduction();
};
