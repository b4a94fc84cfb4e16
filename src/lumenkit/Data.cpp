/*
 * Builds one index over a chain of asset sources, then finds, reads and decodes files through it.
 * Lookups find nothing until initassets has run, and a changed source list takes effect when it
 * runs again. A path goes through find to a store id and its source; text is then read by that
 * source, while pictures, sounds and fonts go through locate to a decoder and a cache keyed by
 * store id. The JSON and XML loaders turn a document into a dyn::Value tree, which finishtree
 * completes in place. Index, chain, caches and the last table's size live in the single State
 * object.
 */
#include "lumenkit/Data.h"

#include "dyn/ClassBuilder.h"

#include "dyn/Dict.h"
#include "dyn/Json.h"
#include "kit/audio/AudioBuffer.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/S.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>
#include <system_error>

namespace lumenkit {

namespace {

// Deeper documents are refused: the tree walks below recurse once per level.
constexpr int MAXDEPTH = 1000;

// Drops each carriage return wherever it stands, so "a\r\nb" becomes "a\nb" and splitting on "\n"
// leaves no stray character at a line's end.
std::string withoutcr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

// Turns ':', ';' and '-' into '_', so "my-key" becomes "my_key". Different names can meet here:
// "a-b" and "a:b" both give "a_b", and callers must reckon with such duplicates.
std::string cleanname(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == ':' || c == ';' || c == '-') c = '_';
    }
    return out;
}

// Normalises a path: backslashes become slashes, "." segments go, ".." removes the segment
// before it, runs of slashes become one and a trailing slash goes.
std::string normalisepath(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    const bool absolute = !path.empty() && path[0] == '/';
    // The segments kept so far work as a stack that ".." pops: "data/text/../x//y.txt" gives
    // "data/x/y.txt". A ".." with nothing before it to remove is kept, so "../x" stays as it is
    // and the step upwards remains visible in the result.
    std::vector<std::string> kept;
    for (std::string& segment : S::split(path, "/")) {
        if (segment.empty() || segment == ".") continue;
        if (segment == ".." && !kept.empty() && kept.back() != "..")
            kept.pop_back();
        else
            kept.push_back(std::move(segment));
    }
    return std::string(absolute ? "/" : "") + S::join(kept, "/");
}

// Gives either an object or a plain text, never a list; the handling of repeated children relies
// on that. An element with attributes or child elements becomes an object, and one with text but
// no attributes becomes that text: <a>hi</a> gives "hi". A document node has no attributes, so its
// result is an object holding the root element under its name.
dyn::Value converted(const pugi::xml_node& node, int depth, bool& toodeep) {
    dyn::Value object = dyn::Value::object();
    dyn::Dict& members = object.asDict();
    // Past the limit the flag is raised and an empty object stands in for the subtree. The walk
    // still finishes the rest, so a caller that wants to refuse the document must test the flag
    // afterwards.
    if (depth > MAXDEPTH) {
        toodeep = true;
        return object;
    }
    bool hasattributes = false;
    if (node.type() == pugi::node_element) {
        for (const pugi::xml_attribute& a : node.attributes()) {
            members.set(cleanname(a.name()), dyn::Value(std::string(a.value())));
            hasattributes = true;
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            std::string name = cleanname(child.name());
            dyn::Value tree = converted(child, depth + 1, toodeep);
            // The first child of a name is stored as it is, the second turns the entry into a list
            // of two, and later ones are appended. An attribute counts as the first: <a
            // b="1"><b>2</b></a> gives b as ["1", "2"].
            dyn::Value* existing = members.find(name);
            if (existing == nullptr)
                members.set(name, tree);
            else if (existing->isArray())
                existing->asArray().push_back(tree);
            else
                members.set(name, dyn::Value::array({*existing, tree}));
        } else if (child.type() == pugi::node_pcdata) {
            // Line breaks inside the text are removed without a space in their place, so text
            // broken between "two" and "lines" becomes "twolines".
            std::string text;
            for (const char* p = child.value(); *p != '\0'; ++p) {
                if (*p != '\r' && *p != '\n') text += *p;
            }
            text = S::trimspaces(text);
            // A run that is empty after trimming must not reach the return below, or it would
            // replace the whole object with an empty text.
            if (text.empty()) continue;
            // Without attributes the element is its text; what follows it is not read.
            if (!hasattributes) return dyn::Value(text);
            members.set("_text", dyn::Value(text));
        }
    }
    return object;
}

} // namespace

