// The mod start-up: scanning and loading 20 mods of 25 files each (500 files), and a table
// read through the merges and appends of 5 mods.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/Mods.h"
#include "kit/log/Log.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "modkit/backends/ModkitAssets.h"

namespace {

namespace stdfs = std::filesystem;

// Set before main starts and used by both the set-up and the final clean-up in main. The process
// id gives each running process a folder of its own.
const std::string ROOT = stdfs::temp_directory_path() / ("modstartup_" + std::to_string(getpid()));

// An output stream does not create folders, so the parent path is made first. Binary mode keeps
// line ends as given, and an existing file is replaced.
void write(const std::string& path, const std::string& text) {
    stdfs::create_directories(stdfs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads a whole file, given by its path relative to the source root. A file that cannot be opened
// gives an empty string, not an error.
std::string readdata(const std::string& id) {
    std::ifstream in(std::string(ROLLMIRE_SOURCE_ROOT) + "/" + id, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Each mod: metadata, icon, a merge and an append of the equipment table, 21 files of its own.
std::string makemods() {
    const std::string equipment = readdata("data/text/equipment.csv");
    // The first line with its line end: for "a,b\n1,2\n" find gives 3 and the header is the 4
    // characters "a,b\n". The merge and append tables start with it so that their columns match
    // the real table.
    const std::string header = equipment.substr(0, equipment.find('\n') + 1);
    for (int m = 0; m < 20; ++m) {
        const std::string dir = ROOT + "/mods/m" + std::to_string(m);
        write(dir + "/_modkit_meta.json",
              R"({"title": "Bench", "api_version": "0.11.0", "mod_version": "1.0.0"})");
        write(dir + "/_modkit_icon.png", "icon");
        write(dir + "/_merge/data/text/equipment.csv",
              header + "Rusty Sword,WEAPON,1,NORMAL,Mod " + std::to_string(m) + " was here.\n");
        // Ten rows whose names no other mod uses, such as Mod3Blade7, so five mods append 50 rows.
        // The merge above instead names Rusty Sword in every mod, which makes the merges meet on
        // one row.
        std::string rows = header;
        for (int r = 0; r < 10; ++r)
            rows += "Mod" + std::to_string(m) + "Blade" + std::to_string(r) +
                    ",WEAPON,1,NORMAL,Do [sword]<d> damage.,attack(d);\n";
        write(dir + "/_append/data/text/equipment.csv", rows);
        for (int f = 0; f < 21; ++f)
            write(dir + "/data/text/mod" + std::to_string(m) + "/file" + std::to_string(f) + ".txt",
                  "text");
    }
    // Points the stored mods path at the generated folder. The storage folder itself is returned,
    // for quiet() to hand to Storage.
    write(ROOT + "/storage/rollmire_mods.json", R"({"path": ")" + ROOT + R"(/mods"})");
    return ROOT + "/storage/";
}

// Builds the start-up argument: a count of 3 gives "mod=m0,m1,m2". The names must match the
// folders from makemods, so count may be at most 20.
std::vector<std::string> modargument(int count) {
    std::string arg = "mod=";
    for (int m = 0; m < count; ++m) arg += (m ? ",m" : "m") + std::to_string(m);
    return {arg};
}

// Set-up shared by both benchmarks. The static runs it on the first call only, so either benchmark
// can be run alone and the files are written once. Log lines and message boxes go to empty
// handlers, which keeps their output out of the timing.
void quiet() {
    static const bool once = [] {
        kit::sys::Storage::setFolder(makemods());
        kit::log::Log::setCallback([](std::string_view) {});
        kit::sys::MessageBox::setCallback([](const std::string&, const std::string&) {});
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(ROLLMIRE_SOURCE_ROOT));
        return true;
    }();
    (void)once;
}

// Start-up scans the mods folder and loads the named mods. Target: under 100 ms.
void ModsInit20Mods500Files(benchmark::State& state) {
    // Called before the loop so that writing the 500 files is not timed.
    quiet();
    const std::vector<std::string> args = modargument(20);
    for (auto _ : state) Mods::init(args);
    // A start-up that loaded fewer mods would look fast, so the run is marked as an error in that
    // case. The check stands after the loop and is not timed.
    if (Mods::state().active.size() != 20) state.SkipWithError("not every mod loaded");
    modkit::backends::ModkitAssets::uninstall();
}
BENCHMARK(ModsInit20Mods500Files)->Unit(benchmark::kMillisecond);

// The equipment table as its loader reads it, through 5 mods' merges and appends.
// Target: under 5 ms.
void EquipmentThrough5Mods(benchmark::State& state) {
    quiet();
    // The mods are loaded once, before the assets are initialised and outside the loop; the loop
    // times only the read of the table.
    Mods::init(modargument(5));
    lumenkit::Data::initassets();
    std::size_t size = 0;
    // The size is kept and reported below, so the result of the read is used. It also shows when
    // the merged table changes in length.
    for (auto _ : state) size = lumenkit::Data::gettextasset("data/text/equipment.csv")->size();
    state.counters["bytes"] = static_cast<double>(size);
    modkit::backends::ModkitAssets::uninstall();
}
BENCHMARK(EquipmentThrough5Mods)->Unit(benchmark::kMillisecond);

} // namespace

// Written out in place of BENCHMARK_MAIN so that the generated folder can be removed after the
// last benchmark. If no benchmark ran, the folder does not exist and remove_all does nothing.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stdfs::remove_all(ROOT);
    return 0;
}
