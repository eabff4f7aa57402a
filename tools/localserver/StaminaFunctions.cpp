// Stamina recoveries: StaminaRecover adds the stamina of a gem (Stone) or advert (AdCm) recovery.
// Each type has its day limit (master_stamina_recovers, counted per game day); the n-th gem
// recovery of a day costs n times the price of the first (master_app_commons,
// StaminaRecoverByGem), unpaid gems spent before paid; no recovery takes the AP past 999. Friend
// gifts (type 3) are another function's. A refusal names the type, the count or the balance and
// changes nothing.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/StaminaRecords.h"
#include "core/time/TimeUtility.h"

namespace localserver {

namespace {

namespace records = KorvoFunctionApp;
using KorvoFunctionApp::StaminaRecoverType;

// The AP no recovery may take the player past (ProjectDefinition.NumApMax).
constexpr int kMaxRecoveredAp = 999;

constexpr StaminaRecoverType kRecoveredTypes[] = {StaminaRecoverType::AdCm, StaminaRecoverType::Stone};

std::string CounterOf(int recoverType) {
    return "staminaRecover." + std::to_string(recoverType);
}

JstDateTime JstOfMicroseconds(std::int64_t unixMicroseconds) {
    return TimeUtility::UtcToJst(TimeUtility::UnixEpochUtc + std::chrono::microseconds(unixMicroseconds));
}

}  // namespace

std::shared_ptr<records::StaminaRechargeData> BackendFunctions::RechargeDataOf(const PlayerRecord& player,
                                                                               const StaminaRefill& refill) {
    auto data = std::make_shared<records::StaminaRechargeData>();
    data->ap = player.ap;
    data->RechargeTime = JstOfMicroseconds(player.apRechargeAt);
    data->SecondsToRecharge =
        static_cast<std::int32_t>((refill.remaining + kMicrosecondsPerSecond - 1) / kMicrosecondsPerSecond);
    return data;
}

int BackendFunctions::StaminaRecoveriesToday(const std::string& userId, int recoverType, std::int64_t now) {
    const BackendStore::DailyCount counted = store_.DailyCounter(userId, CounterOf(recoverType));
    return CountOnDay(counted.count, counted.day, Today(now));
}

std::shared_ptr<records::PlayerStaminaRecoverData> BackendFunctions::StaminaRecoverOf(
    const std::string& userId, std::int64_t now) {
    auto data = std::make_shared<records::PlayerStaminaRecoverData>();
    data->targetDate = TimeUtility::GetJst(GameDayStart(Today(now), master_.DailyChangeSeconds()));
    data->recoverData.emplace();
    for (const StaminaRecoverType type : kRecoveredTypes)
        if (master_.StaminaRecoveryOf(static_cast<int>(type)))
            data->recoverData->push_back({static_cast<std::int32_t>(type),
                                          StaminaRecoveriesToday(userId, static_cast<int>(type), now)});
    return data;
}

FunctionAnswer BackendFunctions::StaminaRecover(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    const int type = static_cast<int>(call.Integer("recoverType"));
    const std::string named = "StaminaRecover: recoverType " + std::to_string(type);
    if (type == static_cast<int>(StaminaRecoverType::Friend))
        return Invalid(named + " (Friend) is a friend's gift, not a recovery");
    const std::optional<StaminaRecovery> recovery = master_.StaminaRecoveryOf(type);
    if (!recovery) return Invalid(named + " has no row in master_stamina_recovers");
    const bool byGems = type == static_cast<int>(StaminaRecoverType::Stone);
    const std::optional<int> basePrice = master_.GemRecoveryPrice();
    if (byGems && !basePrice) return Invalid(named + ": master_app_commons has no StaminaRecoverByGem row");

    const int done = StaminaRecoveriesToday(call.userId, type, call.now);
    if (done >= recovery->dayLimit)
        return Invalid(named + ": count " + std::to_string(done) + " of " +
                       std::to_string(recovery->dayLimit) + " today, none left");
    Refill(*player, call.now);
    if (std::int64_t{player->ap} + recovery->stamina > kMaxRecoveredAp)
        return Invalid(named + ": ap " + std::to_string(player->ap) + " + " +
                       std::to_string(recovery->stamina) + " is above " + std::to_string(kMaxRecoveredAp));
    if (byGems) {
        const std::int64_t price = std::int64_t{*basePrice} * (done + 1);
        const std::int64_t balance = std::int64_t{player->stonePaid} + player->stoneUnpaid;
        if (balance < price)
            return Invalid(named + ": balance " + std::to_string(balance) + " gems is below the price " +
                           std::to_string(price));
        SpendGems(*player, price);
        store_.SetGems(call.userId, player->stonePaid, player->stoneUnpaid);
    }
    player->ap += recovery->stamina;
    // Brought to now again: a stamina now full holds its next step one interval ahead.
    const StaminaRefill after = Refill(*player, call.now);
    store_.SetStamina(call.userId, player->ap, player->apRechargeAt);
    store_.SetDailyCounter(call.userId, CounterOf(type), {done + 1, Today(call.now)});

    records::StaminaRecoverResponseData data;
    data.rechargeData = RechargeDataOf(*player, after);
    data.virtualCurrency = std::make_shared<records::VirtualCurrencyInfo>(
        records::VirtualCurrencyInfo{player->stonePaid, player->stoneUnpaid, player->gold});
    data.playerStaminaRecover = StaminaRecoverOf(call.userId, call.now);
    return FunctionAnswer::Success(records::WriteRecord(data));
}

}  // namespace localserver
