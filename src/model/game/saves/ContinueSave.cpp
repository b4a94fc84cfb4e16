/*
 * Turns the record of a run into the text of a save slot and back, and decides whether a stored
 * run may continue. On the way out, text() serialises the record, enc() scrambles and encodes it,
 * and save() writes it to the slot. On the way in, load() fetches the slot, decode() reverses
 * those steps and checks the record's bounds, and modsmatch() compares its mods with the active
 * ones.
 */
#include "game/saves/ContinueSave.h"

#include <algorithm>

#include "dyn/Class.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "game/data/Mods.h"
#include "game/saves/Savedata.h"
#include "game/saves/SlotFile.h"
#include "lumenkit/Debug.h"
#include "modkit/util/SemanticVersion.h"
#include "utils/Base64.h"
#include "game/saves/RecordFields.h"
#include "game/saves/RunSaveBounds.h"
#include "game/saves/RunSaveReader.h"
#include "game/saves/RunSaveWriter.h"

namespace utils {

namespace {

// The key index starts again at 0 for every write and every read.
std::string scramble(std::string_view bytes, std::string_view key) {
    std::string out(bytes);
    // XOR with the same key undoes itself, so one function serves both directions. The key must
    // not be empty, as the index is taken modulo its length; with a 21-byte key, byte 21 uses
    // key[0] again.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

const modkit::ModMetadata* installedmod(const std::string& id) {
    for (const auto& mod : Mods::state().installed)
        if (mod.id == id) return &mod;
    return nullptr;
}

bool modfits(const dyn::Value& entry) {
    const std::string id = RecordFields::text(entry, "id");
    const auto& active = Mods::state().active;
    if (std::find(active.begin(), active.end(), id) == active.end()) return false;
    const modkit::ModMetadata* mod = installedmod(id);
    if (!mod) {
        lumenkit::Debug::log("uh...");
        return false;
    }
    try {
        const auto saved =
            modkit::util::SemanticVersion::fromString(RecordFields::text(entry, "version"));
        return mod->modVersion.checkCompatibility(saved) == 3;
    } catch (const modkit::util::SemanticVersion::Error&) {
        return false;
    }
}

} // namespace

// The member default has already filled version in, so it is cleared: a save that lacks the field
// must not pass for one that has it.
ContinueSave::ContinueSave(dyn::NoInit) { version.clear(); }

void ContinueSave::eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const {
    for (const dyn::Value* v : {&playerstate, &floorstate, &rulesstate, &mods}) visit(*v);
}

void ContinueSave::dropHeldValues() {
    // These must be the same four fields that eachHeldValue visits; a new Value member belongs in
    // both lists.
    for (dyn::Value* v : {&playerstate, &floorstate, &rulesstate, &mods}) *v = dyn::Value();
}

ContinueSave::ContinueSave(const std::string& character, std::int32_t episode) {
    reflection(); // scripts and screens read the record by name
    create(character, episode);
}

std::string ContinueSave::enc(std::string_view text, std::string_view key) {
    return Base64::encode(scramble(text, key));
}

// Takes bytes that are already Base64-decoded, so it is not the full reverse of enc().
std::string ContinueSave::dec(std::string_view bytes, std::string_view key) {
    return scramble(bytes, key);
}

// The record must be owned by a shared_ptr, or shared_from_this() throws.
std::string ContinueSave::text() const {
    reflection();
    return RunSaveWriter(true).write(
        dyn::Value::instance(std::const_pointer_cast<dyn::Reflected>(shared_from_this())));
}

void ContinueSave::save() const {
    const std::string data = enc(text(), KEY);
    // savevalue names no slot, so the slot is chosen first.
    Savedata::setsavefile(SLOT);
    Savedata::savevalue("data", data);
}

bool ContinueSave::modsmatch(const dyn::Value& saved) {
    // Anything but an array counts as no mods, which matches only when none are active. The order
    // of the mods does not matter.
    const dyn::Array entries = saved.isArray() ? saved.asArray() : dyn::Array();
    if (entries.size() != Mods::state().active.size()) return false;
    return std::all_of(entries.begin(), entries.end(), modfits);
}

LoadResult ContinueSave::decode(const std::string& data) {
    const auto bytes = Base64::decode(data);
    if (!bytes) return LoadResult::error("the run save is not Base64 text");
    reflection();
    elements::DungeonBlockTypes::type();
    dyn::Value top;
    try {
        top = RunSaveReader(dec(*bytes, KEY), {CLASSNAME}).read();
    } catch (const std::exception& e) { // dyn::Error, or a field that refused its value
        return LoadResult::error(e.what());
    }
    auto record = std::dynamic_pointer_cast<ContinueSave>(top.instancePtr());
    if (!top.isInstance() || !record) return LoadResult::error("the run save holds no run");
    if (std::string bad = RunSaveBounds::problem(*record); !bad.empty())
        return LoadResult::error(bad);
    return LoadResult::success(record);
}

LoadResult ContinueSave::load() {
    const Savedata::Slot slot = Savedata::readsave(SLOT);
    const auto data = slot.find("data");
    if (data == slot.end()) return LoadResult::nofile();
    LoadResult result = decode(data->second);
    if (result.kind == LoadResult::Kind::Error) {
        // Only a slot that cannot be decoded is set aside. A mod mismatch below leaves the file in
        // place, so the run can still load once the mods match again.
        SlotFile::setaside(Savedata::fname(SLOT), result.message);
        return result;
    }
    if (!modsmatch(result.record->mods)) return LoadResult::error("Mods are different");
    return result;
}

void ContinueSave::remove() { Savedata::deletesave(SLOT); }

} // namespace utils
