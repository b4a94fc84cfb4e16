/*
 * Sends each line to one destination, the installed callback or else a standard stream, and then
 * to the listeners. The callback and the listener list live in function-local statics, built on
 * first use, so other static initialisers can log already.
 */
#include "kit/log/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace kit::log {

namespace {
Log::Callback& callback() {
    static Log::Callback c;
    return c;
}
struct Listeners {
    Log::ListenerId next = 1;
    std::vector<std::pair<Log::ListenerId, Log::LineCallback>> all;
};
Listeners& listeners() {
    static Listeners l;
    return l;
}
// Standard output carries what the program says; the diagnostic channels stay apart on
// standard error.
std::FILE* destination(Log::Channel channel) {
    return channel == Log::Channel::Log ? stdout : stderr;
}

} // namespace

void Log::write(Channel channel, std::string_view line) {
    if (callback())
        callback()(channel, line);
    else
        writeDefault(channel, line);
    if (listeners().all.empty()) return;
    // A listener may add or remove listeners; walk a copy.
    const auto now = listeners().all;
    // A listener removed during this walk still hears this line; one added hears the next.
    for (const auto& [id, listener] : now) listener(line);
}

void Log::writeDefault(Channel channel, std::string_view line) {
    std::FILE* out = destination(channel);
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

Log::Callback Log::setCallback(Callback c) {
    Callback old = std::move(callback());
    callback() = std::move(c);
    return old;
}

Log::Callback Log::setCallback(LineCallback c) {
    // Wrapping an empty function would give a non-empty callback that throws when called.
    if (!c) return setCallback(Callback());
    return setCallback([c = std::move(c)](Channel, std::string_view line) { c(line); });
}

void Log::reset() { callback() = nullptr; }

Log::ListenerId Log::listen(LineCallback listener) {
    // Ids count up from 1 and are not reused, so a stale id removes nothing.
    const ListenerId id = listeners().next++;
    listeners().all.emplace_back(id, std::move(listener));
    return id;
}

void Log::unlisten(ListenerId id) {
    std::erase_if(listeners().all, [id](const auto& l) { return l.first == id; });
}

} // namespace kit::log
