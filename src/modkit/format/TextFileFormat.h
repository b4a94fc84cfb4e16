#pragma once

namespace modkit::format {

// The kinds of text file the mod loader can append to and merge into.
enum class TextFileFormat { PLAINTEXT, LINES, CSV, TSV, XML, JSON };

} // namespace modkit::format
