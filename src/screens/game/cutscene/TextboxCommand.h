#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class DrawImage;
class Textbox;
} // namespace displayobjects
class TextboxSpeaker;

// One thing a cutscene or the tutorial keeps on screen until it is done: a speech box
// (closed by a click or by its timer) or an indicator (a bobbing arrow, a puff of smoke).
// The owner calls display every frame; true means a speech box has closed.
class TextboxCommand : public dyn::Reflected {
public:
    // Kinds of element.
    enum Type { CLICKBOX = 0, TIMEDBOX = 1, INDICATOR = 2, FINISHED = 3 };

    TextboxCommand();
    // An untitled box at a place, one line per element of a list or the value as one line.
    static std::shared_ptr<TextboxCommand> plain(double x, double y, int halign, int valign,
                                                 const dyn::Value& text);
    ~TextboxCommand() override;
    TextboxCommand(const TextboxCommand&) = delete;
    TextboxCommand& operator=(const TextboxCommand&) = delete;

    // A box holds at most MAXLINES lines of at most MAXLINECHARS characters: more would not
    // fit the screen, and every frame lays out what the box holds.
    static constexpr std::size_t MAXLINES = 20;
    static constexpr std::size_t MAXLINECHARS = 300;
    // Adds a line to contents, cut to fit; false when it was cut or the box was full.
    bool addline(const std::string& line);
    // "cut to 20 lines of 300 characters", for the warning of a caller whose text was cut.
    static std::string cutnotice();

    // The speaker's look and place; null gives an untitled white box at (0, 0), top left.
    void setvoice(const std::shared_ptr<TextboxSpeaker>& speaker);
    bool display();
    void dismiss();
    void dispose();
    void onComplete(std::function<void()> f) { onCompletefunction = std::move(f); }
    double get_dismiss_in() const;
    double set_dismiss_in(double seconds);

    // "TextboxCommand" by name.
    static const dyn::Class& reflection();

    int type = CLICKBOX;
    double x = 0, y = 0;
    std::string title, voice, charicon;
    int titlecol = 0xFFFFFF;
    int halign = 0, valign = 0;
    std::vector<std::string> contents;
    bool supportsymbols = false;
    std::shared_ptr<displayobjects::Textbox> actualtextbox;
    std::shared_ptr<displayobjects::AnimatedAESprite> smokeeffect;
    // The box's own continue cue, shown while its typed lines wait for the click.
    std::shared_ptr<displayobjects::DrawImage> cue;
    std::function<void()> onCompletefunction;
    bool completed = false;

private:
    bool displaybox();
    void displaycue();
    void hidecue();
    void displayarrow(const std::string& name) const;
    void displaysmoke(double speed);
    // What the smoke's completion holds: it ends with the command.
    std::shared_ptr<int> anchor_ = std::make_shared<int>(0);
};