// Created on first use and kept at one address for the life of the program. The by-name class
// holds pointers to width and height, so a reset has to assign into this object and not replace
// it.
Data::State& Data::state() {
    static State s;
    return s;
}

// Inserting at the front means the source added last wins when several list the same id. The index
// does not change here.
void Data::addsource(std::shared_ptr<const AssetSource> source) {
    auto& sources = state().sources;
    sources.insert(sources.begin(), std::move(source));
}

// Only the list for the next index is emptied. The current chain still shares ownership of the old
// sources, so lookups go on answering from them until initassets runs.
void Data::clearsources() { state().sources.clear(); }

void Data::setinstallsource(std::shared_ptr<const AssetSource> source) {
    state().install = std::move(source);
}

void Data::initassets() {
    State& s = state();
    // The index is built from a copy of the list, so later calls to addsource cannot shift the
    // positions that owner stores.
    s.chain = s.sources;
    s.chain.push_back(s.install ? s.install
                                : std::make_shared<FolderSource>(kit::sys::BaseFolder::folder()));
    s.embeddedassets_original.clear();
    s.embeddedassets.clear();
    s.owner.clear();
    s.firstentry.clear();
    // The caches go with the index, because the same id may now belong to another source and an
    // old decode would hide the new file.
    s.bitmaps.clear();
    s.sounds.clear();
    s.fonts.clear();
    // Duplicates are dropped by exact spelling, while lookups go by lower case. If the front
    // source lists "Data/A.txt" and the install "data/a.txt", both get entries, 0 and 1, but
    // firstentry keeps 0 for "data/a.txt", so the front file answers.
    std::unordered_map<std::string, bool> spelled;
    for (std::size_t i = 0; i < s.chain.size(); ++i) {
        for (std::string& id : s.chain[i]->list()) {
            if (!spelled.emplace(id, true).second) continue;
            std::string lower = S::lowercase(id);
            // The size before the push is the index the new entry will get, so this line must come
            // before the pushes. emplace leaves an existing key alone, which is what lets the
            // earlier source win. The three vectors must grow together, as one index serves them
            // all.
            s.firstentry.emplace(lower, s.embeddedassets.size());
            s.embeddedassets.push_back(std::move(lower));
            s.embeddedassets_original.push_back(std::move(id));
            s.owner.push_back(i);
        }
    }
}

// The shared lookup behind the path queries. An id that safeid refuses is treated as not indexed.
// The source in the result is a borrowed pointer owned by the chain, so it must not be kept across
// initassets.
std::optional<Data::Found> Data::find(std::string_view path) {
    const State& s = state();
    std::string id(path);
    if (!FolderSource::safeid(id)) return std::nullopt;
    auto at = s.firstentry.find(S::lowercase(id));
    if (at == s.firstentry.end()) return std::nullopt;
    return Found{s.embeddedassets_original[at->second], s.chain[s.owner[at->second]].get()};
}

bool Data::assetexists(std::string_view path) { return find(path).has_value(); }

// Tests the start and the end of each id separately and ignores what lies between, so "data/" and
// "one.txt" match "data/text/one.txt" and also "data/text/bone.txt". It scans the whole index
// until a match, unlike the hashed lookup in find.
bool Data::assetexists_infolder(std::string_view folder, std::string_view filename) {
    const std::string f = S::lowercase(folder), n = S::lowercase(filename);
    for (const std::string& id : state().embeddedassets) {
        if (id.starts_with(f) && id.ends_with(n)) return true;
    }
    return false;
}

std::string Data::normalizefilename(std::string_view filename, std::string_view prefix,
                                    std::string_view extension) {
    std::string path = std::string(prefix) + S::lowercase(filename);
    // Any dot in the last segment counts as an extension. With prefix "data/text/" and extension
    // "txt", "Levels/One" gives "data/text/levels/one.txt", while "v1.2" gives "data/text/v1.2"
    // with nothing added. The prefix keeps its case.
    if (S::getlastbranch(path, "/").find('.') == std::string::npos) {
        path += ".";
        path += extension;
    }
    return normalisepath(std::move(path));
}

std::optional<std::string> Data::originalid(std::string_view path) {
    auto found = find(path);
    if (!found) return std::nullopt;
    return found->id;
}

std::optional<std::string> Data::gettextasset(std::string_view path) {
    auto found = find(path);
    if (!found) return std::nullopt;
    return found->source->read(found->id);
}

