#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumenkit {

class Audio;

// The sound instances made outside the pool, which get the per-frame update. A removed
// entry stays null until cleanup.
class AudioList {
public:
    void add(std::shared_ptr<Audio> audio);
    std::shared_ptr<Audio> get();
    bool contains(const std::shared_ptr<Audio>& audio) const;
    void remove(const std::shared_ptr<Audio>& audio);
    void cleanup();
    // Entries added meanwhile are visited too.
    void foreachaudio(const std::function<void(const std::shared_ptr<Audio>&)>& f) const;

    std::vector<std::shared_ptr<Audio>> audiolist;
};

} // namespace lumenkit
