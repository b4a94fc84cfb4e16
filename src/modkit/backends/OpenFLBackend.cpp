#include "modkit/backends/OpenFLBackend.h"

namespace modkit::backends {

// The store's caches are both the kit's and the front's: one emptying serves for the two.
void OpenFLBackend::clearCache() { emptyStoreCaches(); }

} // namespace modkit::backends
