#pragma once
// The rules of the members a request brings: present, of their kind, and within a range. The
// functions' bodies and the admin forms are checked with them before anything is applied.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace localserver {

enum class MemberKind { Text, Integer, List };

// A member: present, of its kind, and within [min, max] (for a text, its length in bytes; for a
// list, its number of entries).
struct MemberRule {
    std::string_view name;
    MemberKind kind;
    std::int64_t min;
    std::int64_t max;
};

// Why the member of the object breaks its rule ("is missing", "is not an integer", "is out of the
// range 1..5" ...); empty when it keeps it.
std::string BrokenRule(const MemberRule& rule, const nlohmann::json& object);

}  // namespace localserver
