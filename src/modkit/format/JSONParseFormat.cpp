#include "modkit/format/JSONParseFormat.h"

#include <charconv>

#include "modkit/Modkit.h"
#include "modkit/format/JSONSkim.h"
#include "modkit/util/Util.h"

namespace modkit::format {

using util::Util;

namespace {

const char* kind(const JSONParseFormat::Json& v) { return v.is_array() ? "array" : "object"; }

void warn(const std::string& message) { Modkit::warning("merge_error", message); }

// A non-negative decimal index, or nothing.
std::optional<int> index(const std::string& text) {
    int n = -1;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, n);
    if (r.ec != std::errc() || r.ptr == text.data() || n < 0) return std::nullopt;
    return n;
}

// The text's value; nothing after reporting that the base or merge text is no JSON.
std::optional<JSONParseFormat::Json> parsed(const std::string& text, const std::string& id,
                                            const char* which) {
    try {
        return JSONParseFormat::parse(text);
    } catch (const std::exception& e) {
        Modkit::error("merge_error", "JSON merge error (" + id + "): couldn't parse " + which +
                                         " text! : " + e.what());
        return std::nullopt;
    }
}

} // namespace

JSONParseFormat::Json JSONParseFormat::parse(const std::string& text) { return Json::parse(text); }

JSONParseFormat::Json JSONParseFormat::replaced(const Replacer& replacer, const std::string& key,
                                                const Json& value) {
    Json out = replacer(key, value);
    if (out.is_object()) {
        for (auto& [name, member] : out.items()) member = replaced(replacer, name, member);
    } else if (out.is_array()) {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = replaced(replacer, std::to_string(i), out[i]);
    }
    return out;
}

std::string JSONParseFormat::print(const Json& given) const {
    const Json& value = replacer ? replaced(replacer, "", given) : given;
    const auto replace = Json::error_handler_t::replace;
    if (space && !space->empty())
        return value.dump(static_cast<int>(space->size()), (*space)[0], false, replace);
    return value.dump(-1, ' ', false, replace);
}

std::string JSONParseFormat::append(const std::string& base, const std::string& appended,
                                    const std::string&) {
    const int first = Util::uIndexOf(appended, "{");
    const int last = Util::uLastIndexOf(appended, "}");
    if (first < 0 || last <= first) return base;
    const std::string body = Util::uTrimFirstEndlines(
        Util::uTrimFinalEndlines(Util::uSubstring(appended, first + 1, last)));
    // Only whitespace between the braces would leave a dangling comma.
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return base;
    const int close = Util::uLastIndexOf(base, "}");
    const std::string head = close < 0 ? base : Util::uSubstr(base, 0, close);
    const std::string tail = close < 0 ? "" : Util::uSubstr(base, close);
    return Util::uTrimFinalEndlines(head) + ",\n" + body + Util::uTrimFinalEndlines(tail);
}

std::optional<std::string> JSONParseFormat::targetText(const Json& entry) {
    if (!entry.is_object() || !entry.contains("target")) return std::nullopt;
    const Json& t = entry["target"];
    return t.is_string() ? t.get<std::string>() : t.dump();
}

std::string JSONParseFormat::merge(const std::string& base, const std::string& merged,
                                   const std::string& id) {
    if (!skim || replacer) return mergeWhole(base, merged, id);
    std::optional<Json> m;
    try {
        m = parse(merged);
    } catch (const std::exception&) {}
    JSONSkim::Plan plan;
    const Json* entries = m && m->is_object() && m->contains("merge") ? &(*m)["merge"] : nullptr;
    for (std::size_t i = 0; entries && entries->is_array() && i < entries->size(); ++i) {
        const std::optional<std::string> target = targetText((*entries)[i]);
        if (!target) continue;
        JSONSkim::Plan* node = &plan;
        for (const SignatureElement& element : _getTargetSignature(*target, true)) {
            node = &node->members[element.value];
            for (int index : element.arrayIndeces)
                node = &node->items[static_cast<std::size_t>(index)];
        }
        node->whole = true;
    }
    JSONSkim skimmed;
    std::optional<Json> b = skimmed.read(base, plan);
    // The whole reader reports what is wrong with the base, as it would without skimming.
    if (!b) return mergeWhole(base, merged, id);
    if (!m) {
        parsed(merged, id, "merge");
        return base;
    }
    applyEntries(*b, *m, id);
    return space && !space->empty()
               ? skimmed.write(*b, static_cast<int>(space->size()), (*space)[0])
               : skimmed.write(*b, -1, ' ');
}

std::string JSONParseFormat::mergeWhole(const std::string& base, const std::string& merged,
                                        const std::string& id) const {
    std::optional<Json> b = parsed(base, id, "base");
    std::optional<Json> m = b ? parsed(merged, id, "merge") : std::nullopt;
    if (!m) return base;
    applyEntries(*b, *m, id);
    return print(*b);
}

void JSONParseFormat::applyEntries(Json& base, const Json& merged, const std::string& id) const {
    const Json* m = &merged;
    const std::string wanted = "JSON merge error (" + id +
                               "): merge file must contain a single top-level array named "
                               "\"merge\"!";
    if (!m->is_object() || !m->contains("merge")) {
        Modkit::error("merge_error", wanted);
    } else if (!(*m)["merge"].is_array()) {
        Modkit::error("merge_error", wanted + " (Found an object, not an array)");
    } else {
        const Json& entries = (*m)["merge"];
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].is_object())
                _mergeJson(base, entries[i], id);
            else
                warn("JSON merge failed (" + id + "), entry " + std::to_string(i) +
                     " is not an object");
    }
}

