#pragma once
// The back-end facade: screens await RequestAsync (or a facade method built on it) instead of
// running endpoints themselves. While calls run, the API loading indicator shows and the back key
// does nothing; a critical failure, already handed to the critical-exception hub, becomes false.
//
// Overlapping calls are counted: the indicator and the back-key lock stay on until the last
// hold is released. A hold is taken by SetNowLoading(true) (and by every RequestAsync) and
// released by SetNowLoading(false). RequestAsync releases its own hold when it ends, except with
// isContinuedNowLoading, where a call that returns (true or false) hands its hold to the caller,
// who releases it with SetNowLoading(false); a call that raises always releases it.
//
// Each RequestAsync returns its own call's outcome; IsSuccess() is the outcome of the call that
// ended last. A scene manager of the root scene; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/core/AuthAccessResults.h"
#include "backend/core/IAccountLogin.h"
#include "backend/core/IRequestAPI.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/ItemUseRecords.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IRequestIndicator;
class QuestResultRequestParameter;

namespace KorvoFunctionApp {
struct AccountTransferApiResponse;
struct CharacterReleaseApiResponse;
namespace API {
class QuestStartRequestParameter;
}
}  // namespace KorvoFunctionApp

class ServerAccessManager : public SingletonScenode<ServerAccessManager>, public IAccountLogin {
  public:
    ServerAccessManager();
    ~ServerAccessManager() override;

    // Runs one endpoint with EmptyRequestParameter::Default. The endpoint must outlive the await.
    engine::Task<bool> RequestAsync(IRequestAPI& apiClass, FailedAction failedAction = {},
                                    bool isContinuedNowLoading = false,
                                    engine::CancellationToken cancellationToken = {});
    // Runs one endpoint with its parameter object. True when the call succeeded; false when it
    // failed or ended in a critical exception; any other exception (cancellation among them)
    // reaches the caller. The endpoint and the parameter must outlive the await.
    engine::Task<bool> RequestAsync(IRequestAPI& apiClass, const IRequestParameter& param,
                                    FailedAction failedAction = {}, bool isContinuedNowLoading = false,
                                    engine::CancellationToken cancellationToken = {});

    // Takes (true) or releases (false) one hold of the indicator and the back-key lock.
    void SetNowLoading(bool status);
    // A call is running or its indicator is held on.
    bool IsLoding() const { return nowLodingHolds_ > 0; }
    bool IsSuccess() const { return isSuccess; }
    bool IsLoggedIn() const;
    // The failure callback used when the caller gives none: does nothing.
    static void DefaultErrorAction(const AuthAccessErrorResponse* errorRsp);
    // The developer tools force the indicator on.
    void SetDebugNowLodingDisplay(bool flag) { debugNowLoding = flag; }

    // The last account login through the facade succeeded.
    bool isLogin() const { return isLogin_; }
    void setIsLogin(bool value) { isLogin_ = value; }

    // Runs the AccountLogin endpoint with the indicator held for its time. The result's Error is
    // set when the login did not succeed.
    engine::Task<AuthAccessResult<AccountLoginResult>> AccountLoginAsync(
        engine::CancellationToken cancellationToken) override;

