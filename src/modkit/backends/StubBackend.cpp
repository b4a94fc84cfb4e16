/*
 * Reports the missing library's message once, as the backend is constructed.
 */
#include "modkit/backends/StubBackend.h"

#include "modkit/Modkit.h"

namespace modkit::backends {

StubBackend::StubBackend(const std::string& missing) {
    Modkit::error("failed_create_backend", missing);
}

} // namespace modkit::backends
