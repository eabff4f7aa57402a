// The home's entry sequence: the steps of StartAfterLoadingProcess, one after another, each on the
// screen's destroy token. A step whose data is absent shows nothing; every trigger is consumed or
// recorded around its presentation so that no visit shows it twice.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"
#include "core/save/LocalSaveManager.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/WebViewType.h"
#include "masterdata/tables/ChanceLotteryTables.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "masterdata/tables/MissionTables.h"
#include "outgame/common/ReviewPopup.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/home/FeatureUnlockEffect.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeEntryPopupParams.h"
#include "outgame/home/HomeEntryTexts.h"
#include "outgame/home/IHomeEntryServices.h"
#include "outgame/home/LimitedLoginBonusPopupBase.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PagingPopupBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using KorvoFunctionApp::LoginDayInfo;
using KorvoFunctionApp::LoginRewardInfo;
using KorvoFunctionApp::RewardItem;
using MenuCategory = OutGameManagerDefs::MenuCategory;
using PopupCategory = PopupDefinition::PopupCategory;

// Shows the player what is pending on entering the home screen, as one coroutine that awaits its
// steps in a fixed order. Most steps read a trigger from the player data cache or the local save,
// open a popup through OpenAndWait and return once it has closed. Where a trigger is cleared
// decides what a cut-short visit does: cleared before the popup, it is not shown again; cleared
// after, it is repeated at the next visit. Touches are blocked until the login bonuses are over. A
// promotion that leads to another screen, or a tutorial that is due, ends the sequence early.
constexpr const char* kEntryTag = "HomeEntry";
constexpr std::int32_t kContinueTypeMulti = 2;
constexpr std::int32_t kQuestEndStaminaBack = 104;
// The lottery step wants a level above this one: level 2 is still refused and level 3 is the first
// to pass.
constexpr std::int32_t kChanceLotteryLevel = 2;

