#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace elements {

// One status on a fighter: its type, strength and the shown number, with what the status
// table says of it (stacking, when it ends, tooltip text). Jinxes are statuses too, built
// from "jinx_N|name|tooltip". Types are kept in lower case, so "Fire" and "fire" are one.
class StatusEffect : public dyn::Reflected {
public:
    static std::shared_ptr<StatusEffect> make(const std::string& type, std::int32_t value,
                                              const dyn::InstancePtr& owner = nullptr);

    std::string type;
    std::int32_t value = 0;
    std::int32_t displayvalue = 0;
    bool stacks = false;
    std::string symbol;
    std::string name;
    std::vector<std::string> description;
    bool invisible = false;
    bool remove_at_startturn = false;
    bool remove_at_endturn = false;
    bool selfinflicted = false;
    bool jinx = false;
    std::string jinxname;
    std::string jinxtooltipdescription;
    std::string jinxcarddescription;
    std::string jinxscript;
    dyn::Value jinxcastby;
    std::weak_ptr<dyn::Reflected> owner;

    // Stacking adds the amount; any other status keeps the larger value.
    void add(std::int32_t amount);
    std::shared_ptr<StatusEffect> copy() const;
    // The tooltip lines: symbol and name, then the description.
    std::vector<std::string> tooltiplines() const;

    std::string toString() const override { return "StatusEffect " + type; }
    static const dyn::Class& reflection();
};

} // namespace elements
