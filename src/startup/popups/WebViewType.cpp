/*
 * Turns a page name into its enum member by searching a fixed table of pairs.
 */
#include "startup/popups/WebViewType.h"

#include <array>
#include <utility>

std::optional<WebViewType> WebViewTypeFromName(std::string_view name) {
    // A new enum member needs its own entry here, or its name will not be found.
    static constexpr std::array<std::pair<std::string_view, WebViewType>, 11> kNames = {{
        {"MoneyLaw", WebViewType::MoneyLaw},
        {"TradeLaw", WebViewType::TradeLaw},
        {"Info", WebViewType::Info},
        {"Help", WebViewType::Help},
        {"TermsOfService", WebViewType::TermsOfService},
        {"PrivacyPolicy", WebViewType::PrivacyPolicy},
        {"CopyRight", WebViewType::CopyRight},
        {"Support", WebViewType::Support},
        {"NftAssist", WebViewType::NftAssist},
        {"EndSupport", WebViewType::EndSupport},
        {"ClosureInformation", WebViewType::ClosureInformation},
    }};
    // Only an exact, case-sensitive match counts, so "info" or an empty name runs through the
    // table and gives none.
    for (const auto& [memberName, type] : kNames)
        if (memberName == name) return type;
    return std::nullopt;
}
