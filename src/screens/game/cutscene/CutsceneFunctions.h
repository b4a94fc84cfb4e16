#pragma once

#include <memory>
#include <string>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class CutsceneSprite;
class LumenkitSprite;
} // namespace displayobjects
class TextboxCommand;
class TextboxSpeaker;

// What cutscene scripts call: speakers and speech boxes, the stage of the cutscene viewer,
// sounds and shakes, and the six ways out of a cutscene. Boxes go to Cutscene.textboxes;
// the host shows them and holds the script while one is open.
class CutsceneFunctions {
public:
    // Shown lines are at least this many characters long.
    static constexpr int MINLINE = 16;

    // --- speech (CutsceneSpeech.cpp) ---
    static std::shared_ptr<TextboxSpeaker> actor(const std::string& title, double x = 0,
                                                 double y = 0, int titlecol = 0xFFFFFF,
                                                 int halign = 0, int valign = 0,
                                                 const std::string& voice = "",
                                                 const std::string& charicon = "");
    static std::shared_ptr<TextboxCommand> speak(const std::string& title, const dyn::Value& text,
                                                 const std::string& voicearg = "none",
                                                 double time = -1);
    static void textbox(double x, double y, const dyn::Value& text, int halign = 0, int valign = 0);
    static std::string speakstatecheck(const dyn::Value& text);
    static void updatezizaravatextboxposition(const std::string& mood);
    static void cleanuptextboxes();
    static std::string getlanguage();
    static dyn::Value pick(const dyn::Value& list);
    static void test(const dyn::Value& value);

    // --- stage (CutsceneStage.cpp) ---
    static void addbackground(const std::string& name, const dyn::Value& description);
    static std::shared_ptr<displayobjects::CutsceneSprite>
    addsprite(const std::string& name, int layer, const dyn::Value& description);
    static void changebackground(const std::string& name, double scenealpha = 1.0);
    static void impact(const std::string& emotion);
    static void sfx(const std::string& event);
    static void play(const std::string& event) { sfx(event); }
    static void screenshake();

    // --- transitions (CutsceneTransitions.cpp) ---
    static void startgame();
    static void startgamefromcutscene();
    static void startfinaleepisode();
    static void returntotitle();
    static void gamecompletefromcutscene();
    static void endingcredits();

    // "CutsceneFunctions" by name.
    static const dyn::Class& reflection();

private:
    static std::shared_ptr<displayobjects::LumenkitSprite> framedsprite(const dyn::Value& record);
    static void transition(void (*completion)());
};
