#pragma once

#include "utils/OwnedContext.h"

struct ProfileParts;

// The player's profile: the save slots, the settings and progress saved, the run save.
class ProfileContext : public utils::OwnedContext<ProfileContext, ProfileParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<ProfileContext, ProfileParts>;
    ProfileContext();
};
