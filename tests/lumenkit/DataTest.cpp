/*
 * Loads tables, text, JSON, XML, pictures, sounds and fonts through the asset index and checks
 * what arrives and what is reported. Sources form a chain in which a mod folder stands in front of
 * the install, and initassets builds the index that lookups use, so the tests call it after each
 * change of sources. The loaders share the state of Data, including the width and height of the
 * last table, and the fixture resets it around each test. Failures are observed through captured
 * log text or through an error string passed in. Some tests write their own temporary folders,
 * others use fixture files.
 */
#include "lumenkit/Data.h"

#include "dyn/Dict.h"
#include "kit/audio/AudioBuffer.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/sys/AtomicFile.h"
#include "lumenkit/FolderSource.h"
#include "support/kit/LogCapture.h"
#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>

using lumenkit::Data;
using lumenkit::FolderSource;

namespace {

const std::string FIXTURES = std::string(ROLLMIRE_FIXTURES) + "/lumenkit/";

class DataTest : public ::testing::Test {
protected:
    // Starts each test with the install fixture as the only source given, already indexed.
    void SetUp() override {
        Data::state().reset();
        Data::setinstallsource(std::make_shared<FolderSource>(FIXTURES + "install"));
        Data::initassets();
    }
    void TearDown() override { Data::state().reset(); }
    // Puts the mod folder into the chain and rebuilds the index; without the second call the
    // lookups would still work from the old one.
    void withmod() {
        Data::addsource(std::make_shared<FolderSource>(FIXTURES + "mod"));
        Data::initassets();
    }
};

// Column-first cells written as "col0 cells|col1 cells", cells joined by commas.
std::string columns(const Data::Table<std::string>& table) {
    std::string out;
    for (std::size_t x = 0; x < table.size(); ++x) {
        if (x > 0) out += "|";
        for (std::size_t y = 0; y < table[x].size(); ++y) out += (y > 0 ? "," : "") + table[x][y];
    }
    return out;
}

TEST_F(DataTest, Tables) {
    struct Case {
        const char* file;
        const char* delimiter;
        int width, height;
        const char* cells;
    };
    // A delimiter at the end of each row makes a further column of empty cells, printed as ",".
    // Quotes have no special meaning, so a quoted comma still splits and leaves the quotes in the
    // cells. With "::", which does not occur in the grid, each line stays whole: the text
    // "a,b,c,d" is then two cells, "a,b" and "c,d".
    const Case cases[] = {
        {"tables/grid", ",", 2, 2, "a,c|b,d"},
        {"tables/grid_lf", ",", 2, 2, "a,c|b,d"},
        {"tables/trailing", ",", 3, 2, "a,c|b,d|,"},
        {"tables/ragged", ",", 2, 2, "a,c|b,d"},
        {"tables/semicolon", ";", 3, 2, "x,1|y,2|z,3"},
        {"tables/semicolon", ",", 1, 3, "x;y;z,1;2;3,"},
        {"tables/onecolumn", ",", 1, 3, "a,b,"},
        {"tables/quoted", ",", 3, 1, "\"x|y\"|z"},
        {"TABLES/MIXEDCASE", ",", 2, 2, "k,name|v,Mixed"},
        {"tables/empty", ",", 1, 1, ""},
        {"tables/grid", "::", 1, 2, "a,b,c,d"},
    };
    for (const Case& c : cases) {
        auto table = Data::load2dcsv(c.file, c.delimiter);
        EXPECT_EQ(Data::state().width, c.width) << c.file;
        EXPECT_EQ(Data::state().height, c.height) << c.file;
        EXPECT_EQ(columns(table), c.cells) << c.file << " with " << c.delimiter;
    }
}

TEST_F(DataTest, MissingFilesAreLoggedWithTheCallersPosition) {
    struct Case {
        std::function<void()> load;
        const char* message;
    };
    // The load functions carry their own checks of the returned value, so these run while the log
    // is being captured.
    const Case cases[] = {
        {[] { EXPECT_EQ(Data::loadtext("nothing"), std::vector<std::string>{""}); },
         "ERROR: In loadtext, cannot find \"data/text/nothing.txt\"."},
        {[] { EXPECT_TRUE(Data::loadjson("nothing").isNull()); },
         "ERROR: In loadjson, cannot find \"data/text/nothing.json\"."},
        {[] { EXPECT_TRUE(Data::loadxml("nothing").isNull()); },
         "ERROR: In loadxml, cannot find \"data/text/nothing.xml\"."},
        {[] {
             // A missing table still has a size, 1 by 1, with one empty cell, so code that reads
             // the width and height afterwards gets no leftovers from an earlier table.
             EXPECT_EQ(columns(Data::load2dcsv("nothing")), "");
             EXPECT_EQ(Data::state().width, 1);
             EXPECT_EQ(Data::state().height, 1);
         },
         "ERROR: In load2dcsv, cannot find \"data/text/nothing.csv\"."},
    };
    for (const Case& c : cases) {
        // Made afresh for each row, so the count of one line applies to that load alone.
        testsupport::LogCapture captured;
        c.load();
        std::string out = captured.text();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // The log has to name the file that called the loader, not the one that implements it.
        EXPECT_NE(out.find("DataTest.cpp:"), std::string::npos) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
}

TEST_F(DataTest, TextLines) {
    using Lines = std::vector<std::string>;
    // The file holds "a\r\nb\r\n": the carriage returns go, and the text after the last line feed
    // counts as a line, so a third, empty one appears. An empty file gives one empty line and not
    // an empty list.
    EXPECT_EQ(Data::loadtext("lines"), (Lines{"a", "b", ""}));
    EXPECT_EQ(Data::loadtext("Empty"), (Lines{""}));
    // A carriage return on its own is removed without breaking the line, so "one" and "two" join.
    EXPECT_EQ(Data::loadtext("stray_cr"), (Lines{"onetwo", "", "three"}));
}

TEST_F(DataTest, NormalisedNames) {
    struct Case {
        const char* name;
        const char* extension;
        const char* path;
    };
    // Names become lower case, backslashes become slashes, and "." and ".." are resolved. The
    // extension is added only when the name seems to have none: a dot before a forward slash does
    // not count, while one before a backslash does, so "v1.2\list" gets no ".txt". Three steps up
    // from the two levels of "data/text/" leave one "..", as in "../x.txt".
    const Case cases[] = {
        {"Equipment", "csv", "data/text/equipment.csv"},
        {"cutscenes/introductions", "csv", "data/text/cutscenes/introductions.csv"},
        {"my.data", "txt", "data/text/my.data"},
        {"notes.", "txt", "data/text/notes."},
        {"levels\\floor1", "txt", "data/text/levels/floor1.txt"},
        {"v1.2\\list", "txt", "data/text/v1.2/list"},
        {"../credits", "txt", "data/credits.txt"},
        {"./a//b/", "txt", "data/text/a/b/.txt"},
        {"../../../x", "txt", "../x.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data::normalizefilename(c.name, "data/text/", c.extension), c.path) << c.name;
    }
}

TEST_F(DataTest, IndexIgnoresCaseAndStaysInsideItsRoots) {
    EXPECT_TRUE(Data::assetexists("DATA/GRAPHICS/HERO.PNG"));
    // Lookups ignore case, but the file's own spelling is kept, as a path with the wrong case
    // would fail on a case-sensitive file system.
    EXPECT_EQ(Data::originalid("data/graphics/hero.png"), "data/graphics/Hero.png");
    EXPECT_EQ(Data::getassetpath("data/graphics/hero.png"),
              FIXTURES + "install/data/graphics/Hero.png");
    // The text comes back raw, with its carriage returns; loadtext is what splits and strips it.
    EXPECT_EQ(Data::gettextasset("data/text/Lines.TXT"), "a\r\nb\r\n");
    EXPECT_TRUE(Data::assetexists_infolder("Data/Text/", "GRID.csv"));
    // An empty folder name matches anywhere, so hero.png is found although it lies in
    // data/graphics.
    EXPECT_TRUE(Data::assetexists_infolder("", "hero.png"));
    EXPECT_FALSE(Data::assetexists_infolder("data/graphics/", "grid.csv"));
    // Climbing out with "..", absolute paths, drive letters and leading backslashes must all miss
    // the index. Each accessor is asked on its own, because each could reach a file without the
    // others.
    for (const char* refused : {"secret.txt", "data/../secret.txt", "/etc/passwd",
                                "data/text/../../secret.txt", "C:/x", "\\data\\text\\lines.txt"}) {
        EXPECT_FALSE(Data::assetexists(refused)) << refused;
        EXPECT_FALSE(Data::gettextasset(refused).has_value()) << refused;
        EXPECT_FALSE(Data::getassetpath(refused).has_value()) << refused;
    }
    // The index keeps a list for lookups and one with the original spelling; they must stay equal
    // in length.
    EXPECT_EQ(Data::state().embeddedassets.size(), Data::state().embeddedassets_original.size());
    EXPECT_TRUE(std::is_sorted(Data::state().embeddedassets_original.begin(),
                               Data::state().embeddedassets_original.end()));
}

TEST_F(DataTest, ModsAddedBeforeTheFirstIndexStillEndWithTheInstall) {
    // Also removes the install source set by SetUp, so the mod is the only source added before the
    // index is built.
    Data::state().reset();
    Data::addsource(std::make_shared<FolderSource>(FIXTURES + "mod"));
    Data::initassets();
    EXPECT_TRUE(Data::assetexists("data/text/modonly.txt"));
    // Compares the files themselves, so differently written paths to one file still match.
    EXPECT_TRUE(std::filesystem::equivalent(*Data::getassetpath("data/text/override.txt"),
                                            FIXTURES + "mod/data/text/override.txt"));
    // The program's own data folder comes last.
    EXPECT_EQ(Data::state().chain.size(), 2u);
}

TEST_F(DataTest, ModFolderSitsInFrontOfTheInstall) {
    withmod();
    EXPECT_EQ(Data::loadtext("override"), (std::vector<std::string>{"from the mod", ""}));
    EXPECT_EQ(Data::loadtext("modonly"), std::vector<std::string>{"only in the mod"});
    // The mod has no file of this name in front, so the install's three lines still come through.
    EXPECT_EQ(Data::loadtext("lines").size(), 3u);
    // The request ignores case and both folders hold a match; the answer is the mod's file, in the
    // mod's spelling.
    EXPECT_EQ(Data::getassetpath("data/graphics/HERO.png"),
              FIXTURES + "mod/data/graphics/hero.png");
    // Drops the mod but keeps the install: "modonly" is gone, while "override" still exists there.
    Data::clearsources();
    Data::initassets();
    EXPECT_FALSE(Data::assetexists("data/text/modonly.txt"));
    EXPECT_TRUE(Data::assetexists("data/text/override.txt"));
}

std::vector<std::string> fieldsof(const dyn::Value& v) {
    std::vector<std::string> out;
    const dyn::Value* f = v.asDict().find("_fields");
    if (f == nullptr) return {"<none>"};
    for (const dyn::Value& name : f->asArray()) out.push_back(name.toString());
    return out;
}

TEST_F(DataTest, JsonTreesCarryFieldsAndCleanNames) {
    using Names = std::vector<std::string>;
    dyn::Value doc = Data::loadjson("docs/fields");
    ASSERT_TRUE(doc.isObject());
    // Characters such as "-" and ":" are replaced by "_" in the listed names. The original key
    // stays beside the cleaned one, so "x-y" and "x_y" both give 1.
    EXPECT_EQ(fieldsof(doc), (Names{"x_y", "a_b", "n"}));
    EXPECT_EQ(doc.asDict().get("x-y").toInt(), 1);
    EXPECT_EQ(doc.asDict().get("x_y").toInt(), 1);
    dyn::Value ab = doc.asDict().get("a_b");
    // Both spellings lead to the same object, not to two equal copies, so a change made through
    // one is seen through the other.
    EXPECT_TRUE(ab.same(doc.asDict().get("a:b")));
    EXPECT_EQ(fieldsof(ab), (Names{"c_d", "empty"}));
    EXPECT_EQ(fieldsof(ab.asDict().get("empty")), Names{"<none>"});
    dyn::Value list = ab.asDict().get("c_d");
    ASSERT_TRUE(list.isArray());
    // Objects inside lists get their field names too, while an empty object gets no list.
    EXPECT_EQ(fieldsof(list.asArray()[0]), Names{"e"});
    EXPECT_EQ(list.asArray()[2].asFloat(), 2.5);

    dyn::Value pre = Data::loadjson("docs/prewritten").asDict().get("top");
    // A list already in the file is kept as written and not rebuilt, and the objects below it are
    // left without one.
    EXPECT_EQ(fieldsof(pre), Names{"kept"});
    EXPECT_EQ(fieldsof(pre.asDict().get("kept")), Names{"<none>"});
    EXPECT_EQ(fieldsof(pre.asDict().get("other")), Names{"<none>"});

    // A "_fields" in the file that is not a list of names is walked as far as it is one.
    dyn::Value odd = Data::loadjson("docs/oddfields");
    ASSERT_TRUE(odd.isObject());
    EXPECT_FALSE(odd.asDict().has("a_b"));
    EXPECT_EQ(Data::loadjson("docs/trailing").asDict().get("a").toInt(), 1);
}

TEST_F(DataTest, BrokenDocumentsAreReportedAndReadAsMissing) {
    for (const char* name : {"docs/broken.json", "docs/broken.xml"}) {
        testsupport::LogCapture captured;
        // The names already have an extension, so it stays as it is and also tells which loader to
        // use.
        bool isjson = std::string(name).ends_with("json");
        dyn::Value v = isjson ? Data::loadjson(name) : Data::loadxml(name);
        std::string out = captured.text();
        EXPECT_TRUE(v.isNull()) << name;
        // The wording is "cannot read" and not "cannot find", so a damaged file can be told from
        // an absent one although both return null.
        std::string expected = std::string("ERROR: In ") + (isjson ? "loadjson" : "loadxml") +
                               ", cannot read \"data/text/" + name + "\": ";
        EXPECT_NE(out.find(expected), std::string::npos) << out;
    }
}

TEST_F(DataTest, XmlTrees) {
    dyn::Value list = Data::loadxml("docs/list");
    ASSERT_TRUE(list.isObject());
    // Two elements with the same name under one parent become an array, in document order.
    dyn::Value items = list.asDict().get("r").asDict().get("i");
    ASSERT_TRUE(items.isArray());
    ASSERT_EQ(items.asArray().size(), 2u);
    EXPECT_EQ(items.asArray()[0].toString(), "1");
    EXPECT_EQ(items.asArray()[1].toString(), "2");

    dyn::Value root = Data::loadxml("docs/shapes").asDict().get("root");
    dyn::Dict& r = root.asDict();
    dyn::Dict& item = r.get("item").asDict();
    // Attributes and text share one object: attributes become keys with cleaned names, and the
    // text goes under "_text" with its double space kept. An element with text alone becomes a
    // plain string, and one with nothing becomes an empty object.
    EXPECT_EQ(item.get("name").toString(), "sword");
    EXPECT_EQ(item.get("dmg_type").toString(), "cut");
    EXPECT_EQ(item.get("_text").toString(), "Sharp  edge");
    EXPECT_TRUE(r.get("empty").isObject());
    EXPECT_TRUE(r.get("empty").asDict().empty());
    EXPECT_EQ(r.get("single").toString(), "only");
    dyn::Dict& tag = r.get("ns_tag").asDict();
    EXPECT_EQ(tag.get("a_b").toString(), "1");
    EXPECT_FALSE(tag.has("_text"));
    EXPECT_EQ(r.get("mixed").toString(), "text first");
    // Field names follow the order of the document.
    EXPECT_EQ(fieldsof(root),
              (std::vector<std::string>{"item", "empty", "single", "ns_tag", "mixed"}));
}

TEST_F(DataTest, XmlRepeatsTurnIntoListsInOrder) {
    pugi::xml_document doc;
    doc.load_string("<r a=\"x\"><a>1</a><a>2</a><b/></r>");
    // Converting the element itself gives its contents directly; converting the whole document
    // would put them under "r".
    dyn::Value r = Data::xmltojson(doc.first_child());
    dyn::Value a = r.asDict().get("a");
    ASSERT_TRUE(a.isArray());
    ASSERT_EQ(a.asArray().size(), 3u);
    EXPECT_EQ(a.asArray()[0].toString(), "x"); // the attribute came first
    EXPECT_EQ(a.asArray()[2].toString(), "2");
}

// 5000 nested elements must convert without running out of stack.
TEST_F(DataTest, DeepDocumentsDoNotCrash) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(deep.c_str()));
    EXPECT_TRUE(Data::xmltojson(doc).isObject());
}

TEST_F(DataTest, PicturesDecodeOnceWithTheCache) {
    namespace fs = std::filesystem;
    testsupport::TempFolder root("rollmire-pictures");
    fs::create_directories(root / "data/graphics");
    kit::gpu::Bitmap dot(2, 1, 0xFF0000FF);
    std::string error;
    ASSERT_TRUE(dot.writePng((root / "data/graphics/Dot.png").string(), error)) << error;
    // Added beside the install, whose hero.png is still needed below.
    Data::addsource(std::make_shared<FolderSource>(root.string()));
    Data::initassets();

    auto first = Data::getgraphicsasset("data/graphics/dot.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 2);
    EXPECT_EQ(first->pixel(1, 0), 0xFF0000FFu);
    // Equal pointers show that the cache ignores the case of the path. Passing false goes round
    // the cache and gives a new object.
    EXPECT_EQ(Data::getgraphicsasset("DATA/GRAPHICS/DOT.PNG"), first);
    EXPECT_NE(Data::getgraphicsasset("data/graphics/dot.png", false), first);

    EXPECT_EQ(Data::getgraphicsasset("data/graphics/hero.png", true, &error), nullptr);
    EXPECT_NE(error.find("Hero.png"), std::string::npos) << error; // not a picture
    EXPECT_EQ(Data::getgraphicsasset("data/graphics/none.png", true, &error), nullptr);
    EXPECT_NE(error.find("none.png"), std::string::npos) << error;
}

// A symbolic link in a mod folder that leads outside it is never followed; links that stay
// inside are. Special files are never listed or read.
TEST_F(DataTest, LinksOutOfTheFolderAreNotFollowed) {
    namespace fs = std::filesystem;
    testsupport::TempFolder folder("rollmire-links");
    const fs::path root = folder.path();
    fs::create_directories(root / "mod" / "data" / "texts");
    fs::create_directories(root / "outside" / "deep");
    ASSERT_TRUE(kit::sys::AtomicFile::write((root / "outside/secret.txt").string(), "secret"));
    ASSERT_TRUE(kit::sys::AtomicFile::write((root / "outside/deep/more.txt").string(), "more"));
    ASSERT_TRUE(kit::sys::AtomicFile::write((root / "mod/data/texts/own.txt").string(), "own"));
    fs::create_symlink(root / "outside/secret.txt", root / "mod/data/texts/secret.txt");
    // The link is resolved from its own folder: three steps up lead from texts through data and
    // mod to the temporary root.
    fs::create_symlink("../../../outside/secret.txt", root / "mod/data/texts/relative.txt");
    fs::create_directory_symlink(root / "outside/deep", root / "mod/data/deep");
    fs::create_symlink("own.txt", root / "mod/data/texts/alias.txt");
    // Beside data/ is outside it too.
    ASSERT_TRUE(kit::sys::AtomicFile::write((root / "mod/beside.txt").string(), "beside"));
    fs::create_symlink("../../beside.txt", root / "mod/data/texts/beside.txt");
    // Opening a pipe that has no writer would normally block, so the source has to refuse it by
    // its type and not by trying to read it.
    ASSERT_EQ(::mkfifo((root / "mod/data/texts/fifo.txt").c_str(), 0644), 0);
    FolderSource mod((root / "mod").string());
    // Only the regular file and the link that stays within data/ are listed, in sorted order.
    EXPECT_EQ(mod.list(), (std::vector<std::string>{"data/texts/alias.txt", "data/texts/own.txt"}));
    // Reading is tried by name as well, since a caller could ask for a path that the list leaves
    // out.
    for (const char* id : {"data/texts/secret.txt", "data/texts/relative.txt", "data/deep/more.txt",
                           "data/texts/fifo.txt", "data/texts/beside.txt"}) {
        EXPECT_FALSE(mod.read(id)) << id;
    }
    for (const char* id :
         {"data/texts/secret.txt", "data/deep/more.txt", "data/texts/beside.txt"}) {
        EXPECT_EQ(mod.filepath(id), "") << id;
    }
    EXPECT_EQ(mod.read("data/texts/alias.txt"), "own");
    EXPECT_EQ(mod.filepath("data/texts/own.txt"), (root / "mod").string() + "/data/texts/own.txt");
}

// A file past the cap is named in the log and reads as missing, without being read.
TEST_F(DataTest, AnOversizedFileIsNamedAndNotRead) {
    testsupport::TempFolder folder("rollmire-oversized");
    const std::filesystem::path file = folder.path() / "data" / "huge.txt";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(kit::sys::AtomicFile::write(file.string(), "x"));
    // One byte over is the smallest size past the cap. Enlarging the file afterwards avoids
    // writing that many bytes.
    std::filesystem::resize_file(file, FolderSource::MAXBYTES + 1); // sparse
    testsupport::LogCapture log;
    EXPECT_FALSE(FolderSource(folder.path().string()).read("data/huge.txt"));
    // Compares the whole error channel, so the refusal must be logged exactly once.
    EXPECT_EQ(log.lines(kit::log::Log::Channel::Error),
              std::vector<std::string>{"Data file " + file.string() + " is larger than " +
                                       std::to_string(FolderSource::MAXBYTES) +
                                       " bytes; it is not loaded."});
}

// A picture past the cap is refused by its size before it is read, and a loader whose
// table is past it says so instead of calling the file missing.
TEST_F(DataTest, AnOversizedPictureOrTableIsToldByItsSize) {
    testsupport::TempFolder folder("rollmire-oversizedpicture");
    const std::filesystem::path picture = folder.path() / "data/graphics/big.png";
    const std::filesystem::path table = folder.path() / "data/text/big.csv";
    std::filesystem::create_directories(picture.parent_path());
    std::filesystem::create_directories(table.parent_path());
    kit::gpu::Bitmap dot(2, 1, 0xFF0000FF);
    std::string error;
    ASSERT_TRUE(dot.writePng(picture.string(), error)) << error;
    ASSERT_TRUE(kit::sys::AtomicFile::write(table.string(), "a,b\n"));
    // Both files were valid when written, so their size is the only thing that can get them
    // refused.
    for (const auto& file : {picture, table})
        std::filesystem::resize_file(file, FolderSource::MAXBYTES + 1); // sparse
    Data::addsource(std::make_shared<FolderSource>(folder.path().string()));
    Data::initassets();
    const std::string size =
        std::to_string(FolderSource::MAXBYTES + 1) + " bytes, more than the 16 MiB";
    // A caller that passes an error string gets the reason there; load2dcsv below takes none and
    // reports to the log.
    EXPECT_EQ(Data::getgraphicsasset("data/graphics/big.png", true, &error), nullptr);
    EXPECT_NE(error.find(picture.string() + "\" holds " + size), std::string::npos) << error;
    testsupport::LogCapture log;
    Data::load2dcsv("big", ",");
    const std::string told =
        "cannot read \"data/text/big.csv\": \"" + table.string() + "\" holds " + size;
    const auto& lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(told) != std::string::npos;
    })) << testing::PrintToString(lines);
}

