#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class LocaleFont;

namespace displayobjects {

class FillRect;
class LumenkitSprite;
class Print;

// A board of the game's panel look with its title (and a grey line under it, when given)
// across the top and a rule below them; its owner draws what it holds inside the content
// box. Drawn each frame it is on show, before what it holds.
class TitledPanel {
public:
    static constexpr double PADDING = 60;
    // The header's height from the panel's top edge with a subtitle and without one.
    static constexpr double HEADER = 220, SHORTHEADER = 150;
    // The step from one line of its notices or figures to the next.
    static constexpr double LINESTEP = 84;

    TitledPanel();
    ~TitledPanel();
    TitledPanel(const TitledPanel&) = delete;
    TitledPanel& operator=(const TitledPanel&) = delete;

    // Both texts are translated.
    void draw(double x, double y, double width, double height, const std::string& title,
              const std::string& subtitle = "");
    // Lines centred in the content box, the first white and the rest grey (translated): what
    // an empty panel says instead of its rows. Without a lead line, all of them white: a guide
    // whose lines weigh alike.
    void notice(const std::vector<std::string>& lines, bool lead = true);
    // Figures the panel reports, one a line, centred in the content box: each white and in the
    // note face, read as closely as the first.
    void figures(const std::vector<std::string>& lines);
    void remove();
    // The title over the middle instead of the left edge: a panel whose lines are all centred.
    void set_titlecentred(bool centred) { titlecentred_ = centred; }

    // The box below the header, inside the padding, of the last draw.
    double left() const { return x_ + PADDING; }
    double top() const { return contenttop_; }
    double width() const { return width_ - 2 * PADDING; }
    double bottom() const { return y_ + height_ - PADDING; }
    double centre() const { return x_ + width_ / 2; }

private:
    std::unique_ptr<LumenkitSprite> backing;
    std::unique_ptr<FillRect> rule;
    std::vector<std::unique_ptr<Print>> prints;
    double x_ = 0, y_ = 0, width_ = 0, height_ = 0, contenttop_ = 0;
    bool titlecentred_ = false;
    // The translated lines last centred and what they were wrapped for, and the wrapped lines
    // with their colours: a panel drawn every frame wraps them only when one of those changes.
    struct Wrapped {
        std::vector<std::string> asked;
        double width = -1;
        std::weak_ptr<LocaleFont> font;
        bool allwhite = false;
        std::vector<std::pair<std::string, int>> shown;
    };
    Wrapped wrapped_;
    const std::vector<std::pair<std::string, int>>& wrapped(const std::vector<std::string>& lines,
                                                            const std::shared_ptr<LocaleFont>& font,
                                                            bool allwhite);
    Print& print(std::size_t i);
    void centredlines(const std::vector<std::string>& lines,
                      const std::shared_ptr<LocaleFont>& font, bool allwhite, double y);
};

} // namespace displayobjects
