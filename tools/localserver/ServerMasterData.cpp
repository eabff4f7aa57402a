#include "ServerMasterData.h"

#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "engine/text/ParseWhole.h"
#include "masterdata/SqlCipherDatabase.h"
#include "masterdata/columns/MasterAppSettingColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterColumns.gen.h"
#include "masterdata/columns/MasterCharacterColumns.gen.h"
#include "masterdata/columns/MasterEquipmentColumns.gen.h"
#include "masterdata/columns/MasterItemColumns.gen.h"

namespace localserver {

namespace {

using engine::text::ParseWhole;

constexpr int kDailyChangeTimeId = 1;
constexpr int kStaminaRechargeIntervalId = 3;
constexpr int kStaminaRechargeValueId = 4;

// "HH:MM:SS" as seconds after midnight; none for anything else.
std::optional<int> SecondsOfDay(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const std::optional<int> hours = ParseWhole<int>(text.substr(0, 2));
    const std::optional<int> minutes = ParseWhole<int>(text.substr(3, 2));
    const std::optional<int> seconds = ParseWhole<int>(text.substr(6, 2));
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    return (*hours * 60 + *minutes) * 60 + *seconds;
}

// Every row of the table into rows; false and why when the table cannot be read.
template <class Columns>
bool ReadTable(Orvex::SqlCipherDatabase& database, const char* table, std::vector<Columns>& rows,
               std::string& why) {
    return database.Select(
        std::string("SELECT * FROM ") + table, {}, Columns::Schema(),
        [&rows]() -> void* { return &rows.emplace_back(); }, &why);
}

template <class Columns>
bool ReadIds(Orvex::SqlCipherDatabase& database, const char* table, std::set<int>& ids, std::string& why) {
    std::vector<Columns> rows;
    if (!ReadTable(database, table, rows, why)) return false;
    for (const Columns& row : rows)
        ids.insert(row.id);
    return true;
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

    std::vector<KorvoMasterData::MasterAppSettingColumns> rows;
    if (!ReadTable(database, "master_app_settings", rows, why))
        return fail("the table master_app_settings cannot be read (" + why + ")");
    std::map<int, std::string> values;
    for (const auto& row : rows)
        values[row.id] = row.value;
    const auto setting = [&](int id) -> const std::string* {
        const auto it = values.find(id);
        return it == values.end() ? nullptr : &it->second;
    };

    const std::string* interval = setting(kStaminaRechargeIntervalId);
    if (!interval) return fail("master_app_settings has no row 3 (StaminaRechargeInterval)");
    const std::optional<double> minutes = ParseWhole<double>(*interval);
    if (!minutes || !std::isfinite(*minutes) || *minutes <= 0)
        return fail("app setting 3 (StaminaRechargeInterval) is not a positive number of minutes");
    const std::string* value = setting(kStaminaRechargeValueId);
    if (!value) return fail("master_app_settings has no row 4 (StaminaRechargeValue)");
    const std::optional<int> perRefill = ParseWhole<int>(*value);
    if (!perRefill || *perRefill <= 0)
        return fail("app setting 4 (StaminaRechargeValue) is not a positive integer");
    stamina_ = {*minutes, *perRefill};
    const std::string* changeTime = setting(kDailyChangeTimeId);
    if (!changeTime) return fail("master_app_settings has no row 1 (DateChangeTime)");
    const std::optional<int> changeSeconds = SecondsOfDay(*changeTime);
    if (!changeSeconds) return fail("app setting 1 (DateChangeTime) is not a time HH:MM:SS");
    dailyChangeSeconds_ = *changeSeconds;

    const auto table = [&](const char* name, bool read) {
        if (!read) fail("the table " + std::string(name) + " cannot be read (" + why + ")");
        return read;
    };
    return table("master_quests", ReadTable(database, "master_quests", quests_, why)) &&
           table("master_feature_open_conditions",
                 ReadTable(database, "master_feature_open_conditions", featureConditions_, why)) &&
           table("master_characters",
                 ReadIds<KorvoMasterData::MasterCharacterColumns>(database, "master_characters", characters_,
                                                                  why)) &&
           table("master_assist_characters", ReadIds<KorvoMasterData::MasterAssistCharacterColumns>(
                                                 database, "master_assist_characters", assists_, why)) &&
           table("master_items",
                 ReadIds<KorvoMasterData::MasterItemColumns>(database, "master_items", items_, why)) &&
           table("master_equipments", ReadIds<KorvoMasterData::MasterEquipmentColumns>(
                                          database, "master_equipments", equipment_, why));
}

}  // namespace localserver
