#pragma once

#include <functional>
#include <string>

#include "modkit/ModkitError.h"

namespace dyn {
class Class;
}

namespace modkit {

// The mod loader's reporting: every problem goes to one callback as a coded report; the
// mod loader itself shows nothing and never stops.
class Modkit {
public:
    using ErrorCallback = std::function<void(const ModkitError&)>;

    struct State {
        // The caller's callback; reports are dropped while it is empty.
        ErrorCallback onError;
        // The mod and file being applied ("_merge/data/text/items.csv"); while both are set
        // every report names them first.
        std::string applyingmod;
        std::string applyingfile;
        void reset() { *this = State(); }
    };
    static State& state();

    // Names the mod file being applied for the reports raised until the scope ends.
    class Applying {
    public:
        Applying(const std::string& mod, const std::string& file);
        ~Applying();
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;
    };

    static void error(const std::string& code, const std::string& message,
                      const std::string& origin = "");
    static void warning(const std::string& code, const std::string& message,
                        const std::string& origin = "");
    static void notice(const std::string& code, const std::string& message,
                       const std::string& origin = "");

    // Registers every class and enumeration of the mod loader by name, out of scripts' reach.
    static void registerclasses();
    static const dyn::Class& reflection();

private:
    static void report(ModkitErrorType severity, const std::string& code,
                       const std::string& message, const std::string& origin);
};

} // namespace modkit
