#pragma once

#include "modkit/backends/LimeBackend.h"

namespace modkit::backends {

// The Lime backend for this program's asset store, which drops its decoded pictures, sounds
// and fonts on every new library, the first included.
class OpenFLBackend : public LimeBackend {
public:
    void clearCache() override;
};

} // namespace modkit::backends
