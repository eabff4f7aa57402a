// The player data cache's queries and rules: owned counts, feature locks, the local stamina refill,
// the monthly passes, the selected deck and the decks' battle power. None of them contacts the
// back end.
#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "backend/cache/IDeckBattlePower.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "core/utility/WrappingInt32.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/MissionTables.h"

using namespace KorvoFunctionApp;

namespace {

// Item ids that stand for the wallet.
constexpr int kGoldItemId = 130000;
constexpr int kGemItemId = 150000;

DateTimeDuration Minutes(double minutes) {
    // Going through a floating-point minute type keeps fractions: 2.5 minutes becomes 150 seconds.
    // The cast cuts off whatever is finer than a DateTimeDuration tick.
    return std::chrono::duration_cast<DateTimeDuration>(
        std::chrono::duration<double, std::ratio<60>>(minutes));
}

// An absent list holds nothing, so callers need no check of their own.
bool Holds(const std::optional<std::vector<std::int32_t>>& list, std::int32_t value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The VIP monthly pass's master row, or null without master data.
const KorvoMasterData::MasterMonthlyPass* VipMonthlyPass() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master == nullptr || master->GetMasterMonthlyPass() == nullptr) return nullptr;
    return KorvoMasterData::MasterMonthlyPass::GetVipMonthlyPass(*master->GetMasterMonthlyPass());
}

// The installed stat engine; PlayerDataError naming the operation when there is none.
const IDeckBattlePower& DeckBattlePower(const char* operation) {
    // Looked up on each call instead of being kept, so the engine has to be installed by the time
    // a power is asked for, not when the cache is created.
    const IDeckBattlePower* power = Installed<const IDeckBattlePower>::Get();
    if (power == nullptr)
        throw PlayerDataError(std::string(operation) +
                              ": no stat engine is installed for the decks' battle power");
    return *power;
}

// The largest figure of the stored decks; PlayerDataError naming the operation without one.
template <class Figure>
std::int32_t LargestOverDecks(const std::optional<std::vector<ResDeckData>>& decks, const char* operation,
                              Figure figure) {
    // The decks are checked before the engine, so an empty cache is reported as such even when no
    // engine is installed either.
    if (!decks || decks->empty()) throw PlayerDataError(std::string(operation) + ": no deck is stored");
    const IDeckBattlePower& power = DeckBattlePower(operation);
    // Starting from the smallest value lets the first deck's figure win even if it is negative.
    std::int32_t largest = std::numeric_limits<std::int32_t>::min();
    for (const ResDeckData& deck : *decks)
        largest = std::max(largest, figure(power, deck));
    return largest;
}

bool VipPassPurchased() {
    // Passes on the PlayerDataError that GetMonthlyPassStatus throws when no purchase record is
    // stored.
    return PlayerDataManager::Instance()->GetMonthlyPassStatus(true).first ==
           PlayerDataManager::MonthlyPassPurchaseStat::Purchased;
}

}  // namespace

// The result holds whether ap has reached its maximum, whether this call added any, and the time
// until the next refill. The refill is worked out from the clock, so the call may come at any
// interval and catches up on what was missed.
PlayerDataManager::UpdateApResult PlayerDataManager::UpdateAp() {
    KorvoFunctionApp::PlayerData& player = Player("UpdateAp");
    KorvoFunctionApp::StaminaRechargeData& recharge =
        RequiredSection(StaminaRechargeData, "UpdateAp", "stamina recharge record");
    // A setting of 0 or less turns the local refill off. The check also protects the loop below,
    // which would never end if both the interval and the value were 0.
    if (staminaRechargeInterval <= 0 || staminaRechargeValue <= 0)
        return {false, false, recharge.RechargeTime - TimeUtility::JstNow()};
    const DateTimeDuration interval = Minutes(staminaRechargeInterval);
    if (player.ap >= player.maxAp) {
        // While ap is full, each call pushes the next refill a whole interval ahead. Time spent at
        // the maximum therefore earns nothing once ap is used.
        recharge.RechargeTime = TimeUtility::JstNow() + interval;
        return {true, false, DateTimeDuration::zero()};
    }
    bool changed = false;
    DateTimeDuration remaining = recharge.RechargeTime - TimeUtility::JstNow();
    // One pass for each missed refill. With a 5 minute interval, a value of 1, ap 10 and a refill
    // time 12 minutes ago, the remaining time goes from -12 to -7, -2 and 3 minutes; ap ends at 13
    // and 3 minutes are returned.
    while (remaining <= DateTimeDuration::zero()) {
        player.ap += staminaRechargeValue;
        // Leaves before the refill time is moved; the next call that still finds ap full sets it
        // anew in the branch above.
        if (player.ap >= player.maxAp) return {true, true, DateTimeDuration::zero()};
        // Advances from the previous refill time, not from now, so the part of an interval already
        // elapsed is not lost.
        recharge.RechargeTime += interval;
        remaining = recharge.RechargeTime - TimeUtility::JstNow();
        changed = true;
    }
    return {false, changed, remaining};
}

