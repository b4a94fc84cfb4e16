#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumenkit {

class Audio;

// Reusable sound instances: the entries before totalinuse are handed out, the rest free,
// and every entry's poolid is its index. Grows by one when all are in use; never shrinks.
class AudioPool {
public:
    AudioPool() = default;
    explicit AudioPool(int count);

    std::shared_ptr<Audio> get();
    void recycle(const std::shared_ptr<Audio>& audio);
    // Every in-use instance, last first, so recycling the one visited is safe.
    void foreachaudio(const std::function<void(const std::shared_ptr<Audio>&)>& f) const;

    std::vector<std::shared_ptr<Audio>> audiolist;
    int totalinuse = 0;

private:
    void append();
    void check() const;
};

} // namespace lumenkit
