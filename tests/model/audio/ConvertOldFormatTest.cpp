/*
 * Checks the conversion of old sound definitions into the new command lists. A SoundEvent takes a
 * type and its fields through add, and ConvertOldFormat turns events into JSON, one at a time, as
 * a whole map or straight into a file. The tests feed it events made in code and by name through
 * the registry, read others from JSON, and compare results with a stored golden file or with each
 * other.
 */
#include "audio/ConvertOldFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/AudioClasses.h"
#include "dyn/Json.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "kit/log/Log.h"
#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

using audio::ConvertOldFormat;
using audio::SoundEvent;
using Json = nlohmann::ordered_json;

namespace {

// A missing file gives an empty text, on which Json::parse then throws, so the test fails rather
// than comparing nothing.
std::string readfile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the same two events at each call, so tests can convert them anew. Volumes come both as
// text, "0.5", and as numbers, 0.7, so that both ways of reading them are covered.
std::map<std::string, SoundEvent> oldevents() {
    SoundEvent boss("boss");
    boss.add("playsound", {{"file", "music/boss.ogg"},
                           {"volume", "0.5"},
                           {"time", "2"},
                           {"loop", "TRUE"},
                           {"tag", "b"},
                           {"panning", -0.25},
                           {"offset", 1},
                           {"delay", 0.5}});
    for (const char* hit : {"hits/hit1", "hits/hit2", "hits/hit3"})
        boss.add("randomsound", {{"file", hit}, {"volume", 0.7}, {"syncbpm", 0}});
    boss.add("stopmusic", {{"file", "music/title"}, {"time", 1}});
    boss.add("changevolume", {{"volume", 0.3}, {"time", 1}, {"tag", "b"}});
    boss.add("changevolume", {{"volume", 0.6}, {"file", "music/boss"}, {"tag", "dropped"}});
    boss.add("startmusic", {{"file", "music/combat"}, {"loop", "yes"}});
    boss.add("stopallmusic", Json::object());
    boss.add("fancy", Json::object());
    SoundEvent odd("odd");
    odd.add("fancy", Json::object());
    return {{"boss", boss}, {"odd", odd}};
}

TEST(ConvertOldFormatTest, OldEventsBecomeTheGoldenCommandLists) {
    std::vector<std::string> lines;
    kit::log::Log::setCallback([&](std::string_view line) { lines.emplace_back(line); });
    const Json converted = ConvertOldFormat::convert_all(oldevents());
    // The callback refers to the local lines, so it must be gone before they are.
    kit::log::Log::reset();
    const Json golden = Json::parse(
        readfile(std::filesystem::path(ROLLMIRE_FIXTURES) / "audio" / "converted.json"));
    // ordered_json compares its keys in order as well, so the golden file also fixes the order in
    // which the converter writes them.
    EXPECT_EQ(converted, golden) << converted.dump(1);
    // The unknown type is in boss and in odd, so its message comes twice.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Uh, fancy not implemented", "Uh, fancy not implemented"}));
}

// Old-format events exist only when something builds them by name: the same event made
// that way converts as the one made in code.
TEST(ConvertOldFormatTest, AnOldEventBuiltByNameConvertsAsOneBuiltInCode) {
    audio::registerClasses();
    const std::vector<dyn::Value> name = {dyn::Value("odd")};
    const dyn::Value event = dyn::Reflect::create("audio.SoundEvent", name);
    const std::vector<dyn::Value> play = {
        dyn::Value("playsound"),
        dyn::Json::toValue(Json{{"file", "music/boss.ogg"}, {"volume", "0.5"}, {"loop", "TRUE"}})};
    dyn::Reflect::callMethod(event, "add", play);
    const std::vector<dyn::Value> stop = {dyn::Value("stopmusic"),
                                          dyn::Json::toValue(Json{{"file", "music/title"}})};
    dyn::Reflect::callMethod(event, "add", stop);
    const dyn::Value commands = dyn::Reflect::get(event, "commands");
    ASSERT_EQ(commands.asArray().size(), 2u);
    // Added second but first in the list: the commands are kept in an order of their own, not that
    // of the calls.
    EXPECT_EQ(dyn::Reflect::get(commands.asArray()[0], "type").toString(), "stopmusic");
    EXPECT_EQ(dyn::Reflect::get(commands.asArray()[1], "file_ext").toString(), "ogg");

    SoundEvent same("odd");
    same.add("playsound", {{"file", "music/boss.ogg"}, {"volume", "0.5"}, {"loop", "TRUE"}});
    same.add("stopmusic", {{"file", "music/title"}});
    const dyn::Value converter =
        dyn::Value::ofClass(dyn::Registry::global().find("audio.ConvertOldFormat"));
    const std::vector<dyn::Value> args = {event};
    EXPECT_EQ(dyn::Json::fromValue(dyn::Reflect::callMethod(converter, "convert_event", args)),
              ConvertOldFormat::convert_event(same));
}

TEST(ConvertOldFormatTest, TheFileIsWrittenInTheWorkingFolder) {
    const auto here = std::filesystem::current_path();
    testsupport::TempFolder folder("rollmire-convert");
    const auto dir = folder.path();
    std::filesystem::current_path(dir);
    kit::log::Log::setCallback([](std::string_view) {});
    const bool written = ConvertOldFormat::convert(oldevents());
    kit::log::Log::reset();
    const Json back = Json::parse(readfile(dir / "soundevents_new.json"));
    // The old working folder returns before the checks and before the temporary one goes out of
    // scope, so later tests do not run in the wrong place.
    std::filesystem::current_path(here);
    EXPECT_TRUE(written);
    EXPECT_EQ(back, ConvertOldFormat::convert_all(oldevents()));
}

TEST(ConvertOldFormatTest, OldDefinitionsAreReadAsText) {
    SoundEvent e("e");
    // The extension is cut at the last dot, giving a.b and ogg; a volume that is no number counts
    // as 1.
    e.add("playsound", {{"file", "a.b.ogg"}, {"loop", "True"}, {"volume", "x"}});
    // Loop is read as text: the word True sets it, the number 1 does not.
    e.add("playsound", {{"file", "plain"}, {"loop", 1}});
    EXPECT_EQ(e.commands[0]->file, "a.b");
    EXPECT_EQ(e.commands[0]->file_ext, "ogg");
    EXPECT_TRUE(e.commands[0]->loop);
    EXPECT_EQ(e.commands[0]->volume, 1.0);
    EXPECT_EQ(e.commands[1]->file_ext, "");
    EXPECT_FALSE(e.commands[1]->loop);
}

} // namespace

namespace {

TEST(ConvertOldFormatTest, OldEventsCanBeGivenAsJson) {
    const auto events = ConvertOldFormat::fromjson(Json::parse(
        R"({"e": [{"type": "stopallmusic"}, {"type": "playsound", "file": "a.ogg"}, {"file": "x"}],
                        "bad": 3})"));
    ASSERT_EQ(events.size(), 2u);
    // Three entries give two commands: the one without a type is dropped.
    EXPECT_EQ(events.at("e").commands.size(), 2u);
    EXPECT_EQ(events.at("e").commands[1]->file, "a");
    // A value that is no list still makes an event, an empty one.
    EXPECT_TRUE(events.at("bad").commands.empty());
    EXPECT_TRUE(ConvertOldFormat::fromjson(Json::array()).empty());
}

} // namespace