std::vector<JSONParseFormat::SignatureElement>
JSONParseFormat::_getTargetSignature(const std::string& target, bool quiet) const {
    std::vector<SignatureElement> signature;
    for (const std::string& part : Util::uSplit(target, ".")) {
        const std::vector<std::string> pieces = Util::uSplit(part, "[");
        SignatureElement element{pieces[0], {}};
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const std::string digits = Util::uTrimFinalCharIf(pieces[i], "]");
            const std::optional<int> n = index(digits);
            if (!n) {
                if (!quiet)
                    warn("JSON merge error: found invalid array index (" + digits +
                         ") in signature (" + target + ")");
                break;
            }
            element.arrayIndeces.push_back(*n);
        }
        signature.push_back(std::move(element));
    }
    return signature;
}

std::string JSONParseFormat::_targSigElementToString(const SignatureElement& element) {
    std::string text = element.value;
    for (int i : element.arrayIndeces)
        if (i >= 0) ((text += "[") += std::to_string(i)) += "]";
    return text;
}

void JSONParseFormat::_mergeJson(Json& base, const Json& entry, const std::string& id) const {
    std::vector<SignatureElement> signature;
    if (const std::optional<std::string> target = targetText(entry))
        signature = _getTargetSignature(*target);
    if (signature.empty()) {
        warn("JSON merge failed (" + id + "), sig was []");
        return;
    }
    Descent state;
    Json* current = &base;
    std::string path;
    for (const SignatureElement& element : signature) {
        const Descent* reached = _descend(current, element, path, state);
        current = reached ? reached->next : nullptr;
        if (!path.empty()) path += ".";
        path += _targSigElementToString(element);
        if (!current) {
            warn("JSON merge failed (" + id + "), could not find object \"" + path + "\")");
            return;
        }
    }
    const Json payload = entry.contains("payload") ? entry["payload"] : Json();
    _inject(state.parent, state.target, state.arrIndex, payload, path);
}

JSONParseFormat::Descent* JSONParseFormat::_descend(Json* value, const SignatureElement& element,
                                                    const std::string& path, Descent& state) const {
    if (!value) return nullptr;
    if (!value->is_object() || !value->contains(element.value)) {
        warn("JSON merge error : object (" + path + ") has no field (" + element.value + ")");
        return nullptr;
    }
    Json& member = (*value)[element.value];
    state = Descent{&member, value, element.value, -1};
    if (element.arrayIndeces.empty()) return &state;
    if (!member.is_array()) return nullptr;
    Json* array = &member;
    std::string local = path + "." + element.value;
    const std::vector<int>& indices = element.arrayIndeces;
    // After an index warning the entry is skipped: no element stands for the target.
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const auto i = static_cast<std::size_t>(indices[k]);
        if (i >= array->size()) {
            warn("JSON merge error : array index (" + std::to_string(i) +
                 ") out of bounds on target \"" + local + "\" with length " +
                 std::to_string(array->size()));
            return nullptr;
        }
        Json* element = &(*array)[i];
        state.parent = array;
        state.next = element;
        state.arrIndex = indices[k];
        if (k + 1 < indices.size()) {
            if (!element->is_array()) {
                warn("JSON merge error : invalid array access [" + std::to_string(i) +
                     "] on target \"" + local + "\"");
                return nullptr;
            }
            array = element;
        }
        ((local += "[") += std::to_string(i)) += "]";
    }
    return &state;
}

void JSONParseFormat::_inject(Json* parent, const std::string& member, int index,
                              const Json& payload, const std::string& path) const {
    if (index == -1) {
        if (!parent->is_object()) return;
        if (parent->contains(member))
            _mergeObjects((*parent)[member], payload, path);
        else
            (*parent)[member] = payload;
        return;
    }
    if (!parent->is_array()) return;
    const auto i = static_cast<std::size_t>(index);
    if (i < parent->size())
        _mergeObjects((*parent)[i], payload, path);
    else
        warn("JSON merge failed, array index (" + std::to_string(i) +
             ") out of bounds for array of length (" + std::to_string(parent->size()) + ") at " +
             path);
}

void JSONParseFormat::_mergeObjects(Json& base, const Json& payload,
                                    const std::string& path) const {
    if (base.is_array() != payload.is_array()) {
        warn("JSON can't merge @ (" + path + ") because base is (" + kind(base) +
             ") but payload is (" + kind(payload) + ")");
        return;
    }
    // Two arrays, or a plain value on either side: the payload replaces.
    if (!base.is_object() || !payload.is_object()) {
        base = payload;
        return;
    }
    for (const auto& [name, value] : payload.items()) {
        if (!base.contains(name)) {
            base[name] = value;
            continue;
        }
        Json& have = base[name];
        if (have.is_array() != value.is_array()) {
            warn("Can't merge field (" + name + ") @ (" + path + ") because base is (" +
                 kind(have) + ") but payload is (" + kind(value) + ")");
            continue;
        }
        _mergeObjects(have, value, path + "." + name);
    }
}

bool JSONParseFormat::isPrimitive(const Json& value) {
    return value.is_string() || value.is_number() || value.is_boolean();
}

} // namespace modkit::format