    // The title's login (LogIn): the account login, then the new player's registration or the
    // known player's login. (logged in, the opening movie is to be shown); (false, false) after a
    // failure the critical-exception hub presents. Any other error (a configuration fault, an
    // answer without its data, a cancellation) is raised.
    engine::Task<std::pair<bool, bool>> LoginAsync();
    // Records that the terms of service were accepted; IsSuccess() tells the outcome.
    engine::Task<void> SetTermsConfirmedAsync();
    // Fetches the player's whole state ("Home") into the player data cache; IsSuccess() tells the
    // outcome. Before the login sends nothing and reports failure. On success logs
    // "[ServerAccessManager] Home: level L, ap A/M, gold G, gems P+U, characters C, assists S,
    // decks D, items I, equipment E, open stages O" (owned characters and assists, item entries,
    // equipment pieces, open stages). An answer without a section Home always carries stores
    // nothing and raises PlayerDataError.
    engine::Task<void> HomeAsync();
    // Record that the player has seen a feature's explanation images; on success the cached flag
    // is set. IsSuccess() tells the outcome.
    engine::Task<void> SetTreasureImageWatchedAsync();
    engine::Task<void> SetDeckImageWatchedAsync();
    // The five decks ("GetDeckList") into the cache; IsSuccess() tells the outcome.
    engine::Task<void> GetDeckListAsync();
    // Saves the decks ("SetDeck"); true only on success. A refused name (840) calls failedAction
    // with the error and raises nothing.
    engine::Task<bool> SetDeckListAsync(std::vector<KorvoFunctionApp::SetDeckInfo> data, bool isTutorial,
                                        FailedAction failedAction = {});
    engine::Task<void> SetSynthesisImageWatchedAsync();
    engine::Task<void> SetMultiQuestImageWatchedAsync();
    engine::Task<void> SetPickupGachaImageWatchedAsync();
    engine::Task<void> SetAssistGachaImageWatchedAsync();
    // Records that a movie was watched ("setMovieWatched"); IsSuccess() tells the outcome.
    engine::Task<void> SetMovieWatchedAsync(KorvoFunctionApp::MovieFlagType movieFlagType,
                                            FailedAction failedAction = {});
    // Sends the player's answer to the store-review prompt ("SetReviewStatus"); IsSuccess() tells
    // the outcome.
    engine::Task<void> SetReviewStatusAsync(KorvoFunctionApp::ReviewUpdateType reviewUpdateType);
    // Binds the account of accountId on the maker's account service to this installation, given
    // the proof (accountToken) that the service handed out with the link. The response, or an
    // empty record when the transfer failed; IsSuccess() tells the outcome.
    engine::Task<std::shared_ptr<KorvoFunctionApp::AccountTransferApiResponse>> AccountTransferAsync(
        std::string accountId, std::string accountToken);

    // Registers the start of a quest (QuestStart); IsSuccess() tells the outcome. On success the
    // start record is in PlayerDataManager::QuestStartData. isRoom: a co-op room is in use. A start
    // refused as out of its period (code 850) runs the installed period action instead of raising.
    engine::Task<void> QuestStartAsync(const KorvoFunctionApp::API::QuestStartRequestParameter& setParam,
                                       bool isRoom = false);
    // What a start out of its period shows (the out-game installs its popup and return home).
    void SetQuestPeriodOverAction(std::function<void()> action) {
        questPeriodOverAction_ = std::move(action);
    }
    // The last start was refused as out of its period.
    bool IsQuestPeriodOver() const { return questPeriodOver_; }

    // Sends the quest result through the QuestResult endpoint; IsSuccess() tells the outcome, and
    // on success the endpoint has called the parameter's SuccessCallBack before the await ends, and
    // the line "[ServerAccessManager] QuestResult: gold G → G2, exp E → E2" is logged. With the
    // endpoint removed nothing is sent and IsSuccess() is false (logged).
    engine::Task<void> QuestResultAsync(const QuestResultRequestParameter& setParam);
    // Makes one QuestResult endpoint per call: the real one until another is installed (none
    // removes it).
    using EndpointFactory = std::function<std::unique_ptr<IRequestAPI>()>;
    void SetQuestResultEndpoint(EndpointFactory factory) { questResultEndpoint_ = std::move(factory); }

    // Pays a continue of the quest stageId through the QuestRevival endpoint (a test may install
    // another): true on success, when the endpoint has stored the revival in the player cache.
    engine::Task<bool> QuestRevivalAsync(std::int32_t stageId, KorvoFunctionApp::PaymentType paymentType,
                                         engine::CancellationToken cancellationToken = {});
    // Replaces the QuestRevival endpoint; none: the real one again.
    void SetQuestRevivalEndpoint(EndpointFactory factory) { questRevivalEndpoint_ = std::move(factory); }

