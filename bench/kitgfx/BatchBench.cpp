#include <benchmark/benchmark.h>

#include <memory>

#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Texture.h"

using namespace kit::display;

namespace {

constexpr int kQuads = 16383;

// Copying many images into one batch, as the immediate drawing API does per frame.
// (GPU timings stay out of here: the GL stack's exit leaks trip the sanitizer run.)
void BM_MeshBatchAddImages(benchmark::State& state) {
    auto page = Texture::placeholder(256, 256);
    auto region = Texture::fromTexture(page, {16, 16, 32, 32});
    Image image(region);
    MeshBatch batch;
    for (auto _ : state) {
        batch.clear();
        for (int i = 0; i < kQuads; ++i) {
            image.setPosition(static_cast<float>(i % 97), static_cast<float>(i % 53));
            if (!batch.canAddMesh(image)) batch.clear();
            batch.addMesh(image);
        }
        benchmark::DoNotOptimize(batch.numVertices());
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_MeshBatchAddImages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
