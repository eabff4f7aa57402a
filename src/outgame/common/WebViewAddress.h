#pragma once
// The one check of the addresses that the web view takes from data (master data, the string
// table): only https to a host; http only to the loopback host, and only when allowed (developer
// builds). Anything else is refused with the reason.
#include <ctime>
#include <string>
#include <string_view>

class WebViewAddress {
  public:
    struct Check {
        bool allowed = false;
        // Why it was refused; empty when allowed.
        std::string reason;
    };
    static Check Inspect(std::string_view address, bool allowLoopbackHttp);

    // The address with the time stamp: "&" when it already has a query, else "?", then the
    // 14 digits yyyyMMddHHmmss of the local time given.
    static std::string WithTimeStamp(const std::string& address, const std::tm& localTime);
};