TEST_F(DataTest, SoundsComeThroughTheChainAndTheCache) {
    auto tone = Data::getsoundasset("Data/Sounds/TONE.ogg");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->lengthms(), 500);
    // Loads the install's sound before the mod is added. The next request must give 250 ms, so a
    // sound cached from the old chain may not be served once the sources have changed.
    EXPECT_EQ(Data::getsoundasset("data/sounds/beep.wav")->lengthms(), 100);
    withmod();
    auto beep = Data::getsoundasset("DATA/SOUNDS/BEEP.WAV");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->lengthms(), 250); // the mod's own
    EXPECT_EQ(Data::getsoundasset("data/sounds/beep.wav"), beep);
    EXPECT_NE(Data::getsoundasset("data/sounds/beep.wav", false), beep);
    std::string error;
    EXPECT_EQ(Data::getsoundasset("data/sounds/none.ogg", true, &error), nullptr);
    EXPECT_NE(error.find("none.ogg"), std::string::npos) << error;
}

// A file that is indexed but cannot be used names itself; a path that is not indexed is
// left for the caller to report.
TEST_F(DataTest, UnusableSoundsAndFontsAreLoggedWithTheCallersPosition) {
    struct Case {
        std::function<bool()> load;
        const char* message;
    };
    // A null message means that nothing may be logged: those paths are not in the index, and the
    // loader only returns null.
    const Case cases[] = {
        {[] { return Data::getsoundasset("data/sounds/broken.ogg") == nullptr; },
         "broken.ogg\" is not a readable Ogg Vorbis stream"},
        {[] { return Data::getfontasset("data/text/lines.txt") == nullptr; }, "lines.txt"},
        {[] { return Data::getsoundasset("data/sounds/none.ogg") == nullptr; }, nullptr},
        {[] { return Data::getfontasset("data/fonts/none.ttf") == nullptr; }, nullptr},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture captured;
        EXPECT_TRUE(c.load());
        std::string out = captured.text();
        if (c.message == nullptr) {
            EXPECT_EQ(out, "");
            continue;
        }
        EXPECT_NE(out.find("ERROR: "), std::string::npos) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find("DataTest.cpp:"), std::string::npos) << out;
    }
    std::string error;
    testsupport::LogCapture captured;
    // With an error string passed in, the reason goes there and the log stays empty, so a failure
    // is not reported twice.
    EXPECT_EQ(Data::getsoundasset("data/sounds/notes.ogg", true, &error), nullptr);
    EXPECT_EQ(captured.text(), "");
    EXPECT_NE(error.find("notes.ogg"), std::string::npos) << error;
}

TEST_F(DataTest, TrueTypeFontsComeThroughTheIndex) {
    // The source has to be the folder that contains data/, because ids begin with "data/"; hence
    // the step up.
    Data::addsource(std::make_shared<FolderSource>(std::string(ROLLMIRE_DATA) + "/.."));
    Data::initassets();
    auto font = Data::getfontasset("DATA/FONTS/DejaVuSans.TTF");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), "DejaVu Sans");
    EXPECT_EQ(Data::getfontasset("data/fonts/dejavusans.ttf"), font);
    // Skipping the cache must give a separate font object, even though one is already held.
    EXPECT_NE(Data::getfontasset("data/fonts/dejavusans.ttf", false), font);
}

TEST_F(DataTest, Create2dArray) {
    // Three columns of two cells, column first like the loaded tables, each cell filled with 7.
    auto grid = Data::create2darray<int>(3, 2, 7);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[2], (std::vector<int>{7, 7}));
    // A negative width gives an empty table instead of being turned into a huge unsigned size.
    EXPECT_TRUE(Data::create2darray<int>(-1, 4, 0).empty());
}

} // namespace
