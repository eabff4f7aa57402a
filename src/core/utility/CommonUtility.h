#pragma once
// Shared operations of the application core: version comparison and deep copies.
#include <memory>
#include <string_view>

#include "engine/json/JsonUtil.h"

class CommonUtility {
  public:
    // Compares two versions "major.minor[.build[.revision]]": negative when v1 is lower, 0 when
    // equal, positive when higher. Each component is a non-negative decimal 32-bit integer;
    // blanks around a component and a leading '+' are accepted. Components compare in order and
    // an absent one ranks below any present one, so 1.2 < 1.2.0.
    //
    // Malformed input raises, v1 read before v2 and each component in order:
    //   ArgumentException             fewer than two or more than four components
    //   FormatException               a component that is not a number (the message
    //                                 "Invalid version format. Please use 'major.minor.patch'."
    //                                 is also written to standard output)
    //   OverflowException             a component beyond the 32-bit range
    //   ArgumentOutOfRangeException   a negative component
    static int CompareVersions(std::string_view v1, std::string_view v2);

    // A new object with the content of src, made by a round trip through JSON (its to_json and
    // from_json), so only what the JSON form holds is copied.
    template <class T>
    static T DeepCopy(const T& src) {
        return engine::json::Json(src).template get<T>();
    }
    // None for none.
    template <class T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& src) {
        if (src == nullptr) return nullptr;
        return std::make_shared<T>(DeepCopy(*src));
    }
};