// Gives the day as eight zero-padded digits, so 7 March 2024 becomes "20240307". The closure
// notice compares it with its saved text for equality, so changing the format would make the
// notice appear once more.
std::string TodayJst() {
    const auto days = std::chrono::floor<std::chrono::days>(TimeUtility::JstNow());
    // The day count is wrapped again as sys_days because year_month_day converts from that type.
    // No time zone shift happens here, so the date is the one JstNow itself reads.
    const std::chrono::year_month_day date{std::chrono::sys_days{days.time_since_epoch()}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Compares calendar days and not elapsed time: 23:59 and 00:01 are two minutes apart but fall on
// different days.
std::chrono::days JstDay(JstDateTime time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch();
}

// The pass has expired and its notice has not been shown today; when so, today is recorded.
bool ExpiredPassToAnnounce(std::int64_t expiry, KorvoLocalSaveKey shownKey) {
    // An expiry of 0 stands for a pass that was not bought.
    LocalSaveManager* save = LocalSaveManager::Instance();
    if (expiry == 0 || !save) return false;
    const JstDateTime now = TimeUtility::JstNow();
    if (save->HasKey(shownKey) && JstDay(save->GetDateTime(shownKey)) == JstDay(now)) return false;
    // A pass that ends exactly now still counts as running; it has expired once the difference is
    // below zero.
    if (TimeUtility::GetJst(expiry) - now >= DateTimeDuration::zero()) return false;
    // The day is recorded before the caller opens the popup, so a notice that could not be shown
    // waits for the next day. While the old expiry stays in the player data, the notice returns on
    // each later day the home screen is entered.
    save->SetDateTime(shownKey, now);
    return true;
}

}  // namespace

void HomeController::StartAfterLoadingProcess(const KorvoMasterData::MasterMissionPass* masterMissionPass) {
    if (engine::GameObject* blocker = blockRayCast.Get()) blocker->SetActive(true);
    // Nobody awaits the sequence, so the destroy token is what stops it when the screen goes away.
    // The blocker switched on above is released inside the sequence, after the login bonus step.
    RunEntrySequence(masterMissionPass, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> HomeController::RunEntrySequence(
    const KorvoMasterData::MasterMissionPass* masterMissionPass, engine::CancellationToken token) {
    // The row is copied: master data may be reloaded while the sequence waits.
    const std::optional<KorvoMasterData::MasterMissionPass> pass =
        masterMissionPass ? std::optional(*masterMissionPass) : std::nullopt;
    // The manager is looked up again at each poll, so the wait also holds while there is no
    // manager yet.
    co_await engine::WaitUntil(
        [] {
            const OutGameManager* manager = OutGameManager::Instance();
            return manager && manager->IsReady();
        },
        token);
    co_await CheckQuestMultiQuestDisconnection(token);
    co_await CheckComebackLoginBonus(token);
    co_await CheckLoginBonus(token);
    // The blocker covers the three steps above and has to go before the promotions and later
    // steps. The reference is resolved again because the object may have been destroyed during the
    // waits.
    if (engine::GameObject* blocker = blockRayCast.Get()) blocker->SetActive(false);
    if (IHomeEntryServices* services = Installed<IHomeEntryServices>::Get()) {
        const bool toShop = co_await services->CheckLimitedShopPromotion(token);
        // The service's task may return normally although the screen has gone meanwhile; the check
        // stops the sequence before it uses this screen again.
        token.ThrowIfCancellationRequested();
        // True means the player is being taken to another screen. The steps below have not touched
        // their triggers yet, so what they would show stays pending for the next visit.
        if (toShop) co_return;
        const bool toEvent = co_await services->CheckDamageRankingPromotion(token);
        token.ThrowIfCancellationRequested();
        if (toEvent) co_return;
    }
    co_await CheckNftCharacterStatus(token);
    co_await CheckNewCharacterEffect(token);
    // The pointer leads to the copy held in this coroutine's frame, which outlives the awaited
    // step. Null is passed on when there was no pass.
    co_await CheckFeatureUnlock(pass ? &*pass : nullptr, token);
    co_await CheckReview(token);
    co_await CheckOpenChanceLottery(token);
    // Set even when the lottery step had nothing to show, but not when a promotion ended the
    // sequence above.
    isCheckedOpenChanceLottery = true;
    if (IHomeEntryServices* services = Installed<IHomeEntryServices>::Get()) {
        co_await services->OpenAutoGachaResult(token);
        token.ThrowIfCancellationRequested();
    }
    // A guide that is due runs on its own from here, so the web notices, the monthly pass notice
    // and the auto-repeat are left out of this visit.
    if (StartDueTutorial()) {
        engine::Debug::Log(std::string("[") + kEntryTag + "] A tutorial guide runs; the sequence ends");
        co_return;
    }
    co_await CheckOpenClosureWebViewPopup(token);
    co_await CheckOpenInformationWebViewPopup(static_cast<std::int32_t>(WebViewType::Info), token);
    co_await CheckMonthlyPass(token);
    co_await checkNewFunctionRelease(token);
    // Comes last, after the popups above have closed, because it may open the quick matching or a
    // message of its own.
    AutoQuest();
    engine::Debug::Log(std::string("[") + kEntryTag + "] Done");
}

engine::Task<void> HomeController::OpenAndWait(PopupCategory category,
                                               std::shared_ptr<OutGamePopupParamBase> param,
                                               engine::CancellationToken token) {
    PopupManager* popups = PopupManager::Instance();
    // A category without a popup ends the wait at once, and the caller goes on as if the popup had
    // been shown and closed.
    if (!popups || !OutGameTargets::HasPopup(kEntryTag, category)) co_return;
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(category, std::move(param), token);
    token.ThrowIfCancellationRequested();
    if (!popup) co_return;
    co_await popup->WaitUntilClosePopup(token);
}

engine::Task<void> HomeController::OpenMessagePopup(std::string title, std::string body,
                                                    engine::CancellationToken token) {
    // The title and body are by-value parameters, so the coroutine owns them across its waits, and
    // a caller can pass the same title again for its next message.
    co_await OpenAndWait(PopupCategory::MessagePopup,
                         std::make_shared<MessagePopupParam>(std::move(title), std::move(body)), token);
}

engine::Task<void> HomeController::CheckQuestMultiQuestDisconnection(engine::CancellationToken token) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto data = cache->MultiQuestDisconnectionData;
    // Both the continue type and the end type must match. A record that fails the test is left in
    // the cache untouched.
    if (!data || !data->questContinueData || data->questContinueData->continueType != kContinueTypeMulti ||
        data->questEndType != kQuestEndStaminaBack)
        co_return;
    auto param = std::make_shared<MultiQuestDisconnectionParam>();
    // With a daily limit of 3 and 1 continue used today, the popup shows 2.
    param->RemainingCount = data->questContinueData->continueLimitCount - data->questContinueData->countByDay;
    // Cleared after the count has been read and before the popup opens, so a visit cut short
    // during the popup does not repeat it.
    cache->MultiQuestDisconnectionData = nullptr;
    co_await OpenAndWait(PopupCategory::MultiQuestDisconnectionPopup, param, token);
}

engine::Task<void> HomeController::CheckComebackLoginBonus(engine::CancellationToken token) {
    LocalSaveManager* save = LocalSaveManager::Instance();
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* conditions = master ? master->GetMasterLoginBonusConditions() : nullptr;
    if (!save || save->GetBool(KorvoLocalSaveKey::IsComebackWelcomeShown, false) || !player ||
        !player->loginData || !player->loginData->loginDayInfos || !conditions)
        co_return;
    const auto& days = *player->loginData->loginDayInfos;
    // One login day that belongs to a comeback bonus is enough, whatever the other days are.
    const bool comeback = std::any_of(days.begin(), days.end(), [&](const LoginDayInfo& day) {
        return KorvoMasterData::MasterLoginBonusCondition::IsComebackBonus(*conditions, day.loginBonusId);
    });
    if (!comeback) co_return;
    // Saved before the popup opens: the welcome counts as shown even if the screen closes during
    // it, and later visits stop at the check above while the flag stays set.
    save->SetBool(KorvoLocalSaveKey::IsComebackWelcomeShown, true);
    engine::Debug::Log(std::string("[") + kEntryTag + "] Welcome back");
    co_await OpenAndWait(PopupCategory::ComebackTutorialPopup, std::make_shared<PagingPopupBaseParam>(),
                         token);
}

engine::Task<void> HomeController::CheckLoginBonus(engine::CancellationToken token) {
    co_await OpenLimitedLoginBonusIfNeeded(token);
    co_await OpenLoginBonusIfNeeded(token);
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // The rewards are dropped only after both steps, since both read the daily list. If the screen
    // goes away during either popup they stay in the cache, and the next visit starts again from
    // the first limited bonus.
    cache->DailyLoginRewards.reset();
    cache->TotalLoginRewards.reset();
}

engine::Task<void> HomeController::OpenLimitedLoginBonusIfNeeded(engine::CancellationToken token) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& player = cache->PlayerData;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* bonuses = master ? master->GetMasterLoginBonuses() : nullptr;
    if (!player || !player->loginData || !player->loginData->loginDayInfos || !bonuses) co_return;
    // The days of limited bonuses in their popups' order; copied, the popups may refresh the cache.
    std::vector<std::pair<const KorvoMasterData::MasterLoginBonus*, LoginDayInfo>> days;
    for (const LoginDayInfo& day : *player->loginData->loginDayInfos) {
        const auto row = std::find_if(bonuses->begin(), bonuses->end(),
                                      [&](const auto& bonus) { return bonus.id == day.loginBonusId; });
        // A row that does not loop is a limited bonus. Looping bonuses, and ids without a master
        // row, are passed over here.
        if (row != bonuses->end() && row->is_loop == 0) days.emplace_back(&*row, day);
    }
    // The sort is stable, so bonuses of equal display order keep the order of the player's login
    // days: orders 20, 10, 10 become the two 10s as they stood, then the 20.
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) {
        return a.first->display_order < b.first->display_order;
    });
    const std::vector<LoginRewardInfo> rewards =
        cache->DailyLoginRewards.value_or(std::vector<LoginRewardInfo>{});
    for (const auto& [bonus, day] : days) {
        const auto reward = std::find_if(rewards.begin(), rewards.end(), [&](const LoginRewardInfo& info) {
            return info.loginBonusId == day.loginBonusId;
        });
        // A login day whose bonus gave no reward this time gets no popup, so an absent daily list
        // shows nothing at all.
        if (reward == rewards.end()) continue;
        engine::Debug::Log(std::string("[") + kEntryTag + "] Login bonus " +
                           std::to_string(day.loginBonusId) + " day " + std::to_string(day.loginDay) + ": " +
                           HomeEntryTexts::RewardList(*reward));
        const PopupCategory category = bonus->IsFourteenDayPopup()
                                           ? PopupCategory::FourTeenDaysLoginBonusPopup
                                           : PopupCategory::LimitedLoginBonusPopup;
        co_await OpenAndWait(category, std::make_shared<LimitedLoginBonusPopupParam>(day, *reward), token);
    }
}

