#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/ui/GuiWindowMemory.h"
#include "game/ui/Rendercommandclass.h"

namespace dyn {
class Class;
}

namespace guiparts {

// A GUI window: a layout cursor, a recorder of render commands and the measurer of the
// boundary its contents cover. Pooled by the GUI and reused every frame.
class GuiWindow : public dyn::Reflected {
public:
    // Pooled commands; the first lastrendercommand hold this frame's recording.
    std::vector<std::shared_ptr<Rendercommandclass>> rendercommand;
    int lastrendercommand = 0;
    int boundaryspacing = 0;
    // One-shot: the next drawing of a layout pass does not grow the boundary.
    bool skipboundarycheck = false;
    // The layout cursor, logical units.
    double x = 0, y = 0;
    // 0 the base window "frame", 1 a framed window, 2 a menu list.
    int type = 0;
    double lastoffsetx = 0, lastoffsety = 0;
    bool active = false;
    std::string id;
    std::shared_ptr<GuiWindowMemory> windowmemory;

    void init(double x, double y, const std::string& id);
    void verticalmove(double w, double h);
    void horizontalmove();
    void nextrow();

    void fillbox(double x, double y, double w, double h, int col, double alpha = 1.0);
    void drawbox(double x, double y, double w, double h, int col, double alpha = 1.0);
    void drawimage(double x, double y, int w, int h, const std::string& imagename,
                   double alpha = 1.0);
    void drawtile(double x, double y, int w, int h, const std::string& tileset, int tile,
                  double alpha = 1.0);
    // Optional arguments: colour white, alpha 1, the GUI's font and size, left alignment.
    void print(double x, double y, const std::string& text, int col = 0xFFFFFF, double alpha = 1.0,
               std::optional<std::string> font = std::nullopt,
               std::optional<double> size = std::nullopt, int align = 0);
    void print_notranslate(double x, double y, const std::string& text, int col = 0xFFFFFF,
                           double alpha = 1.0, std::optional<std::string> font = std::nullopt,
                           std::optional<double> size = std::nullopt, int align = 0);
    // Width of a text at left alignment; the text module's state is left as it was.
    static double textwidth(const std::string& text, std::optional<std::string> font = std::nullopt,
                            std::optional<double> size = std::nullopt);
    void updateboundary(double x, double y, double w, double h);
    void finishboundary();

    // "_Gui.GuiWindow" by name.
    static const dyn::Class& reflection();

private:
    // Takes the next pooled command and stores one drawing in it; in a layout pass the
    // covered rectangle grows the boundary unless skipboundarycheck is set.
    void record(int kind, double x, double y, double w, double h, int col, double alpha,
                const std::string& text, const std::string& font, double size, int align,
                double coveredw, double coveredh);
    void printkind(int kind, double x, double y, const std::string& text, int col, double alpha,
                   std::optional<std::string> font, std::optional<double> size, int align);
};

} // namespace guiparts
