#pragma once

#include <string>
#include <vector>

// The data safety checks that run after every data load: mistakes that load but break the
// game later become warnings, shown under "Safety Check Warnings:"; equipment without
// any sound is listed under "Missing SFX Warnings:". The checks change no data.
class Safetychecks {
public:
    struct Findings {
        std::vector<std::string> warnings;
        std::vector<std::string> missingsounds;
    };
    // The load warnings of the tables, then every check's findings, in order.
    static Findings collect();
    // Collects and shows the alerts, unless the build switches say otherwise; the entry
    // point of the start-up's safety checks.
    static void run();

    // The lines of the missing-sound alert; empty when nothing is missing.
    static std::vector<std::string> missingsoundlines(const std::vector<std::string>& names);
    // At most SHOWN warnings, the rest counted in a last line: what the log and the alerts
    // get, whatever the data holds.
    static std::vector<std::string> shown(std::vector<std::string> warnings);
    static constexpr std::size_t SHOWN = 100;
    // The warning alerts in the order they are shown: the last ten first, ten at a time.
    static std::vector<std::vector<std::string>> warningalerts(std::vector<std::string> warnings);
    // One of the words generator scripts quote that never name equipment.
    static bool isnotequipment(const std::string& word);
};