engine::Task<void> HomeController::OpenLoginBonusIfNeeded(engine::CancellationToken token) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* bonuses = master ? master->GetMasterLoginBonuses() : nullptr;
    const KorvoMasterData::MasterLoginBonus* daily =
        bonuses ? KorvoMasterData::MasterLoginBonus::GetDailyLoginBonus(*bonuses) : nullptr;
    // Gathers the items of every reward entry with the daily bonus's id into one list; entries of
    // limited bonuses have other ids and stay out.
    std::vector<RewardItem> dailyItems;
    if (daily && cache->DailyLoginRewards)
        for (const LoginRewardInfo& info : *cache->DailyLoginRewards)
            if (info.loginBonusId == daily->id && info.dailyLoginReward)
                dailyItems.insert(dailyItems.end(), info.dailyLoginReward->begin(),
                                  info.dailyLoginReward->end());
    std::vector<RewardItem> totalItems = cache->TotalLoginRewards.value_or(std::vector<RewardItem>{});
    // One filled list is enough to open the popup: two daily items and no total ones open it with
    // 2 and 0.
    if (dailyItems.empty() && totalItems.empty()) co_return;
    auto param = std::make_shared<MissionPopupParam>();
    param->ReceivedDailyLoginBonusRewardItems = std::move(dailyItems);
    param->ReceivedTotalLoginBonusRewardItems = std::move(totalItems);
    co_await OpenAndWait(PopupCategory::MissionPopup, param, token);
}

