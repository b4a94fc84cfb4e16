/*
 * Reads a length and markers from JSON, runs a clock across them, and turns the clock into the
 * opacity of a black quad as large as the screen. update moves the clock and fires the callbacks,
 * while draw only shows the current time, so a frame needs both. The first marker in time is also
 * the moment of full black.
 */
#include "standins/FightTransitionStandin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/app/BuildConfig.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Quad.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"

std::shared_ptr<FightTransitionStandin>
FightTransitionStandin::loadFromJSON(const std::string& path) {
    auto a = std::make_shared<FightTransitionStandin>();
    const auto text = lumenkit::Data::gettextasset(path);
    if (!text) {
        kit::log::Log::warning("Animation " + path + " is missing; the default timing is used");
        return a;
    }
    // Parsing runs with exceptions off: broken text gives a discarded value, which the object
    // check below turns away.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.value("length", 0.0) || !doc.contains("markers") ||
        !doc["markers"].is_array()) {
        kit::log::Log::warning("Animation " + path +
                               ": needs a positive length and a list of markers; the default "
                               "timing is used");
        return a;
    }
    // The floor of 0.01 keeps the bounds of the clamp below in order.
    a->length_ = std::max(doc.value("length", DEFAULTLENGTH), 0.01);
    a->markers_.clear();
    for (const auto& m : doc["markers"]) {
        if (!m.is_object()) continue;
        a->markers_.emplace_back(std::clamp(m.value("time", 0.0), 0.0, a->length_),
                                 m.value("name", std::string()));
    }
    // Pairs sort by time first; update relies on this to fire in order, and cover takes the front
    // marker as its peak.
    std::sort(a->markers_.begin(), a->markers_.end());
    return a;
}

void FightTransitionStandin::update() {
    if (paused) return;
    const double before = time_;
    time_ += Game::state().deltatime * BuildConfig::state().speed;
    for (const auto& [at, name] : markers_) {
        // A marker fires when the clock passes it: going from 0.38 to 0.42 fires one at 0.4, and
        // the next frame, starting at 0.42, skips it.
        if (at <= before || at > time_) continue;
        if (onMarker) onMarker(name);
        if (paused) {
            // The clock goes back to the marker that paused it, so later markers in the same frame
            // wait until the pause ends.
            time_ = at;
            return;
        }
    }
    if (time_ < length_) return;
    // A looping run drops the time past the end and does not call onComplete.
    if (loop) {
        time_ = 0;
        return;
    }
    time_ = length_;
    if (!completed_) {
        // Set before the call, so that a reset made inside onComplete is not overwritten.
        completed_ = true;
        if (onComplete) onComplete();
    }
}

void FightTransitionStandin::reset() {
    time_ = 0;
    completed_ = false;
}

double FightTransitionStandin::cover() const {
    // With the default timing the peak is 0.4 of 0.8: time 0.2 gives 0.5, 0.4 gives 1 and 0.6
    // gives 0.5 again.
    const double peak = markers_.empty() ? length_ / 2 : markers_.front().first;
    if (time_ <= peak) return peak > 0 ? time_ / peak : 1;
    return length_ > peak ? std::max(0.0, (length_ - time_) / (length_ - peak)) : 0;
}

void FightTransitionStandin::draw() {
    if (!quad_) quad_ = std::make_shared<kit::display::Quad>(1, 1, 0x000000);
    const auto& s = Screen::state();
    quad_->setSize(static_cast<float>(s.width), static_cast<float>(s.height));
    quad_->setAlpha(static_cast<float>(cover()));
    Screen::addchild(quad_);
}

void FightTransitionStandin::remove() {
    // The quad is kept, so the next draw can add it again; dispose lets it go.
    if (quad_) Screen::removechild(quad_.get());
}

void FightTransitionStandin::dispose() {
    remove();
    if (quad_) quad_->dispose();
    quad_.reset();
}