    // Uses the owned item itemInstanceId useNum times (ItemUse); IsSuccess() tells the outcome, and
    // the granted rewards are PlayerDataManager's ItemRewards.
    engine::Task<void> ItemUseAsync(std::string itemInstanceId, std::int32_t useNum);
    // Opens the select box selectItemId for the contents picked, one SelectBox (master row id and
    // count) each (SelectBoxItemUse); IsSuccess() tells the outcome.
    engine::Task<void> SelectBoxItemUseAsync(std::int32_t selectItemId,
                                             std::vector<KorvoFunctionApp::SelectBox> selectItems);
    // The co-op matching notices (MatchingStandby for the quest, MatchingDisconnection), with no
    // error callback, the indicator released at the end and no cancellation; IsSuccess() tells the
    // outcome.
    engine::Task<void> MatchingStandbyAsync(std::int32_t stageId);
    engine::Task<void> MatchingDisconnectionAsync();
    // Reports a co-op quest left through a lost room connection (MultiQuestDisconnection), with no
    // error callback, the indicator released at the end and no cancellation; IsSuccess() tells
    // the outcome, and on success the endpoint has stored the settlement in the player cache.
    engine::Task<void> MultiQuestDisconnectionAsync();
    // Replaces the MultiQuestDisconnection endpoint; none: the real one again.
    void SetMultiQuestDisconnectionEndpoint(EndpointFactory factory) {
        multiQuestDisconnectionEndpoint_ = std::move(factory);
    }

    // Character and assist growth: each runs its endpoint with no error callback, the indicator
    // released at the end and no cancellation. The level-ups are started and not awaited: the
    // caller waits for IsLoding() false and reads IsSuccess(). levelUpTo is the target level.
    void CharacterLevelUpAsync(std::int32_t characterUniqueId, std::int32_t levelUpTo);
    void AssistCharacterLevelUpAsync(std::int32_t assistUniqueId, std::int32_t levelUpTo);
    // IsSuccess() tells the outcome; on success the answer is PlayerDataManager's
    // CharacterEvolutionData (AssistCharacterAddAwakeningExpData).
    engine::Task<void> CharacterEvolutionAsync(std::int32_t characterUniqueId);
    engine::Task<void> AssistCharacterAddAwakeningExpAsync(std::int32_t assistUniqueId,
                                                           std::int32_t itemCount);
    // Releases the master character characterid by a CharacterReleaseType: the answer, stored in
    // the cache before it is handed back; null when the call failed.
    engine::Task<std::shared_ptr<KorvoFunctionApp::CharacterReleaseApiResponse>> CharacterReleaseRequestAsync(
        std::int32_t characterid, std::int32_t releaseid, bool isTutorial);

    // The overlay and back key the facade drives; none: nothing is shown.
    void SetRequestIndicator(std::shared_ptr<IRequestIndicator> indicator);

  protected:
    // The registered manager installs itself as the pipeline's account login.
    void Awake() override;
    // Shows or hides the indicator when the wanted state changed since the last frame.
    void Update() override;

  private:
    // Runs a new Endpoint with no parameter, the default error action, the indicator released at
    // the end and no cancellation.
    template <class Endpoint>
    engine::Task<void> RunAsync();
    // Runs an endpoint built from args, as RunAsync does (the started-and-not-awaited facades).
    template <class Endpoint, class... Args>
    engine::Task<void> RunAsync(Args... args);

    int nowLodingHolds_ = 0;
    bool nowLodingDidplay = false;
    bool isSuccess = false;
    bool debugNowLoding = false;
    bool isLogin_ = false;
    std::shared_ptr<IRequestIndicator> indicator_;
    EndpointFactory questResultEndpoint_;
    std::function<void()> questPeriodOverAction_;
    bool questPeriodOver_ = false;
    EndpointFactory questRevivalEndpoint_;
    EndpointFactory multiQuestDisconnectionEndpoint_;
    engine::Installed<IAccountLogin>::Installation installation_;
};
