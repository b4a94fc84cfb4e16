#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/Savedata.h"
#include "kit/display/TextField.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/gpu/GlTest.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Text.h"
#include "starling/text/TextLocale.h"
#include "support/kit/TempFolder.h"
#include "support/game/FreshContexts.h"
#include "BuildPaths.h"

// Localisation over a scratch data folder (or the build's own data), on a headless GL
// context because selecting a font loads its pages. The system locale is "" (English)
// unless a test sets systemlocale.
class LocaleFixture : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        scratch_ = std::make_unique<testsupport::TempFolder>("rollmire-locale");
        folder_ = scratch_->path();
        std::filesystem::create_directories(folder_ / "data" / "text" / "locale");
        resetall();
        // A language change saves it: into the test's own folder.
        kit::sys::Storage::setFolder((folder_ / "storage").string());
        MyLocale::state().systemlocale = [this] { return systemlocale; };
        usefolder(folder_.string());
    }
    void TearDown() override {
        resetall();
        kit::sys::Storage::reset();
        scratch_.reset();
    }

    static void resetall() {
        freshgamecontexts();
        starling::text::TextLocale::reset();
        lumenkit::Text::reset();
        kit::display::TextField::reset();
        kit::display::TrueTypeFont::reset();
        lumenkit::Data::state().reset();
        lumenkit::Debug::state().reset();
    }

    // Reads data from root/data/ (the scratch folder, or the build's own data).
    static void usefolder(const std::string& root) {
        lumenkit::Data::state().reset();
        lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(root));
        lumenkit::Data::initassets();
    }
    void usebuiltdata() {
        usefolder(std::string(ROLLMIRE_DATA) + "/..");
        MyLocale::state().systemlocale = [this] { return systemlocale; };
    }

    // A file below data/text/.
    void write(const std::string& path, const std::string& text) {
        const auto file = folder_ / "data" / "text" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        lumenkit::Data::initassets();
    }
    // A language folder with a meta file and a name table naming the given languages.
    void language(const std::string& id, const std::string& meta = "{\"name\": \"N\"}") {
        write("locale/" + id + "/meta.json", meta);
        write("locale/" + id + "/name.csv", "Locale,Name_" + id + "\nen,English-" + id + "\n");
    }
    void languages(const std::string& list) {
        write("locale/supportedlanguages.txt", list);
        language("en");
    }

    // Every language the game offers, the pseudo-translation included, in list order.
    static std::vector<std::string> shippedlanguages() {
        std::vector<std::string> languages;
        for (const std::string& lang : MyLocale::state().supportedlanguages)
            if (!lang.empty()) languages.push_back(lang);
        return languages;
    }

    // Log entries holding part, repeats included.
    static int logged(const std::string& part) {
        const auto& d = lumenkit::Debug::state();
        int n = 0;
        for (std::size_t i = 0; i < d.history.size(); ++i)
            if (d.history[i].find(part) != std::string::npos) n += d.repeatcount[i];
        return n;
    }
    // Log entries that are exactly line.
    static int loggedline(const std::string& line) {
        const auto& d = lumenkit::Debug::state();
        int n = 0;
        for (std::size_t i = 0; i < d.history.size(); ++i)
            if (d.history[i] == line) n += d.repeatcount[i];
        return n;
    }
    static std::string log() {
        std::string out;
        for (const auto& m : lumenkit::Debug::state().history) out += m + "\n";
        return out;
    }

    std::string systemlocale;
    std::unique_ptr<testsupport::TempFolder> scratch_;
    std::filesystem::path folder_;
};
