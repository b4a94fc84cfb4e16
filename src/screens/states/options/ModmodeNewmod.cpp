#include "states/options/Modmode.h"

#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "game/art/Art.h"
#include "game/data/Mods.h"
#include "game/locale/MyLocale.h"
#include "game/state/StageSize.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Col.h"
#include "lumenkit/Data.h"
#include "lumenkit/Text.h"
#include "modkit/util/SemanticVersion.h"

namespace states {

namespace {

namespace fs = std::filesystem;

constexpr const char* PLACEHOLDER =
    "Copyright <YEAR> <COPYRIGHT HOLDER>\r\n\r\n<INSERT LICENSE HERE>";
constexpr const char* OVERVIEW =
    "Copyright <YEAR> <COPYRIGHT HOLDER>\r\n\r\n"
    "Code and script files (*.rmscript/*.hs) are licensed by CODE_LICENSE.TXT\r\n"
    "All other files are licensed by ASSET_LICENSE.TXT";
constexpr const char* EXISTS = "a mod with that id already exists!";
constexpr int GREENBUTTON = 3;
// The form's rows apart, in buttons' heights; the text boxes end this far left of the guide's
// well; the licences' two rows take this many buttons' heights.
constexpr double ROWSTEP = 1.45, COLUMNGAP = 90, LICENCESROWS = 1.2;
// The guide's lines stand this far in from its well's rim.
constexpr double GUIDEMARGIN = 50;
// Create! stands this far under the row after the last box's; a button's rim reaches this
// far past its width, so its right edge stands on the boxes'.
constexpr double CREATEGAP = 50, BUTTONRIM = 21;

void replaceall(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

std::string filled(std::string text, const std::string& year, const std::string& holder) {
    replaceall(text, "<YEAR>", year);
    replaceall(text, "<COPYRIGHT HOLDER>", holder);
    return text;
}

std::string asset(const std::string& path) {
    std::string out;
    lumenkit::Assets::text(path, out);
    return out;
}

std::string assetbytes(const std::string& path) {
    std::string out;
    if (const auto file = lumenkit::Data::getassetpath(path))
        kit::sys::AtomicFile::read(*file, out);
    return out;
}

std::string thisyear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(1900 + local.tm_year);
}

// The new mod's files by name, in the order they are written.
std::vector<std::pair<std::string, std::string>> modfiles(const Modmode::State& s) {
    const std::string year = thisyear();
    const std::string& holder = s.authorText;
    std::string licence;
    if (s.checkedcclicense) licence = "CC BY 4.0";
    if (s.checkedmitlicense) licence += licence.empty() ? "MIT" : ",MIT";
    nlohmann::ordered_json meta = {
        {"title", s.titleText},         {"description", s.descriptionText},
        {"author", s.authorText},       {"api_version", Mods::APIVERSION},
        {"mod_version", s.versionText}, {"license", licence}};
    return {
        {"LICENSE.TXT", filled(OVERVIEW, year, holder)},
        {"ASSET_LICENSE.TXT",
         filled(s.checkedcclicense ? asset("data/text/licenses/CC_BY_4_0.txt") : PLACEHOLDER, year,
                holder)},
        {"CODE_LICENSE.TXT",
         filled(s.checkedmitlicense ? asset("data/text/licenses/MIT.txt") : PLACEHOLDER, year,
                holder)},
        {"_modkit_meta.json", meta.dump(4)},
        {"_modkit_icon.png", Modmode::defaulticonbytes()},
        {"INSTRUCTIONS.TXT", asset("data/MODDING.txt")},
    };
}

} // namespace

const std::string& Modmode::defaulticonbytes() {
    auto& icon = state().defaulticon;
    if (!icon) icon = assetbytes("data/graphics/default_mod_icon.png");
    return *icon;
}

std::string Modmode::enforceAlphaNumericLowerCase(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        // Bytes of longer UTF-8 characters are all above 127: dropped with them.
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_')
            out += lower;
    }
    return out;
}

std::string Modmode::getModDir(const std::string& id) {
    std::string lower;
    for (const char c : id) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return Mods::getModRoot() + "/" + lower;
}

void Modmode::checkmodid(const std::string& typed) {
    auto& s = state();
    s.newmodid = enforceAlphaNumericLowerCase(typed).substr(0, IDLENGTH);
    std::error_code error;
    const bool taken = fs::is_directory(getModDir(s.newmodid), error) && !s.newmodid.empty();
    s.modidCheck = taken ? EXISTS : "Looks good!";
    s.modidColor = taken ? RED : WHITE;
    if (s.newmodid.empty()) {
        s.modidColor = RED;
        s.modidCheck = "mod id can't be empty";
    }
}

void Modmode::checkversion(const std::string& typed) {
    auto& s = state();
    s.versionColor = WHITE;
    try {
        modkit::util::SemanticVersion::fromString(typed);
    } catch (const std::exception& e) {
        std::string message = e.what();
        replaceall(message, "SemanticVersion: ", "");
        s.versionCheck = message.substr(0, message.find(':'));
        s.versionColor = RED;
    }
    if (s.versionColor == WHITE) s.versionCheck = "Looks good!";
    s.versionText = typed;
}

void Modmode::newMod() {
    state().currentscreen = "newmod";
    // Typing starts in the first box, the caret showing where the letters go.
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    Gui::state().requestingkeyboardfocus = "-";
    KIT_STRING_FALSE_POSITIVE_END
}