std::optional<std::string> Data::getassetpath(std::string_view path) {
    auto found = find(path);
    if (!found) return std::nullopt;
    return found->source->filepath(found->id);
}

namespace {

// The decoded form of an indexed file (id, then where it lies), through the cache when
// asked. decode gives null and fills problem when the file cannot be used.
template <class T, class Decode>
std::shared_ptr<T> decoded(const std::optional<std::pair<std::string, std::string>>& file,
                           std::string_view path, bool usecache,
                           std::map<std::string, std::shared_ptr<T>>& cache, std::string* error,
                           Decode decode) {
    if (!file) {
        if (error != nullptr) *error = std::string(path) + ": not an indexed asset";
        return nullptr;
    }
    // The key is the store's spelling and not the caller's, so "A.PNG" and "a.png" share one
    // decode. Without usecache the cache is neither read nor filled.
    if (usecache) {
        auto hit = cache.find(file->first);
        if (hit != cache.end()) return hit->second;
    }
    std::string problem;
    std::shared_ptr<T> asset = decode(file->second, problem);
    // A failure is not cached, so the next call tries the file again. error is written only on
    // failure and keeps its old content on success.
    if (!asset) {
        if (error != nullptr) *error = problem;
        return nullptr;
    }
    if (usecache) cache[file->first] = asset;
    return asset;
}

std::shared_ptr<const kit::gpu::Bitmap> decodepicture(const std::string& file,
                                                      std::string& problem) {
    // Sized before it is read: a picture past the cap of every data file is named, not read.
    std::error_code ec;
    // When file_size fails it returns the largest value of its type, which is past the cap as
    // well, so ec has to be tested after the call. A file whose size cannot be read goes on to the
    // decoder, which reports its own problem.
    if (std::filesystem::file_size(file, ec) > FolderSource::MAXBYTES && !ec) {
        problem = Data::unreadablereason(file);
        return nullptr;
    }
    auto bitmap = std::make_shared<kit::gpu::Bitmap>(kit::gpu::Bitmap::decodeFile(file, problem));
    // Null is how decoded recognises failure, so an empty bitmap must not be passed on as a
    // picture.
    return bitmap->empty() ? nullptr : bitmap;
}

std::shared_ptr<const kit::audio::AudioBuffer> decodesound(const std::string& file,
                                                           std::string& problem) {
    return kit::audio::AudioBuffer::fromFile(file, problem);
}

std::shared_ptr<kit::display::TrueTypeFont> decodefont(const std::string& file,
                                                       std::string& problem) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Here an unreadable size ends the attempt at once, so the comparison below works on a real
    // size.
    if (ec) {
        problem = "Font file \"" + file + "\" cannot be read";
        return nullptr;
    }
    if (size > Data::MAXFONTBYTES) {
        // Shifting right by 20 turns bytes into MiB: 67108864 bytes print as 64.
        problem = "Font file \"" + file + "\" is larger than " +
                  std::to_string(Data::MAXFONTBYTES >> 20) + " MiB";
        return nullptr;
    }
    return kit::display::TrueTypeFont::fromFile(file, problem);
}

// As decoded; an indexed file that cannot be used is logged unless the caller takes the
// error itself.
template <class T, class Decode>
std::shared_ptr<T> reported(const std::optional<std::pair<std::string, std::string>>& file,
                            std::string_view path, bool usecache,
                            std::map<std::string, std::shared_ptr<T>>& cache, std::string* error,
                            kit::SourceLocation loc, Decode decode) {
    // The reason is collected locally even when the caller passes no error, since the log line
    // needs it. With no error given, a path that is not indexed yields null without a log line;
    // only a file that exists in the index but fails is logged.
    std::string problem;
    std::shared_ptr<T> asset = decoded(file, path, usecache, cache, &problem, decode);
    if (asset) return asset;
    if (error != nullptr)
        *error = problem;
    else if (file)
        Debug::log("ERROR: " + problem, loc);
    return nullptr;
}

} // namespace

std::optional<std::pair<std::string, std::string>> Data::locate(std::string_view path) {
    auto found = find(path);
    if (!found) return std::nullopt;
    return std::pair{found->id, found->source->filepath(found->id)};
}

std::shared_ptr<const kit::gpu::Bitmap> Data::getgraphicsasset(std::string_view path, bool usecache,
                                                               std::string* error) {
    // This goes to decoded directly and not through reported, so a picture that fails is not
    // logged here; a caller that passes no error sees just the null.
    return decoded(locate(path), path, usecache, state().bitmaps, error, decodepicture);
}

