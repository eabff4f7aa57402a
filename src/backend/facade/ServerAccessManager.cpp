/*
 * Runs server calls for the rest of the game, one method per call. Nearly all of them build an
 * endpoint object, pass it to RequestAsync and read the outcome from the endpoint, from isSuccess
 * or from the player data cache. RequestAsync takes a loading hold, awaits the endpoint, records
 * isSuccess and sorts the exceptions. The holds are counted, and Update turns them into the
 * visible loading display. Since isSuccess is shared by all calls, it describes the request that
 * finished last, so it must be read right after the await.
 */
#include "backend/facade/ServerAccessManager.h"

#include <exception>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/cache/PlayerDataSummary.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/core/IRequestIndicator.h"
#include "backend/endpoints/AccountLogin.h"
#include "backend/endpoints/AccountTransfer.h"
#include "backend/endpoints/CharacterGrowthEndpoints.h"
#include "backend/endpoints/DeckEndpoints.h"
#include "backend/endpoints/Home.h"
#include "backend/endpoints/ImageWatchedEndpoints.h"
#include "backend/endpoints/ItemUseEndpoints.h"
#include "backend/endpoints/LogIn.h"
#include "backend/endpoints/MatchingEndpoints.h"
#include "backend/endpoints/MultiQuestDisconnection.h"
#include "backend/endpoints/ProgressFlagEndpoints.h"
#include "backend/endpoints/QuestResult.h"
#include "backend/endpoints/QuestRevival.h"
#include "backend/endpoints/QuestStart.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "core/errors/KorvoCriticalException.h"
#include "engine/log/Debug.h"

// The factory makes a new QuestResult for each report, so error state from one report can't carry
// over to the next.
ServerAccessManager::ServerAccessManager()
    : questResultEndpoint_([] { return std::make_unique<KorvoFunctionApp::API::QuestResult>(); }) {}
ServerAccessManager::~ServerAccessManager() = default;

// The installation happens only for an object that CheckInstance accepts.
void ServerAccessManager::Awake() {
    if (CheckInstance()) installation_.Install(*this);
}

engine::Task<bool> ServerAccessManager::RequestAsync(IRequestAPI& apiClass, FailedAction failedAction,
                                                     bool isContinuedNowLoading,
                                                     engine::CancellationToken cancellationToken) {
    // The parameter is passed on by reference and must outlive the task, which the static Default
    // does and a temporary here would not.
    return RequestAsync(apiClass, EmptyRequestParameter::Default, std::move(failedAction),
                        isContinuedNowLoading, std::move(cancellationToken));
}

// Both apiClass and param are kept as references across the await, so the caller must keep them
// alive until the task ends. The methods below do so by holding them in their own coroutine
// frames. A critical failure ends in a false result, while any other exception, cancellation
// included, reaches the caller.
engine::Task<bool> ServerAccessManager::RequestAsync(IRequestAPI& apiClass, const IRequestParameter& param,
                                                     FailedAction failedAction, bool isContinuedNowLoading,
                                                     engine::CancellationToken cancellationToken) {
    SetNowLoading(true);
    // Endpoints thus receive a callable action even when the caller gave none.
    if (!failedAction) failedAction = DefaultErrorAction;
    // The call also ends when this manager is destroyed, so it never resumes into a freed manager.
    engine::CancellationTokenSource bound = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancellationToken, GetCancellationTokenOnDestroy()});
    bool succeeded = false;
    std::exception_ptr failure;
    try {
        co_await apiClass.Request(std::move(failedAction), param, bound.Token());
        // A request that completes after a cancellation still counts as cancelled, and succeeded
        // stays false.
        bound.Token().ThrowIfCancellationRequested();
        succeeded = apiClass.IsSuccess();
    } catch (...) {
        // The exception is kept aside so that isSuccess and the loading hold are settled before it
        // travels on.
        failure = std::current_exception();
    }
    isSuccess = succeeded;
    bool critical = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const KorvoCriticalException&) {
            // Already published by the endpoint; the hub shows its popup.
            critical = true;
        } catch (...) {
        }
    }
    const bool raises = failure && !critical;
    // With isContinuedNowLoading the hold passes to the caller, who must release it with
    // SetNowLoading(false). That applies to a normal return, including a critical failure. When an
    // exception is rethrown, the hold is released here, because the caller's release line won't be
    // reached.
    if (raises || !isContinuedNowLoading) SetNowLoading(false);
    if (raises) std::rethrow_exception(failure);
    co_return succeeded;
}

