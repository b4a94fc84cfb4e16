#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kit::sys {

// The system's folder dialog (zenity --file-selection --directory), run by a background
// worker so that frames go on while it is open. The choice is handed over between frames
// by take(); where no dialog can be started an alert says so instead.
class FolderPicker {
public:
    // Runs the dialog to its end and gives the chosen folder, none when cancelled; sets
    // unavailable when no dialog could be started. Runs on the worker.
    using Dialog =
        std::function<std::optional<std::string>(const std::string& title, bool& unavailable)>;

    // Does nothing while a dialog is already open.
    static void open(const std::string& title);
    static bool busy();
    // Whether the last dialog could not be started (no zenity), until the next is opened.
    static bool missing();
    // The chosen folder once the dialog has closed with one, once; else none. Shows the
    // alert of a dialog that could not start.
    static std::optional<std::string> take();
    // The zenity dialog.
    static std::optional<std::string> zenity(const std::string& title, bool& unavailable);
    // Replaces the dialog (tests); an empty one restores zenity.
    static void setDialog(Dialog dialog);
    // Waits for a running dialog, then forgets everything.
    static void reset();
};

} // namespace kit::sys
