#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioControl.h"
#include "audio/AudioEvent.h"
#include "game/state/Game.h"

// The sound events played, each as event and size word, read back from the log lines that
// audio::AudioControl writes: an event missing from the sound table is reported by name, and
// one in the table shows with its size word while Game.showsoundevents is on.
class PlayedSounds {
public:
    using Played = std::vector<std::pair<std::string, std::string>>;

    explicit PlayedSounds(const std::vector<std::string>& lines) : lines_(lines) {}

    // Events whose size word a test reads join the table with no commands.
    static void sized(std::initializer_list<const char*> events) {
        Game::ui().showsoundevents = true;
        for (const char* e : events)
            audio::AudioControl::state().eventmap[e] = std::make_shared<audio::AudioEvent>(e);
    }

    // The events played since the last skip or take.
    Played all() const {
        Played out;
        // A test may have cleared its captured lines meanwhile.
        for (std::size_t i = std::min(seen_, lines_.size()); i < lines_.size(); ++i)
            read(lines_[i], out);
        return out;
    }
    bool has(const std::string& event, const std::string& size = "") const {
        const Played p = all();
        return std::find(p.begin(), p.end(), std::pair(event, size)) != p.end();
    }
    int count(const std::string& event) const {
        const Played p = all();
        return static_cast<int>(
            std::count_if(p.begin(), p.end(), [&](const auto& e) { return e.first == event; }));
    }
    Played take() {
        Played out = all();
        skip();
        return out;
    }
    // The event names played since the last skip or take.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (auto& [event, size] : take()) out.push_back(std::move(event));
        return out;
    }
    void skip() { seen_ = lines_.size(); }

private:
    static void read(const std::string& line, Played& out) {
        static const std::string missing = "Event ", tail = " does not exist";
        if (line.rfind(missing, 0) == 0 && line.size() > missing.size() + tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
            out.emplace_back(
                line.substr(missing.size(), line.size() - missing.size() - tail.size()), "");
            return;
        }
        const auto space = line.find(' ');
        const std::string event = line.substr(0, space);
        if (!audio::AudioControl::state().eventmap.count(event)) return;
        out.emplace_back(event, space == std::string::npos ? "" : line.substr(space + 1));
    }

    const std::vector<std::string>& lines_;
    std::size_t seen_ = 0;
};