std::shared_ptr<const kit::audio::AudioBuffer> Data::getsoundasset(std::string_view path,
                                                                   bool usecache,
                                                                   std::string* error,
                                                                   kit::SourceLocation loc) {
    return reported(locate(path), path, usecache, state().sounds, error, loc, decodesound);
}

std::shared_ptr<kit::display::TrueTypeFont> Data::getfontasset(std::string_view path, bool usecache,
                                                               std::string* error,
                                                               kit::SourceLocation loc) {
    return reported(locate(path), path, usecache, state().fonts, error, loc, decodefont);
}

void Data::logmissing(std::string_view loader, std::string_view path, kit::SourceLocation loc) {
    // An indexed file that gave no text for its size is named with it, not called missing.
    std::error_code ec;
    // ec is read after file_size has set it, and a failed size query falls through to the "cannot
    // find" message below.
    if (const auto file = locate(path);
        file && std::filesystem::file_size(file->second, ec) > FolderSource::MAXBYTES && !ec) {
        logunreadable(loader, path, unreadablereason(file->second), loc);
        return;
    }
    Debug::log("ERROR: In " + std::string(loader) + ", cannot find \"" + std::string(path) + "\".",
               loc);
}

std::string Data::unreadablereason(const std::string& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The failure value of file_size would also pass the size comparison, so ec is checked first
    // and such a file gets the plain message.
    if (!ec && size > FolderSource::MAXBYTES)
        return "\"" + file + "\" holds " + std::to_string(size) + " bytes, more than the " +
               std::to_string(FolderSource::MAXBYTES >> 20) + " MiB a data file may";
    return "\"" + file + "\" cannot be read";
}

void Data::logunreadable(std::string_view loader, std::string_view path, std::string_view problem,
                         kit::SourceLocation loc) {
    Debug::log("ERROR: In " + std::string(loader) + ", cannot read \"" + std::string(path) +
                   "\": " + std::string(problem),
               loc);
}

std::optional<std::string> Data::opentext(std::string_view loader, std::string_view filename,
                                          std::string_view extension, std::string& path,
                                          kit::SourceLocation loc) {
    // path is filled before the lookup, so the loader can name the file in its own later messages.
    path = normalizefilename(filename, "data/text/", extension);
    auto text = gettextasset(path);
    if (!text) logmissing(loader, path, loc);
    return text;
}

dyn::Value Data::finishtree(dyn::Value tree) {
    // The order matters: sanitisefields works from the "_fields" lists that populatefields writes,
    // and skips a record that has none.
    populatefields(tree);
    sanitisefields(tree);
    return tree;
}

std::vector<std::string> Data::loadtext(std::string_view filename, kit::SourceLocation loc) {
    std::string path;
    auto text = opentext("loadtext", filename, "txt", path, loc);
    // A missing file gives one empty line, so a caller may read the first line without testing for
    // an empty list.
    if (!text) return {""};
    return S::split(withoutcr(*text), "\n");
}

dyn::Value Data::loadjson(std::string_view filename, kit::SourceLocation loc) {
    std::string path;
    auto text = opentext("loadjson", filename, "json", path, loc);
    if (!text) return dyn::Value();
    dyn::Value tree;
    // Both parsing and conversion can throw. Either way the problem is logged with the path and
    // the caller gets null, which keeps exceptions out of game code.
    try {
        // One value is read; what follows it is not looked at.
        nlohmann::ordered_json doc;
        std::istringstream in(*text);
        in >> doc;
        tree = dyn::Json::toValue(doc);
    } catch (const std::exception& e) {
        logunreadable("loadjson", path, e.what(), loc);
        return dyn::Value();
    }
    return finishtree(std::move(tree));
}

dyn::Value Data::loadxml(std::string_view filename, kit::SourceLocation loc) {
    std::string path;
    auto text = opentext("loadxml", filename, "xml", path, loc);
    if (!text) return dyn::Value();
    pugi::xml_document doc;
    // The result converts to false on a parse error; its offset then says where in the text
    // parsing stopped.
    pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed) {
        logunreadable(
            "loadxml", path,
            std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset), loc);
        return dyn::Value();
    }
    bool toodeep = false;
    // The document is level 0 and the root element level 1, so 1000 nested elements pass and the
    // 1001st sets the flag. The tree is then dropped as a whole, not returned with holes.
    dyn::Value tree = converted(doc, 0, toodeep);
    if (toodeep) {
        logunreadable("loadxml", path, "nested deeper than 1000 levels", loc);
        return dyn::Value();
    }
    return finishtree(std::move(tree));
}