int PlayerDataManager::GetGemNum() const {
    const VirtualCurrencyInfo* wallet = PlayerData ? PlayerData->virtualCurrency.get() : nullptr;
    // Paid and unpaid stones count together: 30 paid and 120 unpaid give 150. Without a player
    // record or wallet the answer is 0.
    return wallet ? wallet->stonePaid + wallet->stoneUnpaid : 0;
}

int PlayerDataManager::GetGoldNum() const {
    const VirtualCurrencyInfo* wallet = PlayerData ? PlayerData->virtualCurrency.get() : nullptr;
    return wallet ? wallet->gold : 0;
}

int PlayerDataManager::GetItemNum(int itemId) const {
    // This check comes before the wallet ids, so gold and gems also read 0 here until an item list
    // is stored. GetGoldNum and GetGemNum do not depend on that list.
    if (!ItemListData) return 0;
    if (itemId == kGoldItemId) return GetGoldNum();
    if (itemId == kGemItemId) return GetGemNum();
    if (!ItemListData->items) return 0;
    for (const ItemInfo& item : *ItemListData->items)
        if (item.itemId == itemId) return item.num;
    return 0;
}

bool PlayerDataManager::IsOpenedFeature(FeatureType featureType) const {
    // Until a feature list is stored, every feature counts as locked.
    return Holds(openedFeatures, static_cast<std::int32_t>(featureType));
}

bool PlayerDataManager::IsUsingQuestItem(std::int32_t itemId) const {
    return QuestUseItemList && std::any_of(QuestUseItemList->begin(), QuestUseItemList->end(),
                                           [&](const UseItemData& item) { return item.itemId == itemId; });
}

bool PlayerDataManager::CanShowDailyBonus() const {
    if (!PlayerData || !PlayerData->loginData) return false;
    const LoginData& login = *PlayerData->loginData;
    // The bonus can be shown while the current login day is not among the rewarded ones: day 3
    // with {1, 2} gives true, with {1, 2, 3} false. An absent list also gives true.
    return !Holds(login.dailyBonusRewardIDs, login.loginDay);
}

// The pointer leads into the stored vector, so it must not be held across UpdateChanceLotteryData,
// which may append and reallocate.
ChanceLotteryData* PlayerDataManager::GetChanceLotteryData(std::int32_t chanceLotteryId) {
    if (!chanceLotteryDatas) return nullptr;
    const auto it =
        std::find_if(chanceLotteryDatas->begin(), chanceLotteryDatas->end(),
                     [&](const ChanceLotteryData& held) { return held.chanceLotteryId == chanceLotteryId; });
    return it == chanceLotteryDatas->end() ? nullptr : &*it;
}

std::int32_t PlayerDataManager::GetPlayerSelectedDeckNumber() const {
    // The save holds a zero-based position in DeckList, not a deck number, and defaults to the
    // first deck. A saved 2 with decks numbered 1, 2, 3 returns 3.
    const int index = LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    if (!DeckList || index < 0 || static_cast<std::size_t>(index) >= DeckList->size())
        throw PlayerDataError("GetPlayerSelectedDeckNumber: the saved deck index " + std::to_string(index) +
                              " is not one of the " + std::to_string(DeckList ? DeckList->size() : 0) +
                              " stored decks");
    return (*DeckList)[static_cast<std::size_t>(index)].deckNumber;
}

