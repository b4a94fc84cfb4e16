// Language folders come from mods and translators: any bytes as a language's meta file,
// name table and translation tables must load or be reported, and any text must look up,
// fill its placeholders, change case and lay out its markup, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Dict.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/locale/SymbolCanvas.h"
#include "kit/log/Log.h"
#include "lumenkit/AssetSource.h"
#include "lumenkit/Data.h"

namespace {

// The English list and one language folder whose every file holds the input.
class LanguageSource : public lumenkit::AssetSource {
public:
    std::string bytes;
    std::vector<std::string> list() const override {
        std::vector<std::string> ids = {"data/text/locale/supportedlanguages.txt"};
        for (const char* f :
             {"cutscenes.csv", "enemystrings.csv", "equipment.csv", "fighters.csv",
              "introductions.csv", "meta.json", "name.csv", "skills.csv", "strings.csv"})
            ids.push_back(std::string("data/text/locale/fz/") + f);
        return ids;
    }
    std::optional<std::string> read(const std::string& id) const override {
        if (id == "data/text/locale/supportedlanguages.txt") return std::string("en\nfz\n");
        return bytes;
    }
    std::string filepath(const std::string& id) const override { return id; }
    std::string describe() const override { return "memory"; }
};

// Draws nothing; every character is 7 pixels wide.
class SilentCanvas : public SymbolCanvas {
public:
    int align() override { return 0; }
    double textsize() override { return size; }
    void settextsize(double s) override { size = s; }
    void display(int, int, const std::string&, int, double) override {}
    double textwidth(const std::string&) override { return 7; }
    void imagescale(double) override {}
    void imagealpha(double) override {}
    void drawimage(int, int, const std::string&) override {}
    int imagewidth(const std::string&) override { return 9; }
    void drawtile(int, int, const std::string&, int) override {}
    double size = 20;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto source = [] {
        kit::log::Log::setCallback([](std::string_view) {});
        auto s = std::make_shared<LanguageSource>();
        lumenkit::Data::setinstallsource(s);
        lumenkit::Data::initassets();
        return s;
    }();
    source->bytes.assign(reinterpret_cast<const char*>(data), size);
    MyLocale::reset();
    MyLocale::state().systemlocale = [] { return std::string("fz"); };
    Symbol::init();
    Symbol::state().canvas = std::make_shared<SilentCanvas>();
    MyLocale::init("en");
    MyLocale::changeto("fz", false);
    const std::string& text = source->bytes;
    dyn::Value record = dyn::Value::object();
    record.asDict().set("damage", dyn::Value(3));
    MyLocale::variabletranslate(text, record);
    MyLocale::translatearray(text);
    MyLocale::commamatchtranslate(text);
    MyLocale::uppercase(text, std::string("tr"));
    MyLocale::lowercase(text);
    Symbol::print(0, 0, MyLocale::translate(text));
    return 0;
}
