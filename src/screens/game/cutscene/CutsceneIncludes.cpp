// Include expansion and the error description of a failed cutscene.
#include <filesystem>
#include <sstream>

#include "dyn/Error.h"
#include "game/cutscene/Cutscene.h"
#include "game/script/Script.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Data.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"
#include "rmscript/ScriptRunner.h"

namespace {

// Tested as a plain prefix of the trimmed line, with no space required after it: "#includea.txt"
// also names a.txt.
constexpr std::string_view kInclude = "#include";

// White space at both ends, a Windows line end's return included.
std::string trimmed(std::string_view text) {
    // Once a first character is found, a last one must exist as well, so the length below can't go
    // wrong: " a\r" gives first 1, last 1 and length 1.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Removes every occurrence, searching from the start after each cut; the line shrinks each time,
// so the loop ends. "#include a.txt" leaves "a.txt".
std::string withoutkeyword(std::string line) {
    for (auto at = line.find(kInclude); at != std::string::npos; at = line.find(kInclude))
        line.erase(at, kInclude.size());
    return trimmed(line);
}

std::string folderof(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Uses the same test as process_script(), so the two agree on what an include line is.
bool includesfiles(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (trimmed(line).starts_with(kInclude)) return true;
    return false;
}

std::string limittext() { return std::to_string(Cutscene::MAXSCRIPTBYTES) + " bytes"; }

} // namespace

// An empty result means success. run() compares the result with NOTFOUND to add the path to it,
// while the size message already names the file.
std::string Cutscene::readscript(const std::string& id, std::string& text) {
    const auto file = lumenkit::Data::getassetpath(id);
    if (!file) return NOTFOUND;
    // Sized before it is read: a file of gigabytes is named, not loaded.
    std::error_code ec;
    // This overload reports through ec and doesn't throw. If the size can't be had, the limit is
    // skipped here and process_script() still measures the text.
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (!ec && size > MAXSCRIPTBYTES)
        return id + " holds " + std::to_string(size) + " bytes, more than " + limittext();
    return lumenkit::Assets::text(id, text) ? "" : NOTFOUND;
}

// Only a whole part equal to ".." is refused: "act/one" and "a..b" pass, while "a/../b", "/a",
// "c:a" and an empty name fail. A backslash anywhere is refused too, since Windows takes it as a
// separator.
bool Cutscene::safename(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    std::string part;
    std::istringstream parts(name);
    while (std::getline(parts, part, '/'))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

std::string Cutscene::process_script(const std::string& script, const std::string& path) {
    const std::string limit = limittext();
    if (script.size() > MAXSCRIPTBYTES) throw IncludeError(path + " is larger than " + limit);
    std::string out, error;
    // On the last line end is npos, so from wraps to 0, but the condition then stops the loop
    // before it is used. "a\nb" gives the lines at 0 and 2.
    for (std::size_t from = 0, end = 0; end != std::string::npos; from = end + 1) {
        end = script.find('\n', from);
        const std::string line = script.substr(from, end == std::string::npos ? end : end - from);
        // Puts back the line break the split removed, before each line but the first.
        if (from != 0) out += "\n";
        if (!trimmed(line).starts_with(kInclude)) {
            out += line;
            continue;
        }
        const std::string name = withoutkeyword(line);
        // Unlike the other errors this one lets the scan go on, so a later error replaces it.
        if (path.empty() || name.find('.') == std::string::npos) {
            error = "Line <" + line + ">: It needs to be a file.";
            continue;
        }
        std::string text;
        const std::string file = folderof(path) + "/" + name;
        const std::string problem = safename(name) ? readscript(file, text) : NOTFOUND;
        if (!problem.empty()) {
            error = "Line <" + line + ">: " + problem;
            break;
        }
        // One level only: an included file's own include lines would reach the parser.
        if (includesfiles(text)) {
            error = "Line <" + line + ">: " +
                    (file == path ? "the file includes itself"
                                  : file + " includes files itself; an included file may not");
            break;
        }
        // Checked before appending: 1,000,000 bytes so far and an include of 50,000 exceed the
        // limit of 1,048,576.
        if (out.size() + text.size() > MAXSCRIPTBYTES) {
            error = "Line <" + line + ">: the cutscene with this file is larger than " + limit;
            break;
        }
        out += text;
    }
    // Thrown after the loop, so the caller never receives a partly expanded script.
    if (!error.empty()) throw IncludeError(error);
    return out;
}

// Rethrows the error to sort it by type. The std::exception handler must stay last, as
// IncludeError derives from it and would be swallowed there.
void Cutscene::describe(std::exception_ptr error) {
    auto& s = state();
    try {
        std::rethrow_exception(error);
    } catch (const rmscript::Error& e) {
        Script::reporterror(e, s.activescript);
    } catch (const rmscript::Abort& e) {
        Script::reporterror(e, s.activescript);
    } catch (const IncludeError& e) {
        // Only the message is used: when an include fails in run(), activescript has not been
        // replaced yet and still holds the earlier text.
        Script::state().errordescription = {e.what()};
    } catch (const dyn::Error& e) {
        // A limit or a host operation's refusal, in its own words.
        Script::reportlimit(e.what(), &s.scriptrunner->interpreter(), s.activescript);
    } catch (const std::exception& e) {
        Script::reportunknown(e.what(), &s.scriptrunner->interpreter());
    }
}
