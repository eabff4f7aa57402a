#pragma once
// The web pages the web view popup shows.
#include <cstdint>
#include <optional>
#include <string_view>

enum class WebViewType : std::int32_t {
    MoneyLaw = 1,
    TradeLaw = 2,
    Info = 3,
    Help = 4,
    TermsOfService = 5,
    PrivacyPolicy = 6,
    CopyRight = 7,
    Support = 8,
    NftAssist = 9,
    EndSupport = 10,
    ClosureInformation = 11,
};

// The member named exactly `name`, or none.
std::optional<WebViewType> WebViewTypeFromName(std::string_view name);
