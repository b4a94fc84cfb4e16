/*
 * Turns a table entry into a list of candidate files or a sequential folder, then picks one file
 * per play and starts it. The play tag, the candidates and the list of available sounds are
 * checked before a sound is made. Volume, pitch and panning are drawn in playfile, so after a
 * delay they are drawn when the sound starts.
 */
#include "audio/commands/PlaySoundsCommand.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "game/state/Game.h"
#include "audio/RollmireAudio.h"
#include "audio/SoundGenerator.h"
#include "audio/commands/Fields.h"
#include "kit/log/Log.h"
#include "lumenkit/S.h"

namespace audio::commands {

PlaySoundsCommand::PlaySoundsCommand(const Json& data) : AudioCommand("playsounds") { parse(data); }

void PlaySoundsCommand::parse(const Json& data) {
    // "file" wins over "folder", and without either the entry counts as a random list.
    mode = Fields::has(data, "file") ? FILE : Fields::has(data, "folder") ? FOLDER : RANDOM;
    if (mode == FILE) files.push_back(Fields::text(data, "file"));
    if (mode == FOLDER) {
        folder = lumenkit::S::lowercase(Fields::text(data, "folder"));
        if (!folder.empty() && folder != ".") {
            sequential = Fields::truth(data, "sequential");
            // A sequential folder leaves files empty, so getassets reports none for it;
            // AudioControl keeps the order.
            if (sequential)
                AudioControl::addsequentials(folder);
            else
                files = AudioControl::getsoundsinfolder(folder);
        }
    }
    if (mode == RANDOM) {
        const Json* list = Fields::get(data, "random");
        if (list != nullptr && list->is_array())
            for (const auto& entry : *list) files.push_back(Fields::totext(entry));
    }
    tag = Fields::text(data, "tag");
    channel = readchannel(data);
    volume = MinMaxValue::read(data, "volume", MinMaxValue::volumedefaults());
    pitch = MinMaxValue::read(data, "pitch", MinMaxValue::pitchdefaults());
    panning = MinMaxValue::read(data, "panning", MinMaxValue::panningdefaults());
    position = Fields::number(data, "position", 0);
    delay = Fields::number(data, "delay", 0);
    syncbpm = Fields::number(data, "syncbpm", 0);
    filter = Fields::text(data, "filter");
    effect = Fields::text(data, "effect");
    loop = Fields::truth(data, "loop");
}

std::string PlaySoundsCommand::choose() const {
    if (mode == FILE) return files.front();
    if (mode == FOLDER && sequential) return AudioControl::getnextsequential(folder);
    // The empty check in play must come first: without files the upper bound would be -1 and the
    // index invalid.
    const auto i = SoundGenerator::int_(0, static_cast<std::int32_t>(files.size()) - 1);
    return files[static_cast<std::size_t>(i)];
}

void PlaySoundsCommand::play(const Tag& given) {
    // Tags block only when both are non-empty and differ. A command without a tag plays for any
    // given tag, and a play without a tag runs every command.
    if (given && !given->empty() && !tag.empty() && *given != tag) return;
    if (!sequential && files.empty()) return;
    // Chosen before the delay, so a sequential folder advances when the command runs, not when the
    // sound is heard.
    const std::string file = choose();
    if (file.empty()) return;
    const auto& available = SoundAssets::state().availablesoundslist;
    if (std::find(available.begin(), available.end(), file + ".ogg") == available.end()) {
        kit::log::Log::trace(file + ".ogg not found in LoadStuff.availablesoundslist");
        return;
    }
    if (syncbpm > 0) return;
    if (delay > 0) {
        // The callback owns the command until it fires. shared_from_this needs the command to be
        // held by a shared_ptr already.
        auto self = std::static_pointer_cast<PlaySoundsCommand>(shared_from_this());
        Game::delaycall([self, file] { self->playfile(file); }, delay);
        return;
    }
    playfile(file);
}

void PlaySoundsCommand::playfile(const std::string& file) {
    double v = volume.value() * AudioControl::adjustment(file);
    const double pan = panning.value();
    auto sound = RollmireAudio::get(file, loop, v, pan, channel != 1);
    // Without a loaded sound, its audio must not be touched by the calls below.
    if (!sound->loaded) return;
    sound->tag = tag;
    sound->set_channeltype(channel);
    sound->set_pitch(pitch.value());
    // Tag, channel, pitch and offset are set before play so the sound starts with them.
    sound->audio->offset(position);
    sound->play(volume.fade());
}

} // namespace audio::commands
