/*
 * Returns two folder paths fixed by macros at compile time.
 */
#include "BuildPaths.h"

namespace buildpaths {
const char* fixtures() { return ROLLMIRE_FIXTURES_FOLDER; }
const char* data() { return ROLLMIRE_DATA_FOLDER; }
}
