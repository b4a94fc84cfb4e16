/*
 * Holds the commands of one event and plays them together. add turns a definition into a
 * SoundCommand and places it, and play runs the list in order while setting the random sounds
 * aside, of which one is played last. getassets names the files the event may need, so that they
 * can be loaded beforehand.
 */
#include "audio/SoundEvent.h"

#include "audio/AudioControl.h"
#include "audio/SoundGenerator.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Json.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"

namespace audio {

void SoundEvent::add(const std::string& type, const Json& definition) {
    auto command = std::make_shared<SoundCommand>(type);
    // A definition that is not an object leaves the command with its default fields.
    if (definition.is_object())
        for (const auto& [key, value] : definition.items()) command->set(key, value);
    if (type == "stopmusic")
        commands.insert(commands.begin(), std::move(command));
    else
        commands.push_back(std::move(command));
}

void SoundEvent::play() const {
    if (AudioControl::state().disabled) return;
    if (Game::ui().showsoundevents) kit::log::Log::trace(name);
    std::vector<std::shared_ptr<SoundCommand>> randoms;
    for (const auto& command : commands) {
        if (command->type == "randomsound")
            randoms.push_back(command);
        else
            command->play();
    }
    if (randoms.empty()) return;
    // Shuffles the local list only, so the event keeps its order; the last entry is the pick.
    SoundGenerator::shuffle(randoms);
    randoms.back()->play();
}

// Lists every random sound, since any of them may be picked; repeats are kept.
std::vector<std::string> SoundEvent::getassets() const {
    std::vector<std::string> files;
    for (const auto& c : commands)
        if (c->type == "randomsound" || c->type == "playsound" || c->type == "startmusic")
            files.push_back(c->file);
    return files;
}

const dyn::Class& SoundEvent::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<SoundEvent>("audio.SoundEvent")
            .constructor<std::string>()
            .field("name", &SoundEvent::name)
            .field("commands", &SoundEvent::commands)
            .method("add",
                    [](SoundEvent& e, const std::string& type, const dyn::Value& definition) {
                        e.add(type, dyn::Json::fromValue(definition));
                    })
            .method("play", &SoundEvent::play)
            .method("getassets", &SoundEvent::getassets)
            .build();
    return cls;
}

} // namespace audio
