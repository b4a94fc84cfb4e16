#pragma once

namespace modkit::format {

// The line ending a line list splits at and writes; ANY splits at LF and CR alike.
enum class EndLineType { LF, CR, CRLF, ANY };

} // namespace modkit::format
