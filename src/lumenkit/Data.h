#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include "kit/SourceLocation.h"
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dyn/Value.h"
#include "kit/gpu/Bitmap.h"
#include "lumenkit/AssetSource.h"

namespace pugi {
class xml_node;
}

namespace dyn {
class Class;
}

namespace kit::audio {
class AudioBuffer;
}

namespace kit::display {
class TrueTypeFont;
}

namespace lumenkit {

// The gateway to the shipped files: the asset index (a chain of sources, looked up without
// regard to case) and the loaders of texts, tables, JSON and XML under "data/text/".
// Problems are logged as "ERROR: " lines with the caller's position; nothing is thrown.
class Data {
public:
    // A 2-D table, column first: table[x][y].
    template <class T>
    using Table = std::vector<std::vector<T>>;

    struct State {
        // Size of the table load2dcsv loaded last.
        std::int32_t width = 0;
        std::int32_t height = 0;
        // Every id of every source, front source first, each spelling once; and the same
        // lower-cased, entry for entry.
        std::vector<std::string> embeddedassets_original;
        std::vector<std::string> embeddedassets;
        // The sources in front of the install (mod folders), front first, and the install
        // itself (null: the program's folder). The first source that lists an id answers.
        std::vector<std::shared_ptr<const AssetSource>> sources;
        std::shared_ptr<const AssetSource> install;
        // The chain the index was built from; per index entry, the source in it that holds
        // the entry; and each lower-case id's first entry.
        std::vector<std::shared_ptr<const AssetSource>> chain;
        std::vector<std::size_t> owner;
        std::unordered_map<std::string, std::size_t> firstentry;
        // Pictures decoded through getgraphicsasset with the cache, by store id.
        std::map<std::string, std::shared_ptr<const kit::gpu::Bitmap>> bitmaps;
        // Sounds and TrueType fonts read through their getters with the cache, by store id.
        std::map<std::string, std::shared_ptr<const kit::audio::AudioBuffer>> sounds;
        std::map<std::string, std::shared_ptr<kit::display::TrueTypeFont>> fonts;
        void reset() { *this = State(); }
    };
    static State& state();

    // Puts a source in front of the chain (mod folders); initassets then re-reads the
    // chain, which always ends with the install.
    static void addsource(std::shared_ptr<const AssetSource> source);
    // Takes away every source added in front of the install.
    static void clearsources();
    // Where the install's files come from (tests, tools); null: the program's folder.
    static void setinstallsource(std::shared_ptr<const AssetSource> source);

    static void initassets();
    static bool assetexists(std::string_view path);
    static bool assetexists_infolder(std::string_view folder, std::string_view filename);
    static std::string normalizefilename(std::string_view filename, std::string_view prefix,
                                         std::string_view extension);

    static std::vector<std::string>
    loadtext(std::string_view filename, kit::SourceLocation loc = kit::SourceLocation::current());
    // Null when the file is missing or is not JSON.
    static dyn::Value loadjson(std::string_view filename,
                               kit::SourceLocation loc = kit::SourceLocation::current());
    // Null when the file is missing or is not XML.
    static dyn::Value loadxml(std::string_view filename,
                              kit::SourceLocation loc = kit::SourceLocation::current());
    static Table<std::string> load2dcsv(std::string_view filename, std::string_view delimiter = ",",
                                        kit::SourceLocation loc = kit::SourceLocation::current());
    // The same table rules on text already in hand (tools, tests, mods' own tables).
    static Table<std::string> parse2dcsv(std::string_view text, std::string_view delimiter = ",");

    static dyn::Value xmltojson(const pugi::xml_node& node);
    static void populatefields(const dyn::Value& value);
    static void sanitisefields(const dyn::Value& value);

    template <class T>
    static Table<T> create2darray(std::int32_t width, std::int32_t height, const T& fill) {
        auto w = static_cast<std::size_t>(width > 0 ? width : 0);
        auto h = static_cast<std::size_t>(height > 0 ? height : 0);
        return Table<T>(w, std::vector<T>(h, fill));
    }

    // The file of an indexed path (any case) as the store lists it, or nothing when the
    // path is not indexed or would leave its root.
    static std::optional<std::string> gettextasset(std::string_view path);
    // Where decoders of pictures, sounds and fonts open an indexed path; nothing as above.
    static std::optional<std::string> getassetpath(std::string_view path);
    // The decoded picture (straight alpha) of an indexed path; null with error filled when
    // the path is not indexed or the file is not a picture. With the cache, one decode
    // serves every later call for the same file until initassets.
    static std::shared_ptr<const kit::gpu::Bitmap>
    getgraphicsasset(std::string_view path, bool usecache = true, std::string* error = nullptr);
    // The decoded sound (Ogg Vorbis or PCM WAV) of an indexed path, and the TrueType font
    // of one; null when the path is not indexed or the file cannot be used. A file that
    // cannot be used fills error, or is logged as an "ERROR: " line naming it when the
    // caller passes no error. The cache works as for pictures.
    static std::shared_ptr<const kit::audio::AudioBuffer>
    getsoundasset(std::string_view path, bool usecache = true, std::string* error = nullptr,
                  kit::SourceLocation loc = kit::SourceLocation::current());
    static std::shared_ptr<kit::display::TrueTypeFont>
    getfontasset(std::string_view path, bool usecache = true, std::string* error = nullptr,
                 kit::SourceLocation loc = kit::SourceLocation::current());
    // Font files larger than this are refused.
    static constexpr std::uintmax_t MAXFONTBYTES = std::uintmax_t{64} << 20;
    // Why a file that is there gives nothing: its size past the cap of a data file, or
    // that it cannot be read; the file's path named.
    static std::string unreadablereason(const std::string& file);
    // The store's own spelling of an indexed path.
    static std::optional<std::string> originalid(std::string_view path);

    // "lumenkit.Data": the loaders, the index queries, width and height by name.
    static const dyn::Class& reflection();

private:
    struct Found {
        std::string id;
        const AssetSource* source;
    };
    static std::optional<Found> find(std::string_view path);
    // An indexed path's store id and where its file lies.
    static std::optional<std::pair<std::string, std::string>> locate(std::string_view path);
    static std::optional<std::string> readtext(std::string_view normalised);
    static void logmissing(std::string_view loader, std::string_view path, kit::SourceLocation loc);
    // The text of "data/text/<filename>.<extension>" for a loader, its path in path;
    // nothing, logged as missing, when there is no such file.
    static std::optional<std::string> opentext(std::string_view loader, std::string_view filename,
                                               std::string_view extension, std::string& path,
                                               kit::SourceLocation loc);
    // A loaded document tree with its "_fields" lists, ready for game code.
    static dyn::Value finishtree(dyn::Value tree);
    static void logunreadable(std::string_view loader, std::string_view path,
                              std::string_view problem, kit::SourceLocation loc);
};

} // namespace lumenkit
