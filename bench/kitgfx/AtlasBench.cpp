#include <benchmark/benchmark.h>

#include <string>

#include "kit/display/TextureAtlas.h"

using kit::display::TextureAtlas;

namespace {

// Parsing an atlas description of N regions, one a line: the time per region must stay
// flat as N grows (a description of a few megabytes once took tens of seconds).
void BM_AtlasParse(benchmark::State& state) {
    const auto regions = static_cast<int>(state.range(0));
    std::string xml = "<TextureAtlas imagePath=\"page.png\">\n";
    for (int i = 0; i < regions; ++i) {
        xml += "  <SubTexture name=\"r" + std::to_string(i) +
               "\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" frameX=\"0\" frameY=\"0\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    for (auto _ : state) {
        TextureAtlas::Description description;
        std::string error;
        benchmark::DoNotOptimize(TextureAtlas::parse(xml, description, error));
    }
    state.SetItemsProcessed(state.iterations() * regions);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(xml.size()));
    state.SetComplexityN(regions);
}
BENCHMARK(BM_AtlasParse)
    ->RangeMultiplier(8)
    ->Range(512, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
