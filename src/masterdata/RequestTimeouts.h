#pragma once
// Limits of one content-delivery request. Zero keeps HttpRequest's defaults: a connect and a
// stall limit always apply, so a request never hangs.
#include <chrono>

namespace Orvex {

struct RequestTimeouts {
    std::chrono::milliseconds connect{0};
    std::chrono::seconds stall{0};
};

}  // namespace Orvex
