#pragma once

// Where the build keeps the tests' fixtures and their copy of data/. The paths are compiled
// into one unit of their own, so no test unit carries its checkout's path and the compiler
// cache serves the test units to any clone.
namespace buildpaths {
const char* fixtures();
const char* data();
}

#define ROLLMIRE_FIXTURES (::buildpaths::fixtures())
#define ROLLMIRE_DATA (::buildpaths::data())
