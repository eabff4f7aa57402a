#pragma once
// Limits of one content-delivery request. Zero keeps the defaults: HttpRequest's connect and stall
// limits always apply, so a request never hangs; the whole-request limit defaults to the request's
// own (ContentDeliveryManager::kMetadataTotalTimeout for the metadata, none for a download).
#include <chrono>

namespace Orvex {

struct RequestTimeouts {
    std::chrono::milliseconds connect{0};
    std::chrono::seconds stall{0};
    std::chrono::seconds total{0};
};

}  // namespace Orvex