engine::Task<void> HomeController::CheckNftCharacterStatus(engine::CancellationToken token) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    if (!cache->GetNftCharacterItems()) co_return;
    // A copy, because the cached list may be replaced while a message is open.
    const std::vector<KorvoFunctionApp::NftCharacterItem> items = *cache->GetNftCharacterItems();
    const std::string title = HomeEntryTexts::Text("KEY_COMMON_INFO");
    for (const KorvoFunctionApp::NftCharacterItem& item : items) {
        const std::optional<std::string> body = HomeEntryTexts::NftMessage(item);
        // An item for which there is no message text is skipped; the others are shown one after
        // another.
        if (body) co_await OpenMessagePopup(title, *body, token);
    }
    // Emptied only after the last message has closed, so a visit cut short halfway shows the
    // messages again from the first.
    cache->SetNftCharacterItems(std::vector<KorvoFunctionApp::NftCharacterItem>{});
}

engine::Task<void> HomeController::CheckNewCharacterEffect(engine::CancellationToken token) {
    for (;;) {
        // An id is taken out before it is presented, and 0 means that none is left, which is what
        // ends the loop.
        const std::int32_t id = PlayerDataManager::Instance()->PopNewCharaEffect();
        if (id == 0) co_return;
        // Waits until the Loading scene is gone, so that the presentation does not start
        // underneath it.
        co_await engine::WaitUntil([] { return engine::SceneManager::GetSceneByName("Loading") == nullptr; },
                                   token);
        OutGameManager* manager = OutGameManager::Instance();
        // Without a manager or a registered screen this id is dropped unshown, and the loop goes
        // on to the next one.
        if (!manager || !OutGameTargets::HasScreen(kEntryTag, MenuCategory::NewCharacterDetail)) continue;
        auto param = std::make_shared<NewCharacterDetailParam>();
        param->CharacterId = id;
        co_await manager->ChangeMenuAsync(MenuCategory::NewCharacterDetail, param, false, true);
        // Holds the loop until the player has left the presentation screen; otherwise the next
        // character would replace this one at once. A vanished manager also ends the wait.
        co_await engine::WaitUntil(
            [] {
                const OutGameManager* current = OutGameManager::Instance();
                return !current || current->activeMenuCategory() != MenuCategory::NewCharacterDetail;
            },
            token);
    }
}

