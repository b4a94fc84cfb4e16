#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include "kit/SourceLocation.h"
#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/Rect.h"
#include "kit/gpu/Texture.h"
#include "lumenkit/AlignMarker.h"

namespace dyn {
class Class;
}
namespace kit::app {
class Window;
}
namespace kit::display {
class GlBackend;
class Image;
class Mesh;
class MeshBatch;
class Painter;
class Quad;
class Stage;
class Texture;
class TextureAtlas;
} // namespace kit::display

namespace lumenkit {

class LumenkitImage;
class LumenkitTileset;

namespace starlingmods {
class EllipseDisk;
class EllipseRing;
class Line;
class LumenkitRenderTexture;
class Poly4;
} // namespace starlingmods

// The framework's immediate drawing API: the logical screen and its scaling, the frame
// bracket, the current draw target, named images and tilesets, packed textures, pixel
// access, image and tile drawing with a persistent transform, and shapes. Everything
// lands in the current draw target through one mesh batch.
class Gfx : public AlignNames {
public:
    // Meshes one batch takes before it is drawn.
    static constexpr int MAXBATCHMESHES = 16383;

    using RenderTexturePtr = std::shared_ptr<starlingmods::LumenkitRenderTexture>;

    // Named textures: loaded pictures and atlas regions by name, and the atlases.
    struct AssetStore {
        std::map<std::string, std::shared_ptr<kit::display::Texture>> textures;
        std::map<std::string, std::shared_ptr<kit::display::TextureAtlas>> atlases;
        std::vector<std::string> atlasorder;
        std::shared_ptr<kit::display::Texture> get(const std::string& name) const;
    };

    // Everything the drawing module keeps between calls; reset() is a fresh start.
    struct State {
        // The logical screen in game pixels, and half of it (truncated).
        int screenwidth = 0, screenheight = 0;
        int screenwidthmid = 0, screenheightmid = 0;
        // The resolution of the display the window is on.
        int devicexres = 0, deviceyres = 0;
        // 0: fixed logical size; 1, 2, 3: width, height or both follow the window.
        int perfectfit = 0;
        // The logical size kept fixed while the other side follows the window.
        int dynamicwidth = 0, dynamicheight = 0;
        // Whole-number scaling only (sharp pixels, bars at the sides).
        bool _keeppixelratio = false;
        // The game's own resize handler; set, the module does not size its screen.
        std::function<void()> customresize;
        // A resize arrived since onwindowresized last asked.
        bool _onwindowresized = false;
        // Full screen as asked; the window follows once the screen exists.
        bool _fullscreen = false;
        // The back buffer exists.
        bool gfxinit = false;
        // The stage, painter and GL backend drawing goes through (null in some tests).
        kit::display::Stage* starstage = nullptr;
        kit::display::Painter* painter = nullptr;
        kit::display::GlBackend* gl = nullptr;
        // The window the core opened (null in tests); the core sits above and hands it in.
        kit::app::Window* window = nullptr;
        // The event pump's listener that follows window resizes (0: none); reset removes it.
        int resizelistener = 0;
        // How pictures are sampled; the core's image smoothing sets it.
        kit::gpu::TextureSmoothing smoothing = kit::gpu::TextureSmoothing::None;
        // The native window's client area when there is no window to ask (tests).
        int nativewidth = 0, nativeheight = 0;
        // The window area, in window pixels, that shows the logical screen.
        kit::gpu::Rect viewport{0, 0, 0, 0};
        // The screen's render texture and the stage image that shows it.
        RenderTexturePtr backbuffer;
        std::shared_ptr<kit::display::Image> screen;
        // Where drawing lands now (the back buffer or an image), and whether it is locked.
        RenderTexturePtr drawto;
        bool drawtolocked = false;
        // Shapes and images waiting to be drawn into drawto in one go, and how many.
        std::shared_ptr<kit::display::MeshBatch> meshbatch;
        int meshbatchcount = 0;
        // Mesh batches handed to the draw target since the frame started.
        int batchesdrawn = 0;
        // The colour each frame starts with (1: no clearing).
        int clearcolor = 0;
        // The last frame read back for getpixel, until drawing makes it stale.
        std::optional<kit::gpu::Bitmap> screenshot;
        bool screenshotdirty = true;
        // Scratch matrix for shapes.
        kit::gpu::Matrix shapematrix;

