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

namespace templates {
class StatusTemplate;
}
class Fighter;

// One status on a fighter: its type, strength and the shown number, with what the status
// table says of it (stacking, when it ends, description lines). Jinxes are statuses too,
// built from "jinx_N|name|tooltip". Types are kept in lower case, so "Fire" and "fire" are
// one. The description follows the shown number: setting it rebuilds the lines.
class StatusEffect : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<StatusEffect>;

    static Ptr make(const std::string& type, std::int32_t value,
                    const std::shared_ptr<Fighter>& fighter = nullptr);

    bool stacks = false;
    std::string symbol;
    std::int32_t col = 0;
    std::int32_t _displayvalue = 0;
    std::int32_t value = 0;
    std::string type;
    std::string name;
    std::vector<std::string> description;
    bool remove_at_endturn = false;
    bool remove_at_startturn = false;
    bool selfinflicted = false;
    bool invisible = false;
    std::shared_ptr<templates::StatusTemplate> statustemplate;
    bool jinx = false;
    std::string jinxname;
    std::string jinxtooltipdescription;
    std::string jinxcarddescription;
    std::string jinxscript;
    // The caster is not owned: two fighters jinxing each other would keep both alive.
    std::weak_ptr<Fighter> jinxcastby;
    std::weak_ptr<Fighter> fighter;

    // Stacking adds the amount; any other status keeps the larger value.
    void add(std::int32_t amount);
    Ptr clone() const;
    // Takes this status off its fighter at once.
    void removenow();
    std::int32_t get_displayvalue() const { return _displayvalue; }
    std::int32_t set_displayvalue(std::int32_t v);
    void updatedescription();
    // The status for the status bar: with its translated name, and as a bare symbol.
    std::string toshortString() const;
    std::string totinyString() const;
    // The tooltip lines: symbol and translated name, then the translated description.
    std::vector<std::string> tooltiplines() const;

    std::string toString() const override { return "StatusEffect " + type; }
    static const dyn::Class& reflection();

private:
    void asjinx(const std::string& t, std::int32_t v);
    void fromtable(const std::string& t, std::int32_t v);
    void addpoisonline();
};

} // namespace elements
