/*
 * Passes asset lookups on to Data and turns its optional results into plain values or a flag.
 */
#include "lumenkit/Assets.h"

#include "lumenkit/Data.h"

namespace lumenkit {

bool Assets::exists(const std::string& id) { return Data::assetexists(id); }

kit::gpu::Bitmap Assets::bitmap(const std::string& id, std::string& error) {
    auto b = Data::getgraphicsasset(id, true, &error);
    return b ? *b : kit::gpu::Bitmap();
}

bool Assets::text(const std::string& id, std::string& out) {
    auto t = Data::gettextasset(id);
    // out is left untouched on failure, so callers must test the result.
    if (!t) return false;
    out = std::move(*t);
    return true;
}

std::vector<std::string> Assets::list() { return Data::state().embeddedassets_original; }

} // namespace lumenkit
