#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;

// One queued step of a fight: a command name, its argument or phase, the pause after it
// and a spare value. The fight runs the head of its queue once a frame; execute answers
// whether the step is finished.
class CombatCommand : public dyn::Reflected {
public:
    CombatCommand() = default;
    CombatCommand(std::string cmd, std::string contents, double delay = 0, dyn::Value extra = {})
        : cmd(std::move(cmd)), contents(std::move(contents)), delay(delay),
          extra(std::move(extra)) {}

    std::string cmd;
    std::string contents;
    double delay = 0;
    dyn::Value extra;

    bool execute();
    std::string toString() const override;
    static const dyn::Class& reflection();

    // The steps by family; each answers as execute does.
    static bool wait(const std::string& condition);
    static bool monsterturn(const std::string& phase);
    static bool playerturn(const std::string& phase);
    static bool monstertidyup();
    static bool playertidyup();
    static bool endoffight(const std::string& cmd);
    static bool presentation(const std::string& cmd, const std::string& contents);
    static bool tidy(const std::string& cmd);
    // Whether the monster speaks before the first roll; when it does, its words are chosen.
    static bool preparefirstwords(const std::shared_ptr<Fighter>& monster);
    // Whether the monster speaks first words at this roll.
    static bool speaksfirstwords(const Fighter& monster);
    static bool known(const std::string& cmd);
};

} // namespace elements
