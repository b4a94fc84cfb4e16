#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/Reflected.h"
#include "kit/SourceLocation.h"

namespace kit::display {
class TextureAtlas;
}

namespace displayobjects {

// The immediate-mode image: a named image, atlas region, tile or animation shown through one
// owned sprite, optionally a clickable image button. The sprite is rebuilt only when what it
// shows changes: the image, tile, atlas, glow or the screen alignment it was built under.
class DrawImage : public dyn::Reflected {
public:
    using Where = kit::SourceLocation;
    using Atlas = std::shared_ptr<kit::display::TextureAtlas>;
    DrawImage() = default;
    ~DrawImage() override;
    DrawImage(const DrawImage&) = delete;
    DrawImage& operator=(const DrawImage&) = delete;
    static const dyn::Class& reflection();

    void show(double x, double y, const std::string& name, Atlas atlas = nullptr,
              double alpha = 1.0, double scale = 1.0, double xalign = 0, double yalign = 0,
              bool glow = false);
    // Makes the picture without drawing it, so that its size is known before it is shown.
    void load(const std::string& name, Atlas atlas = nullptr) { buildimage(name, atlas, false); }
    void showtile(double x, double y, const std::string& tileset, int tile, double alpha = 1.0,
                  double scale = 1.0, bool glow = false);
    void showanimation(double x, double y, const std::vector<std::string>& frames,
                       Atlas atlas = nullptr, double framedelay = 0.3, double alpha = 1.0,
                       double scale = 1.0, bool glow = false);
    bool button(double x, double y, const std::string& name, Atlas atlas = nullptr,
                double alpha = 1.0, double scale = 1.0, Where where = Where::current());
    bool tilebutton(double x, double y, const std::string& tileset, int tile, double alpha = 1.0,
                    double scale = 1.0, Where where = Where::current());
    bool showanimatedbutton(double x, double y, const std::vector<std::string>& frames,
                            Atlas atlas = nullptr, double framedelay = 0.3, double alpha = 1.0,
                            double scale = 1.0, Where where = Where::current());
    void draw();
    void drawonce();
    void update();
    void remove();
    void dispose();
    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double set_x(double v);
    double set_y(double v);
    bool get_visible() const { return _visible; }
    bool set_visible(bool v);
    // Times the sprite was built (what the rebuild rule saves).
    int builds() const { return builds_; }

    bool created = false;
    bool once = false;
    double _x = 0, _y = 0;
    bool _visible = true;
    std::shared_ptr<LumenkitSprite> img;
    std::string imgname;
    int imgtilenum = -1;
    int width = 0, height = 0;

private:
    // What the built sprite shows; a difference in any of it rebuilds.
    struct Built {
        std::string name;
        int tile = -1;
        const kit::display::TextureAtlas* atlas = nullptr;
        bool glow = false;
        double halign = 0, valign = 0;
        bool operator==(const Built&) const = default;
    };
    Built wanted(const std::string& name, int tile, const Atlas& atlas, bool glow) const;
    void rebuildunless(const Built& b);
    void newsprite(const Built& b);
    void buildimage(const std::string& name, const Atlas& atlas, bool glow);
    void buildtile(const std::string& tileset, int tile, bool glow);
    void present(double x, double y, double alpha, double scale);
    // Registers with the GUI at (x, y) and gives the alpha to show for hot and pressed.
    static double guialpha(double x, double y, double w, double h, double alpha, Where where);
    static bool guiclicked();

    Built built_;
    int builds_ = 0;
};

} // namespace displayobjects
