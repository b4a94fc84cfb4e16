#pragma once

namespace elements {

// The fight's opening and closing show of the enemy's innate traits: the trait box slides in,
// the start-of-fight traits fire and decide who moves first, and the box leaves at the end.
class InnateAnnouncement {
public:
    // Starts the show (the queue stays empty meanwhile); without traits the player starts.
    static void announce();
    // The end-of-fight traits fire and the box slides away.
    static void tidy();
};

} // namespace elements
