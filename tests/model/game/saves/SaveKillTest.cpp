// A process saving progress and the run without pause, killed at random moments: every
// profile file it writes is afterwards the old save or a new one, whole, never neither.
#include "game/saves/Savedata.h"

#include "support/game/SavesFixture.h"
#include "game/saves/ContinueSave.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SaveKillTest = SavesFixture;

// The child's loop: a new counter in both slots at every turn, written as the game does. After
// its first turn it tells the parent, so a slow fork on a loaded machine still gets killed
// while saving, not before.
[[noreturn]] void saveforever(int ready) {
    const auto run = std::make_shared<utils::ContinueSave>("Warrior", 1);
    for (std::int32_t n = 1;; ++n) {
        run->currentseed = n;
        run->save();
        Savedata::setflagint("numberofgames", n);
        Savedata::reallysaveprogressrightnow();
        Gamedata::state().fightertemplates[0]->lastwordprogress = n;
        Savedata::reallysaveenemylastwordsprogress();
        if (n == 1) {
            const char byte = 1;
            (void)!::write(ready, &byte, 1);
            ::close(ready);
        }
    }
}

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    auto c = character("Warrior");
    episode(*c, "First");
    auto frog = std::make_shared<elements::templates::FighterTemplate>();
    frog->name = "Frog";
    Gamedata::state().fightertemplates.push_back(frog);
    Savedata::loadprogress();
    Savedata::reallysaveprogressrightnow();
    Savedata::reallysaveenemylastwordsprogress();
    std::mt19937 pick(48);
    std::int32_t last = 0;
    int kills = 0;
    for (int round = 0; round < 300; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            kit::log::Log::setCallback([](std::string_view) {});
            saveforever(ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<int>(200, 8000)(pick));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        kills += WIFSIGNALED(status) ? 1 : 0;
        for (const char* slot : {"rollmire", "enemyprogress", "continuesave"}) {
            std::string problem;
            const auto read = SlotFile::decode(bytes(slotpath(slot)), problem);
            ASSERT_TRUE(read) << slot << " after round " << round << ": " << problem;
            ASSERT_TRUE(read->count("timestamp")) << slot;
        }
        const utils::LoadResult run = utils::ContinueSave::load();
        ASSERT_EQ(run.kind, utils::LoadResult::Kind::Success) << run.message;
        const auto saved = Savedata::readsave("rollmire");
        ASSERT_TRUE(saved.count("numberofgames"));
        EXPECT_EQ(saved.at("version"), "v1.2");
        last = std::max(last, dyn::Std::leadingInt(saved.at("numberofgames")));
    }
    EXPECT_EQ(kills, 300);
    EXPECT_GT(last, 0) << "the child did save";
    EXPECT_TRUE(alerts.empty());
}

} // namespace
