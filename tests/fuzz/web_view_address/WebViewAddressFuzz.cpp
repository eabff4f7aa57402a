// The web view's check of the addresses from data: any bytes are inspected with and without the
// loopback allowance; an allowed address is a https one (or http to the loopback host when
// allowed), and the stamped form of it stays allowed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "outgame/common/WebViewAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const WebViewAddress::Check strict = WebViewAddress::Inspect(address, false);
    const WebViewAddress::Check loose = WebViewAddress::Inspect(address, true);
    if (strict.allowed && !loose.allowed) std::abort();
    if (strict.allowed != strict.reason.empty()) std::abort();
    if (!loose.allowed) return 0;
    std::tm time{};
    time.tm_year = 126;
    time.tm_mday = 1;
    const std::string stamped = WebViewAddress::WithTimeStamp(std::string(address), time);
    if (stamped.size() != address.size() + 15) std::abort();
    if (address.size() + 15 <= 2048 && !WebViewAddress::Inspect(stamped, true).allowed) std::abort();
    return 0;
}
