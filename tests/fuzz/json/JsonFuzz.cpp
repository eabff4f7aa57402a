// The JSON helpers: parsing, and every typed read of every member of what parses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/json/JsonUtil.h"

namespace {

using engine::json::Json;
using engine::json::JsonFieldError;

// Parses the text and, if the root is an object, tries each member as ten different types, then
// descends into the member's value. A JsonFieldError is an accepted answer to a mismatched type;
// any other exception escapes and ends the run. What the reads return is not checked.
template <class T>
void ReadAs(const Json& object, const std::string& key) {
    try {
        T target{};
        engine::json::ReadTo(object, key, target);
        (void)engine::json::GetOptional<T>(object, key);
    } catch (const JsonFieldError&) {
    }
}

// The harness's own recursion stops where no record of the game nests.
void ReadMembers(const Json& object, int depth = 0) {
    // An array ends the descent, so objects inside arrays are not visited. The root has depth 0,
    // which makes depth 64 the last one read.
    if (!object.is_object() || depth > 64) return;
    for (const auto& [key, value] : object.items()) {
        ReadAs<int>(object, key);
        ReadAs<unsigned>(object, key);
        ReadAs<std::int64_t>(object, key);
        ReadAs<std::uint16_t>(object, key);
        ReadAs<float>(object, key);
        ReadAs<double>(object, key);
        ReadAs<bool>(object, key);
        ReadAs<std::string>(object, key);
        ReadAs<std::vector<int>>(object, key);
        ReadAs<std::vector<std::string>>(object, key);
        ReadMembers(value, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::json::NestsDeeperThan(fuzz::AsText(data, size), 64);
    std::string error;
    const std::optional<Json> parsed = engine::json::TryParse(fuzz::AsText(data, size), &error);
    // Text that fails to parse stops here, so the optional reads below only see text that TryParse
    // accepted.
    if (!parsed) return 0;
    ReadMembers(*parsed);
    try {
        (void)engine::json::ToOptional<int>(*parsed);
    } catch (const JsonFieldError&) {
    }
    (void)engine::json::ParseOptional<std::vector<int>>(fuzz::AsText(data, size), &error);
    return 0;
}