engine::Task<void> HomeController::CheckFeatureUnlock(
    const KorvoMasterData::MasterMissionPass* masterMissionPass, engine::CancellationToken token) {
    std::vector<std::int32_t>& opened = PlayerDataManager::Instance()->GetJustBeforeOpenedFeatures();
    FeatureUnlockEffect* effect = featureUnlockEffect.Get();
    // Without the effect object the opened features are left in the cache and can be announced at
    // a later visit.
    if (opened.empty() || !effect) co_return;
    effect->Setup(masterMissionPass);
    effect->gameObject()->SetActive(true);
    // The loop runs over a copy because the cached list can change while an announcement plays.
    const std::vector<std::int32_t> features = opened;
    for (const std::int32_t feature : features)
        co_await effect->Play(feature, token);
    // The effect is resolved again, since it may have been destroyed during the playback. The list
    // is cleared last, so a visit cut short announces its features again from the first.
    if (FeatureUnlockEffect* still = featureUnlockEffect.Get()) still->gameObject()->SetActive(false);
    PlayerDataManager::Instance()->GetJustBeforeOpenedFeatures().clear();
}

engine::Task<void> HomeController::CheckReview(engine::CancellationToken token) {
    if (!PlayerDataManager::Instance()->ReviewDisplay) co_return;
    co_await OpenAndWait(PopupCategory::ReviewPopup, std::make_shared<ReviewPopupPopupParam>(), token);
    // Cleared after the popup has closed, or when it could not open. A visit cut short while it is
    // open keeps the request for the next one.
    PlayerDataManager::Instance()->ReviewDisplay = false;
}

engine::Task<void> HomeController::CheckOpenChanceLottery(engine::CancellationToken token) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& player = cache->PlayerData;
    const auto& lotteries = cache->ChanceLotteryDatas();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetMasterChanceLotteries() : nullptr;
    LocalSaveManager* save = LocalSaveManager::Instance();
    if (!player || !player->userInfo || player->userInfo->userLevel <= kChanceLotteryLevel || !lotteries ||
        lotteries->empty() || !rows || !save)
        co_return;
    // Looks at the player's first lottery alone; further ones do not get a popup here.
    const int lotteryId = lotteries->front().chanceLotteryId;
    const auto row =
        std::find_if(rows->begin(), rows->end(), [&](const auto& r) { return r.id == lotteryId; });
    // The lottery must be in its event period, and its id must differ from the saved one: with 7
    // saved, lottery 8 is shown and 7 is not. A single id is kept, so showing 8 forgets 7.
    if (row == rows->end() || row->GetTimeRemainType() != EventUtilityDefs::TimeRemainType::EventPeriod ||
        save->GetInt(KorvoLocalSaveKey::IsShowedChanceLotteryId, 0) == row->id)
        co_return;
    save->SetInt(KorvoLocalSaveKey::IsShowedChanceLotteryId, row->id);
    engine::Debug::Log(std::string("[") + kEntryTag + "] Chance lottery " + std::to_string(row->id));
    co_await OpenAndWait(PopupCategory::ChanceLotteryPopup, std::make_shared<OutGamePopupParamBase>(), token);
}