// Holds are counted so that overlapping requests don't end each other's loading state. Two
// overlapping calls move the count 0, 1, 2, 1, 0, so the first to finish still leaves one hold. A
// release at zero is ignored and can't make the count negative. The indicator is told only when
// IsLoding changes.
void ServerAccessManager::SetNowLoading(bool status) {
    const bool before = IsLoding();
    if (status) {
        ++nowLodingHolds_;
    } else if (nowLodingHolds_ > 0) {
        --nowLodingHolds_;
    }
    if (indicator_ && IsLoding() != before) indicator_->SetBackKeyLocked(IsLoding());
}

// This asks about the account login, which is a different check from the LogIn::IsLoggedIn used by
// HomeAsync.
bool ServerAccessManager::IsLoggedIn() const {
    return AuthAccessManager::Instance()->IsAccountLoggedIn();
}

// Does nothing on purpose: it stands in for an empty action in RequestAsync.
void ServerAccessManager::DefaultErrorAction(const AuthAccessErrorResponse*) {}

engine::Task<AuthAccessResult<AccountLoginResult>> ServerAccessManager::AccountLoginAsync(
    engine::CancellationToken cancellationToken) {
    KorvoFunctionApp::API::AccountLogin accountLogin;
    // Passing true keeps the loading hold after the request, and the SetNowLoading(false) below
    // gives it back. The token is copied because it is needed again afterwards.
    co_await RequestAsync(accountLogin, FailedAction{}, true, cancellationToken);
    cancellationToken.ThrowIfCancellationRequested();
    isLogin_ = accountLogin.IsSuccess();
    SetNowLoading(false);
    AuthAccessResult<AccountLoginResult> result;
    // The response is filled in whether or not the login worked, so callers have to look at Error
    // to tell the two apart.
    result.Result.response = accountLogin.accountLoginResponse();
    if (!isLogin_)
        result.Error = AuthAccessError{AuthAccessErrorCode::AccountLoginError, "the account login failed"};
    co_return result;
}

// Returns whether the login succeeded, then whether the opening movie should be watched. If
// RequestAsync throws, it has already released the hold, so skipping the release here keeps the
// count right.
engine::Task<std::pair<bool, bool>> ServerAccessManager::LoginAsync() {
    KorvoFunctionApp::API::LogIn logIn;
    co_await RequestAsync(logIn, FailedAction{}, true);
    const bool logInSucceeded = logIn.IsSuccess();
    SetNowLoading(false);
    co_return std::pair{logInSucceeded, logIn.ShouldWatchOpeningMovie()};
}

engine::Task<void> ServerAccessManager::QuestStartAsync(
    const KorvoFunctionApp::API::QuestStartRequestParameter& setParam, bool isRoom) {
    // Reset first, so the flag reads false if the request throws before the copy below.
    questPeriodOver_ = false;
    KorvoFunctionApp::API::QuestStart api(questPeriodOverAction_, isRoom);
    co_await RequestAsync(api, setParam);
    // The flag is copied out because the endpoint ends with this coroutine.
    questPeriodOver_ = api.IsPeriodOver();
}

engine::Task<void> ServerAccessManager::QuestResultAsync(const QuestResultRequestParameter& setParam) {
    // There is no fallback endpoint here, unlike in QuestRevivalAsync: an empty factory, or one
    // that returns null, ends the call with isSuccess false.
    std::unique_ptr<IRequestAPI> api = questResultEndpoint_ ? questResultEndpoint_() : nullptr;
    if (!api) {
        engine::Debug::LogError("[ServerAccessManager] QuestResult: no endpoint is installed; nothing sent");
        isSuccess = false;
        co_return;
    }
    // The figures must be taken before the request, since the endpoint overwrites the cache. Gold
    // going from 100 to 150 is then logged as "gold 100 → 150".
    const PlayerDataFigures before = PlayerDataFigures::Of(*PlayerDataManager::Instance());
    co_await RequestAsync(*api, setParam);
    if (!isSuccess) co_return;
    const PlayerDataFigures after = PlayerDataFigures::Of(*PlayerDataManager::Instance());
    engine::Debug::Log("[ServerAccessManager] QuestResult: gold " + std::to_string(before.gold) + " → " +
                       std::to_string(after.gold) + ", exp " + std::to_string(before.exp) + " → " +
                       std::to_string(after.exp));
}