// Depth counts from the given node. The flag is not passed on, so a subtree past the limit appears
// as an empty object. No "_fields" lists are added here and member values are not renamed again,
// unlike in loadxml.
dyn::Value Data::xmltojson(const pugi::xml_node& node) {
    bool toodeep = false;
    return converted(node, 0, toodeep);
}

Data::Table<std::string> Data::load2dcsv(std::string_view filename, std::string_view delimiter,
                                         kit::SourceLocation loc) {
    const std::string path = normalizefilename(filename, "data/text/", "csv");
    auto text = gettextasset(path);
    if (!text) logmissing("load2dcsv", path, loc);
    // A missing file is parsed as empty text, so the call still returns a table and still
    // overwrites the stored width and height.
    return parse2dcsv(text.value_or(""), delimiter);
}

Data::Table<std::string> Data::parse2dcsv(std::string_view text, std::string_view delimiter) {
    // The first line alone sets the width: its delimiters plus one. A delimiter longer than one
    // character is not counted, which leaves the width at 1. Quotes have no meaning, so a
    // delimiter inside them still separates cells.
    std::size_t width = 1;
    if (delimiter.size() == 1) {
        for (char c : text) {
            if (c == delimiter[0]) ++width;
            if (c == '\n') break;
        }
    }
    // Line ends become delimiters, giving one long run of cells that is cut into rows by count.
    // "a,b,c\n1,2,3" turns into "a,b,c,1,2,3". A row with too few or too many cells therefore
    // shifts the rows after it.
    std::string flat;
    flat.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            flat += delimiter;
        else if (c != '\r')
            flat += c;
    }
    std::vector<std::string> cells = S::split(flat, delimiter);
    // Whole division drops an incomplete last row: 7 cells at width 3 give height 2, and the
    // seventh cell is left out.
    const std::size_t height = cells.size() / width;
    Table<std::string> table(width, std::vector<std::string>(height));
    for (std::size_t y = 0; y < height; ++y) {
        // Cells run row by row while the table is column first. With width 3, table[2][1] takes
        // cell 2 + 1 * 3 = 5, the "3" in the example above.
        for (std::size_t x = 0; x < width; ++x) table[x][y] = std::move(cells[x + y * width]);
    }
    // Text parsed directly through this method replaces the stored size too, so read width and
    // height before the next table is parsed.
    State& s = state();
    s.width = static_cast<std::int32_t>(width);
    s.height = static_cast<std::int32_t>(height);
    return table;
}

namespace {

using RecordStep = void (*)(dyn::Dict& record, int depth);

// Applies step to every record reached from value through lists, down to MAXDEPTH.
void walk(const dyn::Value& value, int depth, RecordStep step) {
    // The steps call walk again for a record's members with depth + 1, so lists and records both
    // count towards the limit. Values below it are left as they are, without an error.
    if (depth > MAXDEPTH) return;
    if (value.isArray()) {
        dyn::ArrayPtr items = value.arrayPtr();
        for (const dyn::Value& item : *items) walk(item, depth + 1, step);
    } else if (value.isDict()) {
        step(value.asDict(), depth);
    }
}

void populaterecord(dyn::Dict& members, int depth) {
    // An existing "_fields" marks the record as done, and nothing beneath it is visited. This
    // makes a second run harmless and ends the walk on a record that contains itself.
    if (members.has("_fields")) return;
    // The names are copied before "_fields" is added, so the list does not name itself. {"a": 1,
    // "b": {"c": 2}} gets ["a", "b"], and the inner record gets ["c"]. An empty record gets no
    // list.
    std::vector<std::string> names = members.keys();
    if (names.empty()) return;
    dyn::Array list;
    list.reserve(names.size());
    for (const std::string& name : names) list.emplace_back(name);
    // Set before the members are walked, because the check at the top must already see it if the
    // walk comes back to this record.
    members.set("_fields", dyn::Value::array(std::move(list)));
    for (const std::string& name : names) walk(members.get(name), depth + 1, populaterecord);
}

void sanitiserecord(dyn::Dict& members, int depth) {
    const dyn::Value* fields = members.find("_fields");
    // A "_fields" written in the file may be anything; only a list of names is walked.
    if (fields == nullptr || !fields->isArray()) return;
    // The list is held through its own pointer, since the loop changes the dictionary that fields
    // points into.
    dyn::ArrayPtr names = fields->arrayPtr();
    for (std::size_t i = 0; i < names->size(); ++i) {
        if (!(*names)[i].isString()) continue;
        // Copied, because the list entry it comes from is overwritten two lines below and the old
        // name is still needed to fetch the member.
        const std::string old = (*names)[i].asString();
        const std::string renamed = cleanname(old);
        (*names)[i] = dyn::Value(renamed);
        dyn::Value member = members.get(old);
        // The member is added under the new name and the old one stays: "my-key" can still be
        // read, while "_fields" lists "my_key". If a record holds both "a-b" and "a_b", the value
        // of "a-b" ends up under "a_b".
        members.set(renamed, member);
        walk(member, depth + 1, sanitiserecord);
    }
}

} // namespace

