/*
 * Sets up saved-game tests: templates are built in memory, save files are read and written as raw
 * bytes, and alert titles are collected for checking. The base fixture runs first on setup and
 * last on teardown, because it places storage in the test's folder and later deletes that folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "kit/sys/MessageBox.h"
#include "support/game/GameFixture.h"

// The profile over a storage folder of the test's own, with a fixed wall clock, a character
// template or two, and the player's alerts kept.
class SavesFixture : public GameFixture {
protected:
    using Character = elements::templates::CharacterTemplate;
    using Episode = elements::templates::EpisodeTemplate;

    void SetUp() override {
        GameFixture::SetUp();
        Savedata::state().now = [] { return std::time_t(1566396239); };
        // Keeps the title alone; the message text is dropped. The callback holds this fixture,
        // hence the reset in TearDown.
        kit::sys::MessageBox::setCallback(
            [this](const std::string& title, const std::string&) { alerts.push_back(title); });
    }
    void TearDown() override {
        kit::sys::MessageBox::reset();
        GameFixture::TearDown();
    }
    static std::shared_ptr<Character> character(const std::string& name) {
        auto c = Character::alloc();
        c->name = name;
        Gamedata::state().charactertemplates.push_back(c);
        return c;
    }
    // Copies the character's name as it is now, so name the character first. Episodes stand in
    // call order.
    static std::shared_ptr<Episode> episode(Character& c, const std::string& name, int level = 1,
                                            int wins = 0, const std::string& cutscene = "") {
        auto e = Episode::alloc();
        e->character = c.name;
        e->episodename = name;
        e->level = level;
        e->cutscene = cutscene;
        e->progress->set("win", dyn::Value(wins));
        c.episodes.push_back(e);
        return e;
    }
    static std::string slotpath(const std::string& name) { return Savedata::fname(name); }
    // A file that can't be opened gives "", the same as an empty one.
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Replaces any earlier content; the temporary stream closes within the statement, so bytes can
    // read the file straight after.
    static void put(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> alerts;
};