        // Named images: name to slot in images.
        std::map<std::string, int> imageindex;
        std::vector<std::shared_ptr<LumenkitImage>> images;
        // Named tilesets: name to slot in tiles; the one drawing uses, by slot and name.
        std::vector<std::shared_ptr<LumenkitTileset>> tiles;
        std::map<std::string, int> tilesetindex;
        int currenttileset = -1;
        std::string currenttilesetname;
        // The image last looked up by name.
        std::shared_ptr<LumenkitImage> lumenkitimage;
        // The packed textures: loose pictures and atlas regions by name.
        std::unique_ptr<AssetStore> starlingassets;
        // A tool without a display by design: pictures that exist are left unloaded without
        // a word, while a missing one is still reported.
        bool nodisplay = false;

        // Scratch values of the drawing operations.
        double t1 = 0, t2 = 0, t3 = 0;
        // A geometric or colour transform is set, so images take the slow path.
        bool transform = false, coltransform = false;
        // The persistent image transform: rotation, scale, translation with their pivots.
        double imagerotate = 0, imagerotatexpivot = 0, imagerotateypivot = 0;
        double imagexscale = 0, imageyscale = 0, imagescalexpivot = 0, imagescaleypivot = 0;
        double imagextranslate = 0, imageytranslate = 0;
        // The persistent image alpha and tint (0xRRGGBB).
        double imagealphamult = 0;
        int imagecolormult = 0;
        // Alignment offsets worked out for the image being drawn.
        double tempxalign = 0, tempyalign = 0;
        // The source rectangle of a sub-image or sub-tile draw.
        kit::gpu::Rect trect;

        // Line thickness of the shape operations (see set_linethickness).
        double _linethickness = 0;
        // Shapes reused by every call, so drawing does not allocate.
        std::shared_ptr<kit::display::Quad> tempquad;
        std::shared_ptr<starlingmods::Line> templine;
        std::shared_ptr<starlingmods::Poly4> temppoly4;
        std::shared_ptr<starlingmods::EllipseRing> tempellipsering;
        std::shared_ptr<starlingmods::EllipseDisk> tempellipsedisk;

        void reset();
    };
    static State& state();
    // The drawing API by name: "lumenkit.Gfx".
    static const dyn::Class& reflection();

    // Screen, frames and draw targets.
    static void init(kit::display::Stage* stage, kit::display::Painter* painter = nullptr,
                     kit::display::GlBackend* gl = nullptr, kit::app::Window* window = nullptr);
    static void initgfx(int width, int height);
    static void resizescreen(double width, double height, bool keeppixelratio = false);
    static void updategraphicsmode(int windowwidth, int windowheight);
    // A window resize to width x height (0 x 0 when the size is not known).
    static void onresize(int width, int height);
    static bool onwindowresized();
    static bool get_fullscreen();
    static bool set_fullscreen(bool v);
    static void startframe();
    static void endframe();
    static void clearscreen(int colour = 0);
    static void drawtoscreen();
    static void drawtoimage(const std::string& name,
                            kit::SourceLocation loc = kit::SourceLocation::current());
    static void drawtotile(const std::string& tileset, int n,
                           kit::SourceLocation loc = kit::SourceLocation::current());
    static void promotetorendertarget(kit::display::Image& image);
    static void addmeshtobatch(const kit::display::Mesh& mesh, const kit::gpu::Matrix* matrix,
                               double alpha = 1.0);
    static void endmeshbatch();
    static void endmeshbatchonsurface(starlingmods::LumenkitRenderTexture& surface);
    static int getscreenx(double x);
    static int getscreeny(double y);

