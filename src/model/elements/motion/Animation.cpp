#include "elements/motion/Animation.h"

#include "audio/AudioControl.h"
#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "elements/motion/StageEffects.h"

namespace elements {

void Animation::applytodice(const std::shared_ptr<Dice>& die) {
    dice = die;
    type = "dice";
}

void Animation::applytoequipment(const std::shared_ptr<Equipment>& card) {
    equipment = card;
    type = "equipment";
}

void Animation::addcommand(const std::string& name, const std::string& text, double a, double b,
                           double c, double d) {
    commands.push_back({name, text, a, b, c, d, currenttime});
}

void Animation::adddelay(double seconds) {
    const double speed = BuildConfig::state().speed;
    currenttime += seconds / (speed > 0 ? speed : 1.0);
}

void Animation::start() {
    active = true;
    const double last = commands.empty() ? 0 : commands.back().at;
    if (currenttime > last) addcommand("end");
    currenttime = 0;
}

void Animation::update() {
    if (!active) return;
    currenttime += Game::state().deltatime;
    bool allran = true;
    // By index: a command may make its target queue more animations, never on this list.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].executed) continue;
        allran = false;
        if (currenttime < commands[i].at) continue;
        const Command c = commands[i];
        commands[i].executed = true;
        runcommand(c);
    }
    if (allran) {
        active = false;
        finished = true;
    }
}

bool Animation::runshared(const Command& c) {
    if (c.name == "soundevent")
        audio::AudioControl::play(c.text);
    else if (c.name == "screenshake")
        StageEffects::shake();
    else if (c.name == "removestatus") {
        if (const auto player = Game::player()) player->removestatus(c.text);
    } else
        return false;
    return true;
}

void Animation::runcommand(const Command& c) {
    if (runshared(c)) return;
    if (type == "dice") {
        if (const auto d = dice.lock()) d->runcommand(c);
    } else if (type == "equipment") {
        if (const auto e = equipment.lock()) e->runcommand(c);
    }
}

std::vector<std::string> Animation::names() const {
    std::vector<std::string> out;
    for (const Command& c : commands) out.push_back(c.name);
    return out;
}

const dyn::Class& Animation::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Animation> b("elements.Animation");
        b.field("type", &Animation::type)
            .field("currenttime", &Animation::currenttime)
            .field("active", &Animation::active)
            .field("finished", &Animation::finished)
            .method("addcommand", &Animation::addcommand)
            .defaults({dyn::Value(""), 0, 0, 0, 0})
            .method("adddelay", &Animation::adddelay)
            .method("start", &Animation::start)
            .method("update", &Animation::update);
        return b.build();
    }();
    return cls;
}

bool Animation::runqueue(std::vector<std::shared_ptr<Animation>>& queue) {
    const std::size_t count = queue.size();
    for (std::size_t i = 0; i < count && i < queue.size(); ++i) {
        const auto a = queue[i];
        if (!a->active && !a->finished) a->start();
        if (a->active) a->update();
    }
    if (queue.empty() || !queue.front()->finished) return false;
    queue.erase(queue.begin());
    return true;
}

} // namespace elements
