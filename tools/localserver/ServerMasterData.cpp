#include "ServerMasterData.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "masterdata/SqlCipherDatabase.h"
#include "masterdata/tables/AppTables.h"

namespace localserver {

namespace {

using KorvoMasterData::MasterAppSetting;

constexpr int kStaminaRechargeIntervalId = 3;
constexpr int kStaminaRechargeValueId = 4;

// The whole text as one number of T; none when it is anything else.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

bool ServerMasterData::Open(const std::string& path, const std::string& password, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = "the master data " + path + ": " + why;
        return false;
    };
    Orvex::SqlCipherDatabase database;
    std::string why;
    if (!database.Open(path, password, Orvex::SqlCipherSettings{},
                       Orvex::SqlCipherDatabase::OpenMode::ReadOnly, &why) ||
        !database.CheckReadable(&why))
        return fail("cannot be read (" + why + ")");

    std::vector<MasterAppSetting> rows;
    if (!database.Select(
            "SELECT * FROM master_app_settings", {}, MasterAppSetting::Schema(),
            [&rows]() -> void* { return static_cast<MasterAppSetting::Columns*>(&rows.emplace_back()); },
            &why))
        return fail("the table master_app_settings cannot be read (" + why + ")");
    std::map<int, std::string> values;
    for (const MasterAppSetting& row : rows)
        values[row.id] = row.value;
    const auto setting = [&](int id) -> const std::string* {
        const auto it = values.find(id);
        return it == values.end() ? nullptr : &it->second;
    };

    const std::string* interval = setting(kStaminaRechargeIntervalId);
    if (!interval) return fail("master_app_settings has no row 3 (StaminaRechargeInterval)");
    const std::optional<double> minutes = WholeNumber<double>(*interval);
    if (!minutes || !std::isfinite(*minutes) || *minutes <= 0)
        return fail("app setting 3 (StaminaRechargeInterval) is not a positive number of minutes");
    const std::string* value = setting(kStaminaRechargeValueId);
    if (!value) return fail("master_app_settings has no row 4 (StaminaRechargeValue)");
    const std::optional<int> perRefill = WholeNumber<int>(*value);
    if (!perRefill || *perRefill <= 0)
        return fail("app setting 4 (StaminaRechargeValue) is not a positive integer");
    stamina_ = {*minutes, *perRefill};
    return true;
}

}  // namespace localserver
