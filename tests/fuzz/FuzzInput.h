#pragma once
// Shared pieces of the fuzz targets: the input as text, and a log that does not echo to stderr
// (a reader that logs for each bad input would spend the fuzzer's time writing).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Debug.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz
