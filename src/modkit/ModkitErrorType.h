#pragma once

namespace modkit {

// How grave a report of the mod loader is.
enum class ModkitErrorType { NOTICE, WARNING, ERROR };

} // namespace modkit
