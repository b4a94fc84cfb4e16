/*
 * Gives the floor tests a private data folder and helpers to load a floor and read its nodes. A
 * test writes templates with level() or other text with datafile(), which registers the folder as
 * a data source, and then calls load(); files have to be written before the load that needs them.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "elements/dungeon/Floor.h"
#include "game/script/GeneratorFunctions.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

// Our fighters, and floor templates of a test's own in front of the shipped ones.
class FloorFixture : public FightFixture {
protected:
    using Kind = elements::DungeonBlockType;
    using Floor = elements::Floor;
    using Node = elements::GraphNode;

    void SetUp() override {
        FightFixture::SetUp();
        // The process id and the test's name keep test processes running side by side out of each
        // other's files.
        levels = std::filesystem::temp_directory_path() /
                 ("levels_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(levels);
    }
    void TearDown() override {
        // The source is dropped first, so nothing is registered on a folder that no longer exists.
        lumenkit::Data::clearsources();
        std::filesystem::remove_all(levels);
        FightFixture::TearDown();
    }
    // data/text/levels/<name>.txt with the text, found before the shipped templates.
    void level(const std::string& name, const std::string& text) {
        datafile("levels/" + name + ".txt", text);
    }
    // data/text/<path> with the text, found before the shipped files.
    void datafile(const std::string& relative, const std::string& text) {
        // The folder mirrors the path of the shipped data, which is how a file of the same name
        // takes its place.
        const auto path = levels / "data" / "text" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        // Sources are rebuilt after every write so that the new file is picked up; files written
        // earlier in the test are still in the folder and stay available.
        lumenkit::Data::clearsources();
        lumenkit::Data::addsource(std::make_shared<lumenkit::FolderSource>(levels.string()));
        lumenkit::Data::initassets();
    }
    // A new floor laid out from the template.
    static Floor::Ptr load(const std::string& name, std::int32_t depth = -1) {
        auto f = Floor::make();
        // Set before the template is loaded, because with standard enemies on, loading already
        // chooses them by depth.
        f->depth = depth;
        f->loadtemplate(name);
        return f;
    }
    static std::vector<Kind> kinds(const Floor& f) {
        std::vector<Kind> out;
        for (const auto& n : f.nodes) out.push_back(n->type);
        return out;
    }
    // The index is the node's number in the template text; one out of range throws instead of
    // reading past the end.
    static Node& at(const Floor& f, std::size_t i) { return *f.nodes.at(i); }
    // Names in node order, with supers marked by a prefix; enemy nodes without a template are left
    // out.
    static std::vector<std::string> enemies(const Floor& f) {
        std::vector<std::string> out;
        for (const auto& n : f.nodes)
            if (n->type == Kind::ENEMY && n->enemytemplate)
                out.push_back((n->enemyissuper ? "Super " : "") + n->enemytemplate->name);
        return out;
    }

    std::filesystem::path levels;
};
