// The data-file loaders over arbitrary bytes: tables, texts, JSON and XML documents must
// load or be reported as unreadable, never crash, trip a sanitizer or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "MemorySource.h"
#include "lumenkit/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto source = [] {
        auto s = std::make_shared<MemorySource>(std::vector<std::string>{
            "data/text/f.csv", "data/text/f.json", "data/text/f.txt", "data/text/f.xml"});
        lumenkit::Data::setinstallsource(s);
        lumenkit::Data::initassets();
        return s;
    }();
    if (size == 0) return 0;
    source->bytes.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0: lumenkit::Data::load2dcsv("f"); break;
    case 1: lumenkit::Data::load2dcsv("f", ";"); break;
    case 2: lumenkit::Data::loadtext("f"); break;
    case 3: lumenkit::Data::loadjson("f"); break;
    default: lumenkit::Data::loadxml("f"); break;
    }
    return 0;
}
