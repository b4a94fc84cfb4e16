#pragma once

// Reads the status-effect, shopkeeper-line, challenge and credit tables.
class SmallTableLoader {
public:
    static void loadstatuses();
    static void loadshopkeepers();
    static void loadchallenges();
    static void loadcredits();
};