std::int32_t PlayerDataManager::PopNewCharaEffect() {
    // 0 signals an empty queue. Otherwise the oldest entry is removed and returned, so repeated
    // calls drain the list in order.
    if (newCharaEffectList.empty()) return 0;
    const std::int32_t first = newCharaEffectList.front();
    newCharaEffectList.erase(newCharaEffectList.begin());
    return first;
}

void PlayerDataManager::UpdateLocalDeckList(std::int32_t deckNum) {
    if (!DeckList) return;
    const auto deck = std::find_if(DeckList->begin(), DeckList->end(),
                                   [&](const ResDeckData& held) { return held.deckNumber == deckNum; });
    if (deck == DeckList->end()) return;
    // Fetched only once the deck is found, so an unknown deck number returns quietly even without
    // an engine.
    const IDeckBattlePower& power = DeckBattlePower("UpdateLocalDeckList");
    std::int32_t total = 0;
    if (deck->deckChara)
        for (ResDeckCharacterData& member : *deck->deckChara) {
            // Each member's power is stored on the member as well as summed, which keeps the
            // deck's total in step with its parts. A deck without a member list gets a total of 0.
            member.combatPower = power.GetClientCharacterBattlePower(member, *deck);
            total = wrapping::Add(total, member.combatPower);
        }
    deck->totalPower = total;
}

std::int32_t PlayerDataManager::CurrentMaximumDeckBattlePower() const {
    // Asks the engine afresh for each deck; the totalPower that UpdateLocalDeckList stores is not
    // read.
    return LargestOverDecks(DeckList, "CurrentMaximumDeckBattlePower",
                            [](const IDeckBattlePower& power, const ResDeckData& deck) {
                                return power.GetDeckBattlePower(deck);
                            });
}

std::int32_t PlayerDataManager::CurrentMaximumMainCharaBattlePower() const {
    return LargestOverDecks(DeckList, "CurrentMaximumMainCharaBattlePower",
                            [](const IDeckBattlePower& power, const ResDeckData& deck) {
                                return power.GetMainCharacterBattlePower(deck);
                            });
}

std::pair<PlayerDataManager::MonthlyPassPurchaseStat, int> PlayerDataManager::GetMonthlyPassStatus(
    bool isVipPass) const {
    if (!PlayerData || !PlayerData->purchaseData)
        throw PlayerDataError("GetMonthlyPassStatus: no purchase record is stored");
    const PurchaseData& purchase = *PlayerData->purchaseData;
    // An absent expiry and one of 0 are treated alike, as a pass that was never bought.
    const std::int64_t expiry =
        (isVipPass ? purchase.timestampToBuyMonthlyVipPassExpire : purchase.timestampToBuyMonthlyPassExpire)
            .value_or(0);
    if (expiry == 0) return {MonthlyPassPurchaseStat::NotPurchased, 0};
    const DateTimeDuration left = TimeUtility::GetJst(expiry) - TimeUtility::JstNow();
    // Only a time strictly past the expiry counts as expired; at the exact moment the pass is
    // still Purchased, with 0 days.
    if (left < DateTimeDuration::zero()) return {MonthlyPassPurchaseStat::Expired, 0};
    // Less than a day left is reported as 1, since the cast below would cut 5 hours down to 0
    // days. From 24 hours on, whole days count: 47 hours give 1 and 49 give 2.
    if (left > DateTimeDuration::zero() && left < std::chrono::hours(24))
        return {MonthlyPassPurchaseStat::Purchased, 1};
    return {MonthlyPassPurchaseStat::Purchased,
            static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count())};
}

bool PlayerDataManager::IsSkipAds() {
    const KorvoMasterData::MasterMonthlyPass* pass = VipMonthlyPass();
    // The purchase is tested first, so a missing purchase record throws even when there is no
    // master row. A purchased pass without its master row gives false.
    return VipPassPurchased() && pass != nullptr && pass->IsAdSkip();
}

bool PlayerDataManager::IsDoubleApAvaliable() {
    const KorvoMasterData::MasterMonthlyPass* pass = VipMonthlyPass();
    return VipPassPurchased() && pass != nullptr && pass->IsDoubleAb();
}

bool PlayerDataManager::IsDoubleApAvaliableAndActive() {
    // The saved toggle is read first; while it is off, the purchase record is not consulted and so
    // cannot cause an error.
    return LocalSaveManagerExtension::Get<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, false) &&
           IsDoubleApAvaliable();
}
