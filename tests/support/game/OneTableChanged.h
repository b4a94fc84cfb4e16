#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "BuildPaths.h"

// An install with one file's text replaced; no text reads as a missing file.
class OneTableChanged : public lumenkit::FolderSource {
public:
    OneTableChanged(std::string root, std::string id, std::optional<std::string> text)
        : FolderSource(std::move(root)), id_(std::move(id)), text_(std::move(text)) {}
    std::optional<std::string> read(const std::string& id) const override {
        return id == id_ ? text_ : FolderSource::read(id);
    }

    static std::optional<std::string> readfile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The shipped install, as copied beside the build, serving text for id.
    static void installshipped(const std::string& id, std::optional<std::string> text) {
        const std::string data = ROLLMIRE_DATA;
        const std::string root = data.substr(0, data.size() - std::string("/data").size());
        lumenkit::Data::setinstallsource(
            std::make_shared<OneTableChanged>(root, id, std::move(text)));
        lumenkit::Data::initassets();
    }

    // The shipped install with one table as the pinned test mod keeps it (the numbers the
    // scripted runs were recorded with); table as "jester".
    static void installpinned(const std::string& table) {
        const std::string id = "data/text/" + table + ".csv";
        installshipped(
            id, readfile(std::string(ROLLMIRE_FIXTURES) + "/pinned/rm_pinnedruns/_merge/" + id));
    }

private:
    std::string id_;
    std::optional<std::string> text_;
};