    // Images and tilesets.
    static bool loadimage(const std::string& name,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static void loadtiles(const std::string& name, int width, int height,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static void createimage(const std::string& name, double width, double height);
    static void createtiles(const std::string& name, double width, double height, int count);
    static void addblanktiles(const std::string& tileset, int count,
                              kit::SourceLocation loc = kit::SourceLocation::current());
    static bool changetileset(const std::string& tileset,
                              kit::SourceLocation loc = kit::SourceLocation::current());
    static int numberoftiles(const std::string& tileset,
                             kit::SourceLocation loc = kit::SourceLocation::current());
    static int tilewidth(const std::string& tileset,
                         kit::SourceLocation loc = kit::SourceLocation::current());
    static int tileheight(const std::string& tileset,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static int imagewidth(const std::string& name,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static int imageheight(const std::string& name,
                           kit::SourceLocation loc = kit::SourceLocation::current());
    static bool unloadimage(const std::string& name);

    // Packed textures and pixel access.
    static void loadpackedtextures();
    static std::shared_ptr<kit::display::Texture>
    getassetpackedtexture(const std::string& name,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static void loadimagefrompackedtexture(const std::string& name,
                                           std::shared_ptr<kit::display::Texture> texture);
    static int getpixel(double x, double y);
    static void setpixel(double x, double y, int colour, double alpha = 1.0);

    // Image and tile drawing with the transform state.
    static void reset();
    static void reset_ifclear();
    static void scale(std::optional<double> x = std::nullopt,
                      std::optional<double> y = std::nullopt, double xpivot = 0, double ypivot = 0);
    static void rotation(double angle, double xpivot = 0, double ypivot = 0);
    static void translate(double x, double y = 0);
    static double get_imagealpha();
    static double set_imagealpha(double a);
    static void resetalpha();
    static int get_imagecolor();
    static int set_imagecolor(int c);
    static void resetcolor();
    static double imagealignx(int width, double x);
    static double imagealigny(int height, double y);
    static double imagealignonimagex(int width, double x);
    static double imagealignonimagey(int height, double y);
    static double tilealignx(double x);
    static double tilealigny(double y);
    static double tilealignontilex(double x);
    static double tilealignontiley(double y);
    static void internaldrawimage(double x, double y, kit::display::Image& image, int width,
                                  int height);
    static void drawimage(double x, double y, const std::string& name,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    static void drawsubimage(double x, double y, int left, int top, int width, int height,
                             const std::string& name,
                             kit::SourceLocation loc = kit::SourceLocation::current());
    static void drawtile(double x, double y, const std::string& tileset, int n,
                         kit::SourceLocation loc = kit::SourceLocation::current());
    static void drawsubtile(double x, double y, const std::string& tileset, int n, double left,
                            double top, double width, double height,
                            kit::SourceLocation loc = kit::SourceLocation::current());
    static void settrect(double x = 0, double y = 0, double width = 0, double height = 0);

    // Shapes.
    static double get_linethickness();
    static double set_linethickness(double v);
    static void drawline(double x1, double y1, double x2, double y2, int colour,
                         double alpha = 1.0);
    static void drawbox(double x, double y, double width, double height, int colour,
                        double alpha = 1.0);
    static void fillbox(double x, double y, double width, double height, int colour,
                        double alpha = 1.0);
    static void drawtri(double x1, double y1, double x2, double y2, double x3, double y3,
                        int colour, double alpha = 1.0);
    static void filltri(double x1, double y1, double x2, double y2, double x3, double y3,
                        int colour, double alpha = 1.0);
    static void drawcircle(double x, double y, double radius, int colour, double alpha = 1.0);
    static void fillcircle(double x, double y, double radius, int colour, double alpha = 1.0);
    static void drawellipse(double x, double y, double xradius, double yradius, int colour,
                            double alpha = 1.0);
    static void fillellipse(double x, double y, double xradius, double yradius, int colour,
                            double alpha = 1.0);
    static void drawhexagon(double x, double y, double radius, double angle, int colour,
                            double alpha = 1.0);
    static void fillhexagon(double x, double y, double radius, double angle, int colour,
                            double alpha = 1.0);

    // Copying and grabbing into images and tiles.
    static void copytile(const std::string& totileset, int totile, const std::string& fromtileset,
                         int fromtile, kit::SourceLocation loc = kit::SourceLocation::current());
    static void grabtilefromscreen(const std::string& tileset, int tile, double x, double y,
                                   kit::SourceLocation loc = kit::SourceLocation::current());
    static void grabtilefromimage(const std::string& tileset, int tile, const std::string& image,
                                  double x, double y,
                                  kit::SourceLocation loc = kit::SourceLocation::current());
    static void grabimagefromscreen(const std::string& image, double x, double y,
                                    kit::SourceLocation loc = kit::SourceLocation::current());
    static void grabimagefromimage(const std::string& to, const std::string& from, double x,
                                   double y,
                                   kit::SourceLocation loc = kit::SourceLocation::current());

private:
    static void switchtarget(RenderTexturePtr target);
    static void locktarget();
    static void unlocktarget();
    static RenderTexturePtr targetof(kit::display::Image& image);
    static bool tileinrange(const std::string& tileset, int n, const char* lead,
                            kit::SourceLocation loc);
    static bool roundshapevisible(double x, double y, double xr, double yr);
    static void addpolygons(const std::vector<std::shared_ptr<starlingmods::Poly4>>& polygons);
    static void grabinto(kit::display::Image& destination, kit::display::Image& source, double x,
                         double y);
    static kit::display::Image* tileof(int tileset, int n);
    static LumenkitImage* grabdestination(const std::string& name, const char* op,
                                          kit::SourceLocation loc);
    static std::shared_ptr<kit::display::Image> blankimage(int width, int height);
    static void snapshotstage();
    using Marker = AlignMarker::Kind;
    static Marker markerof(double c);
    static double screenalign(int size, double c, int mid, int full);
    static double exactmarker(double c, double centre, double end);
    static bool tilenumberok(const std::string& tileset, int n, const char* lead,
                             kit::SourceLocation loc);
};

} // namespace lumenkit
