/*
 * Turns the argument list into a LaunchOptions in one pass from left to right, stopping at the
 * first error. Flags with a field of their own set it, while options meant for the game become
 * strings in rest, as a fixed word or as a key with the name joined on. An option with a value
 * takes the next argument whole, so the loop index then moves by two.
 */
#include "kit/app/LaunchOptions.h"

#include <charconv>

namespace kit::app {

namespace {

// from_chars takes no leading space or plus sign, and the end check refuses trailing text such as
// 60x. Overflow shows in ec; 0 and negative numbers parse but fail the last test. Since out may
// already hold such a number, it counts only on true.
bool parseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > 0;
}

// Compares the start alone, so a marker with nothing after its equals sign is accepted too.
bool isGameArgument(const std::string& arg) {
    for (const char* marker : LaunchOptions::GAME_ARGUMENTS) {
        if (arg.starts_with(marker)) return true;
    }
    return false;
}

// The key an option taking a name leaves in rest; null for any other argument.
const char* namedgameargument(const std::string& arg) {
    // The match is exact: --cutscene=NAME as one argument is not recognised and ends as an unknown
    // option.
    if (arg == "--cutscene") return LaunchOptions::CUTSCENE;
    if (arg == "--quickstart") return LaunchOptions::QUICKSTART;
    if (arg == "--testfight") return LaunchOptions::TESTFIGHT;
    if (arg == "--finalehero") return LaunchOptions::FINALEHERO;
    if (arg == "--generator") return LaunchOptions::GENERATOR;
    if (arg == "--report") return LaunchOptions::REPORT;
    return nullptr;
}

} // namespace

bool LaunchOptions::parse(const std::vector<std::string>& args, LaunchOptions& out,
                          std::string& error) {
    // Drops whatever an earlier parse left; after a failure out still holds the flags read before
    // the bad one.
    out = LaunchOptions{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad argument after --help still makes the call fail.
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--frames") {
            // hasValue is tested first, which keeps args[i + 1] inside the vector.
            if (!hasValue || !parseCount(args[i + 1], out.frames)) {
                error = "--frames needs a whole number of frames above 0";
                return false;
            }
            // Without this step the number would be read next as an option and refused.
            ++i;
        } else if (a == "--seed") {
            if (!hasValue || !parseCount(args[i + 1], out.seed)) {
                error = "--seed needs a whole number above 0";
                return false;
            }
            out.seeded = true;
            ++i;
        } else if (a == "--screenshot" || a == "--input") {
            if (!hasValue || args[i + 1].empty()) {
                error = a + " needs a file name";
                return false;
            }
            (a == "--input" ? out.input : out.screenshot) = args[++i];
        } else if (const char* key = namedgameargument(a)) {
            // The game reads these from rest, as it reads its own arguments.
            if (!hasValue || args[i + 1].empty()) {
                error = a + " needs a name";
                return false;
            }
            // --quickstart NAME:2 leaves quickstart=NAME:2 in rest; the part after the colon is
            // not split off here.
            out.rest.push_back(key + args[++i]);
        } else if (a == "--tutorial") {
            out.rest.push_back(TUTORIAL);
        } else if (a == "--translatormode") {
            out.rest.push_back("translatormode");
        } else if (isGameArgument(a)) {
            out.rest.push_back(a);
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}

// This text is separate from the tests in parse, so a new flag has to be added in both places.
std::string LaunchOptions::usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless         run without a visible window and without sound output\n"
           "                     (also ROLLMIRE_HEADLESS=1)\n"
           "  --frames N         stop after N frames with exit code 0\n"
           "  --screenshot FILE  write the last frame as a PNG image to FILE\n"
           "  --input FILE       play the scripted clicks and keys in FILE\n"
           "  --seed N           fix the random generator to a hash of N and step 1/60 s\n"
           "                     a frame\n"
           "  --cutscene NAME    play the cutscene NAME in the viewer's test mode\n"
           "  --tutorial         start the warrior tutorial after loading\n"
           "  --translatormode   offer the translator test page (language selection first)\n"
           "  --quickstart NAME[:N]\n"
           "                     start a test fight as the character NAME (of its Nth\n"
           "                     episode)\n"
           "  --testfight ENEMY  start a test fight against ENEMY\n"
           "  --finalehero NAME  with --quickstart Backstage, play the finale as NAME\n"
           "  --generator FILE   build every run's dungeon with the generator script FILE\n"
           "  --report FILE      write gold, hit points, grids and the floor's nodes to FILE\n"
           "                     as the program ends\n"
           "  --version          print the version and stop\n"
           "  --help             print this help and stop\n"
           "  mod=ID,...         load these mods\n"
           "  testequipment=NAME start a test fight with four copies of NAME\n"
           "  testenemy=NAME     start a test fight against NAME\n"
           "  testgold=N         start a quick start's run with N gold\n";
}

} // namespace kit::app
