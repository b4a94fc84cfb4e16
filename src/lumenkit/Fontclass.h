#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kit::display {
class TextField;
}

namespace lumenkit {

class Fontfile;

// One font at one size: a pool of text fields handed out one per draw and rewound at
// every update.
class Fontclass {
public:
    Fontclass(const std::string& name, double size);

    void loadfont(const std::string& name, double size);
    std::shared_ptr<kit::display::TextField> inittextfield() const;
    void nexttextfield();
    void reset() { currenttextfield = -1; }
    // Lays tf out on the logical screen with the text layer's word wrap.
    void updatebounds();
    // The laid-out text's size in tf, in pixels.
    double get_width() const;
    double get_height() const;

    std::shared_ptr<kit::display::TextField> tf;
    std::vector<std::shared_ptr<kit::display::TextField>> tflist;
    int currenttextfield = -1;
    std::shared_ptr<Fontfile> fontfile;
    std::string name;
    std::string type;
    double size = 0;
};

} // namespace lumenkit
