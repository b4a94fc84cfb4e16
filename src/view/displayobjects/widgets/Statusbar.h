#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace elements {
class Fighter;
}

namespace displayobjects {

class DrawImage;
class LumenkitPrimative;
class Print;

// The strip along the bottom between fights: a dark band, the run's floors with those reached
// lit, the floor's name and the player's stat line. offset slides it: 1 shown, 0 below view.
class Statusbar : public dyn::Reflected {
public:
    static constexpr double HEIGHT = 240;

    // "displayobjects.Statusbar".
    static const dyn::Class& reflection();

    explicit Statusbar(double offset = 1.0);
    ~Statusbar() override;

    void draw(elements::Fighter* fighter);
    void remove(elements::Fighter* fighter);
    // Where floor i of n symbols stands.
    static double symbolx(int i, int n);
    // The floor's line under the symbols: which floor of how many, or the final one.
    static std::string label(int current, int floors);

    // The monster party's count on the bar; off where the screen counts the party itself.
    bool partyline = true;
    std::vector<std::unique_ptr<DrawImage>> levelimages;
    std::unique_ptr<Print> floorlabel;
    double offset = 1.0;
    std::unique_ptr<LumenkitPrimative> alphabox;

private:
    void drawfloors(double shift);
};

} // namespace displayobjects
