/*
 * Loads the master rows into memory once and then serves lookups from there. Open checks the
 * database and the app settings first, then reads the tables; a problem met on the way becomes one
 * line of error text and a false result. The database is local to Open, so the lookups never touch
 * the file, and the pointers they return lead into this object's own containers. They stay usable
 * only while the object lives and its rows are not read again.
 */
#include "ServerMasterData.h"

#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/records/master/MasterTableReader.h"
#include "engine/text/ParseWhole.h"
#include "masterdata/SqlCipherDatabase.h"

namespace localserver {

namespace {

namespace tables = KorvoFunctionApp::AzureFunction::Model::MasterTable;
using engine::text::ParseWhole;

constexpr int kDailyChangeTimeId = 1;
constexpr int kStaminaRechargeIntervalId = 3;
constexpr int kStaminaRechargeValueId = 4;
// ReviewStartStageId, ReviewCancelLimit, ReviewRepostDays.
constexpr int kReviewStartStageId = 5;
// The last id of the review range; Open walks from kReviewStartStageId to here, so the three ids
// must stay consecutive.
constexpr int kReviewRepostDaysId = 7;
// SystemType.StaminaRecoverByGem of master_app_commons.
constexpr int kStaminaRecoverByGem = 2;

// "HH:MM:SS" as seconds after midnight; none for anything else.
std::optional<int> SecondsOfDay(std::string_view text) {
    // The fixed length and colon positions make the substr calls below valid and demand leading
    // zeros: "5:30:15" is refused.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const std::optional<int> hours = ParseWhole<int>(text.substr(0, 2));
    const std::optional<int> minutes = ParseWhole<int>(text.substr(3, 2));
    const std::optional<int> seconds = ParseWhole<int>(text.substr(6, 2));
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    // For example "05:30:15" gives (5 * 60 + 30) * 60 + 15 = 19815.
    return (*hours * 60 + *minutes) * 60 + *seconds;
}

// The record type selects the table; duplicate ids collapse into one entry, which is enough for
// the Has... checks.
template <class Record>
std::set<int> IdsOf(Orvex::SqlCipherDatabase& database) {
    std::set<int> ids;
    for (const Record& row : tables::ReadMasterTable<Record>(database))
        ids.insert(row.id);
    return ids;
}

// The integer columns of a query's rows; table names the table in the error. Used where the back
// end's own record of a table lacks the columns read (master_stamina_recovers has no type column
// in it, master_quest_area_resources other columns).
std::vector<std::vector<int>> ReadIntegerRows(Orvex::SqlCipherDatabase& database, const char* sql,
                                              const char* table) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.Handle(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        // The message is copied before finalize, since SQLite may overwrite its error text on a
        // later call.
        const std::string why = sqlite3_errmsg(database.Handle());
        sqlite3_finalize(statement);
        throw tables::MasterTableReadError(std::string(table) + " cannot be read (" + why + ")");
    }
    std::vector<std::vector<int>> rows;
    int rc = SQLITE_OK;
    // The loop ends on any result other than a row, so rc must be checked afterwards to tell the
    // end of the table from a read error.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<int>& row = rows.emplace_back();
        // SQLite converts each column to an integer, and a NULL arrives as 0.
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(sqlite3_column_int(statement, column));
    }
    // Finalizing comes before the check of rc, so the statement is released on the throwing path
    // too.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw tables::MasterTableReadError(std::string(table) + " cannot be read");
    return rows;
}

// The rows of master_stamina_recovers by type, in table order (a later row of a type replaces an
// earlier one).
std::map<int, StaminaRecovery> ReadStaminaRecoveries(Orvex::SqlCipherDatabase& database) {
    // The indexes used below follow the column order of the SELECT: 0 is the type, 1 the stamina,
    // 2 the day limit. Changing one means changing the other.
    std::map<int, StaminaRecovery> recoveries;
    for (const std::vector<int>& row : ReadIntegerRows(
             database, "SELECT stamina_recover_type, stamina, day_limit FROM master_stamina_recovers",
             "master_stamina_recovers"))
        recoveries[row[0]] = {row[1], row[2]};
    return recoveries;
}

