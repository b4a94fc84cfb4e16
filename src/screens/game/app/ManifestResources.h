#pragma once

#include <map>
#include <string>
#include <vector>

#include "dyn/Value.h"

// The asset libraries handed to the loader at start-up. There is one, "default", whose
// manifest lies next to the program, whatever the working folder is.
class ManifestResources {
public:
    struct State {
        std::vector<std::string> preloadLibraries;       // libraries the registry already holds
        std::vector<std::string> preloadLibraryNames;    // libraries still to load
        std::string rootpath;                            // always ends with "/"
        std::map<std::string, std::string> libraryPaths; // library name to manifest path
        void reset() { *this = State(); }
    };
    static State& state();

    // config: null, or a record whose "rootPath" replaces the program's folder.
    static void init(const dyn::Value& config);
};
