#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "game/saves/LoadResult.h"

namespace dyn {
class Class;
struct NoInit;
} // namespace dyn
namespace elements {
class Floor;
class GraphNode;
} // namespace elements

namespace utils {

// The run in progress: the seeds that rebuild its dungeon, and open records of what the
// rebuilt run does not bring back by itself (player, current floor, rule substitutions,
// active mods). Written scrambled and Base64-encoded under "data" of the slot
// "continuesave" each time the floor screen is built; given back when a run continues.
class ContinueSave : public dyn::Reflected {
public:
    static constexpr const char* SLOT = "continuesave";
    // 17 characters, 21 bytes in UTF-8; a save reads back only with the key that wrote it.
    static constexpr std::string_view KEY = "Rollmire s\xC3\xA4ve\xE2\x80\x94k\xC3\xA9y";
    static constexpr const char* CLASSNAME = "utils.ContinueSave";

    struct State {
        // Set while a continued run is rebuilt: its refreshes capture but do not write.
        bool holdwrites = false;
        void reset() { *this = State(); }
    };
    static State& state();

    // What the reader makes before it sets the fields it reads.
    explicit ContinueSave(dyn::NoInit);
    ContinueSave(const std::string& character, std::int32_t episode);
    static const dyn::Class& reflection();

    std::string version = "v1.2";
    std::int32_t startingseed = 0;
    std::int32_t descendseed = 0;
    std::int32_t currentseed = 0;
    dyn::Value playerstate; // the player and what the player carries
    dyn::Value floorstate;  // the current floor's nodes, shops and trades
    dyn::Value rulesstate;  // the rule substitutions in force
    dyn::Value mods;        // the mods active when the run began

    // The states are script values: a save whose states reach back to this record makes a
    // cycle, which the cycle collector lets go of only if it sees them.
    bool holdsValues() const override { return true; }
    void eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const override;
    void dropHeldValues() override;

    // --- the record and its file (ContinueSave.cpp) ---
    std::string text() const;
    void save() const;
    static LoadResult load();
    // The record of a slot's "data" text.
    static LoadResult decode(const std::string& data);
    static void remove();
    static std::string enc(std::string_view text, std::string_view key);
    static std::string dec(std::string_view bytes, std::string_view key);
    // The saved mods are the active ones, each installed at a version that fits.
    static bool modsmatch(const dyn::Value& saved);

    // --- capturing (ContinueSaveCapture.cpp) ---
    void create(const std::string& character, std::int32_t episode);
    // Refreshes the record from the live run and saves it.
    void updatedata();
    void capture();

    // --- restoring (ContinueSaveRestore.cpp) ---
    void applysaveddata() const;
    std::shared_ptr<elements::GraphNode> findnode(const dyn::Value& position) const;
    void applynodedata(const dyn::Value& state) const;
    void applyshopdata(const dyn::Value& state) const;
    void applytradedata(const dyn::Value& state) const;
    void applyplayerdata() const;

private:
    std::shared_ptr<elements::Floor> savedfloor() const;
    void captureplayer();
    void capturefloor();
    void restoreequipment() const;
    void restoreskillcard(dyn::Array& equipped) const;
    void restoreextras() const;
};

} // namespace utils