engine::Task<bool> ServerAccessManager::QuestRevivalAsync(std::int32_t stageId,
                                                          KorvoFunctionApp::PaymentType paymentType,
                                                          engine::CancellationToken cancellationToken) {
    // An installed factory takes precedence over the standard endpoint.
    std::unique_ptr<IRequestAPI> api = questRevivalEndpoint_
                                           ? questRevivalEndpoint_()
                                           : std::make_unique<KorvoFunctionApp::API::QuestRevival>();
    const KorvoFunctionApp::API::QuestRevivalRequestParameter param(stageId, paymentType);
    co_return co_await RequestAsync(*api, param, FailedAction{}, false, std::move(cancellationToken));
}

// The id is taken by value, so the coroutine owns it and the caller's string may go away before
// the answer comes.
engine::Task<void> ServerAccessManager::ItemUseAsync(std::string itemInstanceId, std::int32_t useNum) {
    KorvoFunctionApp::API::ItemUse api(std::move(itemInstanceId), useNum);
    co_await RequestAsync(api);
}

engine::Task<void> ServerAccessManager::SelectBoxItemUseAsync(
    std::int32_t selectItemId, std::vector<KorvoFunctionApp::SelectBox> selectItems) {
    KorvoFunctionApp::API::SelectBoxItemUse api(selectItemId, std::move(selectItems));
    co_await RequestAsync(api);
}

engine::Task<void> ServerAccessManager::MatchingStandbyAsync(std::int32_t stageId) {
    KorvoFunctionApp::API::MatchingStandby api;
    const KorvoFunctionApp::API::MatchingStandbyRequestParameter param(stageId);
    co_await RequestAsync(api, param);
}

engine::Task<void> ServerAccessManager::MatchingDisconnectionAsync() {
    KorvoFunctionApp::API::MatchingDisconnection api;
    const KorvoFunctionApp::API::MatchingDisconnectionRequestParameter param;
    co_await RequestAsync(api, param);
}

// Uses the same choice between an installed factory and the standard endpoint as
// QuestRevivalAsync.
engine::Task<void> ServerAccessManager::MultiQuestDisconnectionAsync() {
    std::unique_ptr<IRequestAPI> api =
        multiQuestDisconnectionEndpoint_ ? multiQuestDisconnectionEndpoint_()
                                         : std::make_unique<KorvoFunctionApp::API::MultiQuestDisconnection>();
    co_await RequestAsync(*api);
}

// Being a coroutine, this keeps the endpoint in its own frame until the request ends. The plain
// methods below can therefore return its task directly; an endpoint local to them would be
// destroyed before the answer arrived.
template <class Endpoint>
engine::Task<void> ServerAccessManager::RunAsync() {
    Endpoint api;
    co_await RequestAsync(api);
}

// The arguments are taken by value for the same reason: references could point at the parameters
// of a method that has already returned.
template <class Endpoint, class... Args>
engine::Task<void> ServerAccessManager::RunAsync(Args... args) {
    Endpoint api(args...);
    co_await RequestAsync(api);
}

// The task is detached with Forget, so the caller can't await it and gets no result from this
// method.
void ServerAccessManager::CharacterLevelUpAsync(std::int32_t characterUniqueId, std::int32_t levelUpTo) {
    RunAsync<KorvoFunctionApp::API::CharacterLevelUp>(characterUniqueId, levelUpTo).Forget();
}

void ServerAccessManager::AssistCharacterLevelUpAsync(std::int32_t assistUniqueId, std::int32_t levelUpTo) {
    RunAsync<KorvoFunctionApp::API::AssistCharacterLevelUp>(assistUniqueId, levelUpTo).Forget();
}

engine::Task<void> ServerAccessManager::CharacterEvolutionAsync(std::int32_t characterUniqueId) {
    return RunAsync<KorvoFunctionApp::API::CharacterEvolution>(characterUniqueId);
}

engine::Task<void> ServerAccessManager::AssistCharacterAddAwakeningExpAsync(std::int32_t assistUniqueId,
                                                                            std::int32_t itemCount) {
    return RunAsync<KorvoFunctionApp::API::AssistCharacterAddAwakeningExp>(assistUniqueId, itemCount);
}

// The response is handed out as the endpoint left it, whatever the outcome, so success has to be
// read from isSuccess.
engine::Task<std::shared_ptr<KorvoFunctionApp::CharacterReleaseApiResponse>>
ServerAccessManager::CharacterReleaseRequestAsync(std::int32_t characterid, std::int32_t releaseid,
                                                  bool isTutorial) {
    KorvoFunctionApp::API::CharacterRelease api(characterid, releaseid, isTutorial);
    co_await RequestAsync(api);
    co_return api.response;
}