engine::Task<void> HomeController::CheckOpenClosureWebViewPopup(engine::CancellationToken token) {
    LocalSaveManager* save = LocalSaveManager::Instance();
    if (!save) co_return;
    // Taken before the popup opens: a notice opened at 23:59 and closed after midnight is recorded
    // under the day it was opened.
    const std::string today = TodayJst();
    const std::string viewed = save->GetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, "");
    // Shown at most once a day, and not while the ClosureServiceNotice flag is set. The popup is
    // given that same key.
    if ((viewed.empty() || viewed != today) && !save->GetBool(KorvoLocalSaveKey::ClosureServiceNotice, false))
        co_await OpenAndWait(PopupCategory::WebViewPopup,
                             std::make_shared<WebViewPopup::WebViewPopupParam>(
                                 WebViewType::ClosureInformation, KorvoLocalSaveKey::ClosureServiceNotice),
                             token);
    // The day is written even when the notice was held back or could not open. The save manager is
    // fetched again because the popup may have been open for long.
    if (LocalSaveManager* still = LocalSaveManager::Instance())
        still->SetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, today);
}

engine::Task<void> HomeController::CheckOpenInformationWebViewPopup(std::int32_t webViewType,
                                                                    engine::CancellationToken token) {
    if (!PlayerDataManager::Instance()->IsShowedInfomation)
        co_await OpenAndWait(
            PopupCategory::WebViewPopup,
            std::make_shared<WebViewPopup::WebViewPopupParam>(static_cast<WebViewType>(webViewType)), token);
    // Set once the popup has closed or could not open. The mark lives in the player data manager
    // and is not written to the local save here.
    PlayerDataManager::Instance()->IsShowedInfomation = true;
}

engine::Task<void> HomeController::CheckMonthlyPass(engine::CancellationToken token) {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    if (!player || !player->purchaseData) co_return;
    // A missing timestamp is read as 0, the same as a pass that was not bought.
    const std::int64_t vipExpiry = player->purchaseData->timestampToBuyMonthlyVipPassExpire.value_or(0);
    const std::int64_t passExpiry = player->purchaseData->timestampToBuyMonthlyPassExpire.value_or(0);
    if (vipExpiry == 0 && passExpiry == 0) co_return;
    // Both passes are tested in statements of their own because the test also records the day.
    // Joined in one condition with ||, an expired VIP pass would keep the other from being checked
    // and recorded, and its part of the popup would be missing.
    const bool vip = ExpiredPassToAnnounce(vipExpiry, KorvoLocalSaveKey::isShowedVipPassDate);
    const bool pass = ExpiredPassToAnnounce(passExpiry, KorvoLocalSaveKey::isShowedPass);
    if (!vip && !pass) co_return;
    auto param = std::make_shared<MonthlyPassInfoPopupParam>();
    // One popup covers both: with the VIP pass expired and the other still running, it opens with
    // true and false.
    param->isVipPassObj = vip;
    param->isPassObj = pass;
    engine::Debug::Log(std::string("[") + kEntryTag + "] Monthly pass expired: VIP " + (vip ? "yes" : "no") +
                       ", pass " + (pass ? "yes" : "no"));
    co_await OpenAndWait(PopupCategory::MonthlyPassInfoPopup, param, token);
}

engine::Task<void> HomeController::checkNewFunctionRelease(engine::CancellationToken) {
    co_return;
}
