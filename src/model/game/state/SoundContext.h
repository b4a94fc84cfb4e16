#pragma once

#include "utils/OwnedContext.h"

struct SoundParts;

// The sound: the channels and their mix, the loaded sound files and what was played.
class SoundContext : public utils::OwnedContext<SoundContext, SoundParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<SoundContext, SoundParts>;
    SoundContext();
};