// A linear scan in table order, so the first of several rows with one id wins. The pointer refers
// to an element of the vector passed in, which must therefore outlive it and not be reallocated.
template <class Record>
const Record* FirstWithId(const std::vector<Record>& rows, int id) {
    for (const Record& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

const tables::MasterEquipment* ServerMasterData::Equipment(int id) const {
    const auto it = equipment_.find(id);
    return it == equipment_.end() ? nullptr : &it->second;
}

// Returns a copy, unlike the row lookups, so the result does not depend on this object's lifetime.
std::optional<StaminaRecovery> ServerMasterData::StaminaRecoveryOf(int recoverType) const {
    const auto it = staminaRecoveries_.find(recoverType);
    if (it == staminaRecoveries_.end()) return std::nullopt;
    return it->second;
}

const MasterItem* ServerMasterData::Item(int id) const {
    return FirstWithId(itemRows_, id);
}

const MasterItemUse* ServerMasterData::ItemUse(int id) const {
    return FirstWithId(itemUses_, id);
}

const MasterSelectBoxDetail* ServerMasterData::SelectBoxDetail(int id) const {
    return FirstWithId(selectBoxDetails_, id);
}

const MasterQuest* ServerMasterData::Quest(int id) const {
    return FirstWithId(quests_, id);
}

// A quest without area rows has no entry in the map, which is how it comes to 0.
int ServerMasterData::QuestAreaCount(int questId) const {
    const auto it = areaCounts_.find(questId);
    return it == areaCounts_.end() ? 0 : it->second;
}

// Members are filled as the reading proceeds, so after a false result some may already hold new
// values; the object should be used only after true.
bool ServerMasterData::Open(const std::string& path, const std::string& password, std::string* error) {
    // Returning false from here lets each check report and leave in one statement; error may be
    // null when the caller does not want the text.
    const auto fail = [&](const std::string& why) {
        if (error) *error = "the master data " + path + ": " + why;
        return false;
    };
    Orvex::SqlCipherDatabase database;
    std::string why;
    // SQLCipher does not notice a wrong key until a page is read, so a successful Open alone would
    // not prove the password; CheckReadable has to follow it.
    if (!database.Open(path, password, Orvex::SqlCipherSettings{},
                       Orvex::SqlCipherDatabase::OpenMode::ReadOnly, &why) ||
        !database.CheckReadable(&why))
        return fail("cannot be read (" + why + ")");
    try {
        // Settings are gathered by id first, as text. A null value becomes empty text, so its row
        // still counts as present and is judged by the format checks instead of being reported as
        // missing.
        std::map<int, std::string> values;
        for (const tables::MasterAppSetting& row :
             tables::ReadMasterTable<tables::MasterAppSetting>(database))
            values[row.id] = row.value.value_or("");
        const auto setting = [&](int id) -> const std::string* {
            const auto it = values.find(id);
            return it == values.end() ? nullptr : &it->second;
        };

        const std::string* interval = setting(kStaminaRechargeIntervalId);
        if (!interval) return fail("master_app_settings has no row 3 (StaminaRechargeInterval)");
        const std::optional<double> minutes = ParseWhole<double>(*interval);
        // The finite check is needed besides the comparison: NaN <= 0 is false, so NaN would
        // otherwise pass, as would infinity. Fractions of a minute are allowed by the type.
        if (!minutes || !std::isfinite(*minutes) || *minutes <= 0)
            return fail("app setting 3 (StaminaRechargeInterval) is not a positive number of minutes");
        const std::string* value = setting(kStaminaRechargeValueId);
        if (!value) return fail("master_app_settings has no row 4 (StaminaRechargeValue)");
        const std::optional<int> perRefill = ParseWhole<int>(*value);
        if (!perRefill || *perRefill <= 0)
            return fail("app setting 4 (StaminaRechargeValue) is not a positive integer");
        // Set only once both values have passed, so the pair is never half replaced.
        stamina_ = {*minutes, *perRefill};
        const std::string* changeTime = setting(kDailyChangeTimeId);
        if (!changeTime) return fail("master_app_settings has no row 1 (DateChangeTime)");
        const std::optional<int> changeSeconds = SecondsOfDay(*changeTime);
        if (!changeSeconds) return fail("app setting 1 (DateChangeTime) is not a time HH:MM:SS");
        dailyChangeSeconds_ = *changeSeconds;
        // The order must match the setting ids: id 6 goes to index 6 - 5 = 1, the cancel limit.
        // Another id in the range needs another pointer here.
        int* const reviewFields[] = {&review_.startStageId, &review_.cancelLimit, &review_.repostDays};
        for (int id = kReviewStartStageId; id <= kReviewRepostDaysId; ++id) {
            const std::string* text = setting(id);
            const std::optional<int> whole = text ? ParseWhole<int>(*text) : std::nullopt;
            // Zero is accepted here, unlike in the stamina settings, and a missing row shares the
            // message of a malformed one.
            if (!whole || *whole < 0)
                return fail("app setting " + std::to_string(id) +
                            " is missing or not a whole number of 0 or more");
            *reviewFields[id - kReviewStartStageId] = *whole;
        }

        quests_ = tables::ReadMasterTable<MasterQuest>(database);
        schedules_ = tables::ReadMasterTable<MasterQuestSchedule>(database);
        rewards_ = tables::ReadMasterTable<MasterQuestReward>(database);
        ranks_ = tables::ReadMasterTable<MasterPlayerRank>(database);
        areaCounts_.clear();
        // The grouping yields one row per quest with its highest area number, not the number of
        // its rows: areas 1 and 3 give 3.
        for (const std::vector<int>& row : ReadIntegerRows(
                 database, "SELECT quest_id, MAX(area) FROM master_quest_area_resources GROUP BY quest_id",
                 "master_quest_area_resources"))
            areaCounts_[row[0]] = row[1];
        featureConditions_ = tables::ReadMasterTable<MasterFeatureOpenCondition>(database);
        characters_ = IdsOf<tables::MasterCharacter>(database);
        assists_ = IdsOf<tables::MasterAssistCharacter>(database);
        itemRows_ = tables::ReadMasterTable<MasterItem>(database);
        // The ids are also kept in a set, so HasItem need not scan the rows.
        for (const MasterItem& row : itemRows_)
            items_.insert(row.id);
        itemUses_ = tables::ReadMasterTable<MasterItemUse>(database);
        selectBoxDetails_ = tables::ReadMasterTable<MasterSelectBoxDetail>(database);
        characterGrowth_.Read(database);
        loginBonuses_ = tables::ReadMasterTable<MasterLoginBonus>(database);
        loginBonusConditions_ = tables::ReadMasterTable<MasterLoginBonusCondition>(database);
        loginBonusDetails_ = tables::ReadMasterTable<MasterLoginBonusDetail>(database);
        loginBonusRewards_ = tables::ReadMasterTable<MasterLoginBonusReward>(database);
        // emplace keeps an existing entry, so the first row of an equipment id wins, while for
        // stamina recoveries the last one does.
        for (tables::MasterEquipment& row : tables::ReadMasterTable<tables::MasterEquipment>(database))
            equipment_.emplace(row.id, std::move(row));
        staminaRecoveries_ = ReadStaminaRecoveries(database);
        gemRecoveryPrice_.reset();
        // Only the first matching row sets the price; the reset above makes the emptiness test
        // work on a fresh value. No matching row is not an error and leaves the price empty.
        for (const tables::MasterAppCommon& row : tables::ReadMasterTable<tables::MasterAppCommon>(database))
            if (row.system_type == kStaminaRecoverByGem && !gemRecoveryPrice_) gemRecoveryPrice_ = row.amount;
    } catch (const tables::MasterTableReadError& unreadable) {
        // Turns a table that cannot be read into the same one-line error as a bad setting; only
        // MasterTableReadError is caught, other exceptions reach the caller.
        return fail(unreadable.what());
    }
    return true;
}

}  // namespace localserver