std::string Modmode::drawInputText(const std::string& label, const std::string& text, double x,
                                   double y, int index, double width, const char* placeholder) {
    const auto& g = ExtendedGui::state();
    // Nearer its own box than the one above.
    state().textfield[index]->drawtranslate(x, y + 18, label, 0xFFFFFF, 1.0,
                                            MyLocale::state().choicefont, lumenkit::Text::LEFT);
    Gui::moveto(x, y + 0.75 * g.buttonheight);
    auto& box = Art::getgui(label);
    box.placeholder = placeholder;
    // What is typed and the hints in the boards' body text, at a glance's size.
    box.face = bodyfont();
    const std::string given = box.input(text, width * g.buttonwidth);
    // What the box holds as it is typed, so the page checks it key by key.
    return Gui::typing().value_or(given);
}

void Modmode::updateNewmod() {
    auto& s = state();
    const double bw = ExtendedGui::state().buttonwidth, bh = ExtendedGui::state().buttonheight;
    Gui::moveto(0.25 * bw, 60);
    if (s.button[8]->showanddraw("Back", 8)) s.currentscreen = "browse";
    const auto& form = board(FORMBOARD, "New Mod");
    // Two columns: on the left each row a label over its box, every box as wide as the column
    // (one grid), the checks on their labels' lines, Create! under the last box; on the right
    // the guide in a well of its own from the top to Create!'s foot, the licences at its foot.
    const double left = form.left(), top = form.top() - 20, guide = left + 3 * bw + 120;
    const double formright = form.left() + form.width();
    const auto row = [&](double n) { return top + ROWSTEP * bh * n; };
    const double textbox = (guide - GUIDEMARGIN - COLUMNGAP - left) / bw;
    const std::string id =
        drawInputText("Mod ID (folder name)", s.newmodid, left, row(0), 0, textbox);
    if (id != s.newmodid) {
        checkmodid(id);
        // The characters an id cannot hold go as they are typed.
        if (s.newmodid != id && Gui::typing()) Gui::retype(s.newmodid);
    }
    // On the label's line at the box's end, where the player looks.
    const auto check = [&](int print, double n, const std::string& text, int colour) {
        s.textfield[print]->drawtranslate(left + textbox * bw, row(n) + 24, text, colour, 1.0,
                                          bodyfont(), lumenkit::Text::RIGHT);
    };
    check(1, 0, s.modidCheck, RED);
    s.authorText = drawInputText("Author", s.authorText, left, row(1), 2, textbox);
    // Its own key: "Title" alone is the title screen's button in some languages.
    s.titleText = drawInputText("Mod title", s.titleText, left, row(2), 3, textbox);
    s.descriptionText = drawInputText("Description", s.descriptionText, left, row(3), 4, textbox);
    // The version the box starts with is a value, in the letters' ink; an emptied box keeps it
    // and shows it as its hint.
    std::string version =
        drawInputText("Mod Version", s.versionText, left, row(4), 5, textbox, DEFAULTVERSION);
    if (version.empty()) version = DEFAULTVERSION;
    if (version != s.versionText) checkversion(version);
    // The checks read in the player's language; a version parser's own words stay English.
    check(6, 4, s.versionCheck, s.versionColor);
    const double createy = row(5) + CREATEGAP, wellfoot = createy + bh;
    newmodguide(guide, row(0), formright - guide - GUIDEMARGIN, GUIDEMARGIN, wellfoot);
    const double licences = wellfoot - GUIDEMARGIN - LICENCESROWS * bh;
    Gui::moveto(guide, licences);
    s.checkedcclicense = Art::getgui("cclicense")
                             .radio("Include CC-BY 4.0 License (for assets)", s.checkedcclicense,
                                    MyLocale::state().choicefont);
    Gui::moveto(guide, licences + 0.6 * bh);
    s.checkedmitlicense = Art::getgui("mitlicense")
                              .radio("Include MIT License (for code/scripts)", s.checkedmitlicense,
                                     MyLocale::state().choicefont);
    const bool ready = s.versionColor == WHITE && s.modidColor == WHITE;
    auto& create = *s.button[7];
    create.active = ready;
    // Under the form's last box at its end, where the form is sent, not alone in the page's
    // corner; on the grey plate until the id and the version are good.
    Gui::moveto(left + textbox * bw - bw - BUTTONRIM, createy);
    if (!ready) {
        create.unavailableshow("Create!");
        create.draw();
    } else if (create.showanddraw("Create!", GREENBUTTON)) {
        createMod(s.newmodid);
    }
}

bool Modmode::createMod(const std::string& id) {
    auto& s = state();
    const std::string dir = getModDir(id);
    const auto files = modfiles(s);
    std::error_code error;
    std::string problem;
    for (const char* sub : {"", "/_merge", "/_append"}) {
        fs::create_directories(dir + sub, error);
        if (error) {
            problem = dir + sub + ": " + error.message();
            break;
        }
    }
    for (std::size_t i = 0; i < files.size() && problem.empty(); ++i) {
        std::string why;
        if (!kit::sys::AtomicFile::write(dir + "/" + files[i].first, files[i].second, &why))
            problem = why.empty() ? dir + "/" + files[i].first : why;
    }
    s.modidColor = RED;
    s.modidCheck = EXISTS;
    if (problem.empty()) return true;
    popupOkay({"The mod could not be created:", problem}, nullptr);
    return false;
}

} // namespace states
