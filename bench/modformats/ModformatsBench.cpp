#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "modkit/Modkit.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/JSONParseFormat.h"
#include "modkit/util/Util.h"

namespace {

using modkit::format::CSVParseFormat;
using modkit::util::Util;

std::string readdata(const std::string& id) {
    std::ifstream in(std::string(ROLLMIRE_SOURCE_ROOT) + "/" + id, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The "csv" rule as the game sets it: unquoted cells, columns matched by name.
CSVParseFormat gamecsv() {
    CSVParseFormat csv(",", false);
    csv.lookForHeaders = true;
    return csv;
}

// n rows after the header, made from the table's own rows in turn; renamed rows get a
// new first cell.
std::string modrows(const std::string& table, int n, bool renamed) {
    std::vector<std::string> lines = Util::uSplit(table, "\n");
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string out = lines[0] + "\n";
    for (int i = 0; i < n; ++i) {
        const std::string& row = lines[1 + i % (lines.size() - 1)];
        out += renamed ? "Mod" + std::to_string(i) + row.substr(row.find(',')) : row;
        out += "\n";
    }
    return out;
}

// Start-up appends a mod's rows to a table once per modded table. Target: under 10 ms.
void CsvAppend2000Rows(benchmark::State& state) {
    const std::string base = readdata("data/text/equipment.csv");
    const std::string mod = modrows(base, 2000, true);
    CSVParseFormat csv = gamecsv();
    std::size_t size = 0;
    for (auto _ : state) size = csv.append(base, mod, "data/text/equipment.csv").size();
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(CsvAppend2000Rows)->Unit(benchmark::kMillisecond);

// 500 mod rows merged into the shipped equipment table. Target: under 10 ms.
void CsvMerge500Rows(benchmark::State& state) {
    const std::string base = readdata("data/text/equipment.csv");
    const std::string mod = modrows(base, 500, false);
    CSVParseFormat csv = gamecsv();
    for (auto _ : state) benchmark::DoNotOptimize(csv.merge(base, mod, "data/text/equipment.csv"));
}
BENCHMARK(CsvMerge500Rows)->Unit(benchmark::kMillisecond);

// A document of about 1 MB: an array of records, each with a few members.
std::string bigdocument() {
    std::string doc = "{\"version\":1,\"records\":[";
    for (int i = 0; doc.size() < 1000000; ++i) {
        if (i > 0) doc += ",";
        doc += "{\"id\":\"r" + std::to_string(i) + "\",\"stats\":{\"power\":" + std::to_string(i) +
               ",\"speed\":2,\"tags\":[\"a\",\"b\"]},\"text\":\"some words for record " +
               std::to_string(i) + "\"}";
    }
    return doc + "]}";
}

// 200 merge entries into the 1 MB document; with skim off the whole base is read, as a
// yardstick on a busy machine. Target: under 10 ms.
void JsonMerge200Entries(benchmark::State& state, bool skim) {
    const std::string base = bigdocument();
    std::string mod = "{\"merge\":[";
    for (int i = 0; i < 200; ++i)
        mod += std::string(i ? "," : "") + "{\"target\":\"records[" + std::to_string(i * 37) +
               "].stats\",\"payload\":{\"power\":99,\"tags\":[\"z\"],\"new\":true}}";
    mod += "]}";
    modkit::format::JSONParseFormat json;
    json.skim = skim;
    for (auto _ : state) benchmark::DoNotOptimize(json.merge(base, mod, "data/big.json"));
    state.counters["base_bytes"] = static_cast<double>(base.size());
}
BENCHMARK_CAPTURE(JsonMerge200Entries, skimmed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonMerge200Entries, wholereader, false)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