void Data::populatefields(const dyn::Value& value) { walk(value, 0, populaterecord); }

// Run populatefields first. A record without a "_fields" list is passed over together with
// everything below it.
void Data::sanitisefields(const dyn::Value& value) { walk(value, 0, sanitiserecord); }

namespace {

using Text = std::string;
using Key = std::optional<std::string>;

// Wraps each column as a list, so scripts index it as [x][y]. A negative width or height counts as
// 0 in create2darray.
dyn::Value grid(std::int32_t width, std::int32_t height, const dyn::Value& fill) {
    dyn::Array columns;
    for (auto& column : Data::create2darray(width, height, fill)) {
        columns.push_back(dyn::Value::array(std::move(column)));
    }
    return dyn::Value::array(std::move(columns));
}

Data::Table<Text> table(const Text& name, const Key& delimiter) {
    // A script may leave the delimiter out; null then means a comma.
    return Data::load2dcsv(name, delimiter.value_or(","));
}

// Scripts hold no parsed XML nodes: by name the converter takes the XML text, and gives
// null when it is not XML.
dyn::Value xmltreeof(const Text& xml) {
    // The parsed document ends with this function. That is fine for the result, since the
    // conversion copies names and texts into the tree.
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return dyn::Value();
    return Data::xmltojson(doc);
}

} // namespace

const dyn::Class& Data::reflection() {
    using V = dyn::Value;
    // Built once, on the first call. width and height are bound by address and so follow each new
    // table, whereas the two asset lists are returned as copies that leave the index untouched.
    // The lambdas give each entry a fixed parameter list, without the trailing source position the
    // loaders take.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Data>("lumenkit.Data")
            .staticField("width", &state().width)
            .staticField("height", &state().height)
            .staticField("embeddedassets", [] { return state().embeddedassets; })
            .staticField("embeddedassets_original", [] { return state().embeddedassets_original; })
            .staticMethod("initassets", [] { initassets(); })
            .staticMethod("assetexists", [](const Text& p) { return assetexists(p); })
            .staticMethod("assetexists_infolder",
                          [](const Text& f, const Text& n) { return assetexists_infolder(f, n); })
            .staticMethod("normalizefilename",
                          [](const Text& f, const Text& p, const Text& e) {
                              return normalizefilename(f, p, e);
                          })
            .staticMethod("loadtext", [](const Text& f) { return loadtext(f); })
            .staticMethod("loadjson", [](const Text& f) { return loadjson(f); })
            .staticMethod("loadxml", [](const Text& f) { return loadxml(f); })
            .staticMethod("load2dcsv", [](const Text& f, const Key& d) { return table(f, d); })
            .staticMethod("load2dcsv_String",
                          [](const Text& f, const Key& d) { return table(f, d); })
            .staticMethod("populatefields", [](const V& v) { populatefields(v); })
            .staticMethod("sanitisefields", [](const V& v) { sanitisefields(v); })
            .staticMethod("create2darray", [](std::int32_t w, std::int32_t h,
                                              const V& fill) { return grid(w, h, fill); })
            .staticMethod("create2darray_Int", [](std::int32_t w, std::int32_t h,
                                                  std::int32_t n) { return grid(w, h, V(n)); })
            .staticMethod(
                "create2darray_elements_Collectible",
                [](std::int32_t w, std::int32_t h, const V& fill) { return grid(w, h, fill); })
            .staticMethod("xmltojson", xmltreeof)
            .staticMethod("gettextasset",
                          [](const Text& p) {
                              auto text = gettextasset(p);
                              // Nothing becomes a null value, so a script can tell a missing file
                              // from an empty one.
                              return text ? V(*text) : V();
                          })
            .build();
    return cls;
}

} // namespace lumenkit