engine::Task<void> ServerAccessManager::SetTermsConfirmedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetTermsConfirmed>();
}

// Without a login nothing is sent, but isSuccess is still set to false so that an earlier success
// isn't mistaken for this call's.
engine::Task<void> ServerAccessManager::HomeAsync() {
    if (!KorvoFunctionApp::API::LogIn::IsLoggedIn()) {
        isSuccess = false;
        co_return;
    }
    co_await RunAsync<KorvoFunctionApp::API::Home>();
    if (isSuccess)
        engine::Debug::Log("[ServerAccessManager] Home: " +
                           PlayerDataFigures::Of(*PlayerDataManager::Instance()).ToString());
}

engine::Task<void> ServerAccessManager::SetTreasureImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetTreasureImageWatched>();
}

engine::Task<void> ServerAccessManager::SetDeckImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetDeckImageWatched>();
}

engine::Task<void> ServerAccessManager::GetDeckListAsync() {
    return RunAsync<KorvoFunctionApp::API::DeckList>();
}

// The deck data is moved into the endpoint, and the returned bool is the request's own result,
// which makes a look at isSuccess unnecessary.
engine::Task<bool> ServerAccessManager::SetDeckListAsync(std::vector<KorvoFunctionApp::SetDeckInfo> data,
                                                         bool isTutorial, FailedAction failedAction) {
    KorvoFunctionApp::API::SetDeckList api(std::move(data), isTutorial);
    co_return co_await RequestAsync(api, std::move(failedAction));
}

engine::Task<void> ServerAccessManager::SetSynthesisImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetSynthesisImageWatched>();
}

engine::Task<void> ServerAccessManager::SetMultiQuestImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetMultiQuestImageWatched>();
}

engine::Task<void> ServerAccessManager::SetPickupGachaImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetPickupGachaImageWatched>();
}

engine::Task<void> ServerAccessManager::SetAssistGachaImageWatchedAsync() {
    return RunAsync<KorvoFunctionApp::API::SetAssistCharacterPickupGachaImageWatched>();
}

engine::Task<void> ServerAccessManager::SetMovieWatchedAsync(KorvoFunctionApp::MovieFlagType movieFlagType,
                                                             FailedAction failedAction) {
    KorvoFunctionApp::API::SetMovieWatched api(movieFlagType);
    co_await RequestAsync(api, std::move(failedAction));
}

engine::Task<void> ServerAccessManager::SetReviewStatusAsync(
    KorvoFunctionApp::ReviewUpdateType reviewUpdateType) {
    KorvoFunctionApp::API::SetReviewStatus api(reviewUpdateType);
    co_await RequestAsync(api);
}

engine::Task<std::shared_ptr<KorvoFunctionApp::AccountTransferApiResponse>>
ServerAccessManager::AccountTransferAsync(std::string accountId, std::string accountToken) {
    // Starts as an empty response, so the caller gets an object and not null when the callback
    // never runs.
    auto result = std::make_shared<KorvoFunctionApp::AccountTransferApiResponse>();
    const KorvoFunctionApp::API::AccountTransferParameter param(
        std::move(accountId), std::move(accountToken),
        [&result](std::shared_ptr<KorvoFunctionApp::AccountTransferApiResponse> response) {
            result = std::move(response);
        });
    KorvoFunctionApp::API::AccountTransfer api;
    co_await RequestAsync(api, param);
    co_return result;
}

// Null detaches the current indicator. A new one gets the lock state at once, since SetNowLoading
// reports only changes, and clearing nowLodingDidplay makes the next Update show the loading
// display again if a request is still running.
void ServerAccessManager::SetRequestIndicator(std::shared_ptr<IRequestIndicator> indicator) {
    indicator_ = std::move(indicator);
    nowLodingDidplay = false;
    if (indicator_) indicator_->SetBackKeyLocked(IsLoding());
}

// The display follows the state by polling, so a request that starts and ends between two calls
// never appears. The debug switch forces the display on without touching the back key lock.
void ServerAccessManager::Update() {
    const bool show = IsLoding() || debugNowLoding;
    if (show == nowLodingDidplay) return;
    nowLodingDidplay = show;
    if (indicator_) indicator_->SetApiLoadingActive(show);
}
