/*
 * Stamps queued commands with the current insertion time and plays them back against an elapsed
 * clock. A delay moves the insertion time, so it affects commands added after it, not those
 * before.
 */
#include "elements/display/Animation.h"

#include "dyn/ClassBuilder.h"
#include "game/app/BuildConfig.h"

namespace elements {

void Animation::addcommand(const std::string& name, const std::string& text, double a, double b,
                           double c, double d) {
    commands.push_back({name, text, a, b, c, d, insertat_});
}

void Animation::adddelay(double seconds) {
    const double speed = BuildConfig::state().speed;
    // At speed 2 a one-second delay takes 0.5; a speed of zero or less counts as 1, which avoids
    // dividing by zero.
    insertat_ += seconds / (speed > 0 ? speed : 1.0);
}

void Animation::update(double seconds) {
    if (!started || finished) return;
    elapsed_ += seconds;
    // A long frame runs several due commands in order.
    while (next_ < commands.size() && commands[next_].at <= elapsed_) {
        // The handler may queue more on the owner, never on this list.
        const Command c = commands[next_++];
        if (handler_) handler_(c);
    }
    finished = next_ >= commands.size() && elapsed_ >= insertat_;
}

std::vector<std::string> Animation::names() const {
    std::vector<std::string> out;
    for (const Command& c : commands) out.push_back(c.name);
    return out;
}

const dyn::Class& Animation::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Animation> b("elements.Animation");
        b.field("started", &Animation::started)
            .field("finished", &Animation::finished)
            .method("addcommand", &Animation::addcommand)
            .defaults({dyn::Value(""), 0, 0, 0, 0})
            .method("adddelay", &Animation::adddelay);
        return b.build();
    }();
    return cls;
}

bool Animation::runqueue(std::vector<std::shared_ptr<Animation>>& queue, double seconds) {
    // The count is taken first, so animations queued by a handler wait for the next frame; the
    // second bound covers a queue that shrinks.
    const std::size_t count = queue.size();
    for (std::size_t i = 0; i < count && i < queue.size(); ++i) {
        // A copy of the pointer keeps the animation alive if a handler changes the queue.
        const auto a = queue[i];
        if (!a->started && !a->finished) a->start();
        a->update(seconds);
    }
    if (queue.empty() || !queue.front()->finished) return false;
    queue.erase(queue.begin());
    return true;
}

} // namespace elements
