#pragma once

#include <functional>
#include <string>

namespace kit::sys {

// A window alert for problems the player must see (data safety warnings, mod conflicts,
// crash logs). Headless, or where no alert can be shown, the text goes to standard error.
class MessageBox {
public:
    using Callback = std::function<void(const std::string& title, const std::string& message)>;

    static void show(const std::string& title, const std::string& message);
    // Replaces where alerts go (tests capture them); an empty callback restores the default.
    static void setCallback(Callback callback);
    static void reset();
};

} // namespace kit::sys
