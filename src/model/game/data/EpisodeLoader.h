#pragma once

// Reads characters.csv and episodes.csv: the characters, each with its episodes and each
// episode with the player's fighter template.
class EpisodeLoader {
public:
    static void load();
};
