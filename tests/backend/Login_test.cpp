// The title's login and its back-end calls (terms, movie, quest restart, transfer, deletion),
// end to end against the real local back end (korvo-server) and the real preferences.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LocalServerProcess.h"
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/core/BackendConfigurationException.h"
#include "backend/endpoints/AccountDelete.h"
#include "backend/endpoints/AccountLogin.h"
#include "backend/endpoints/LogIn.h"
#include "backend/endpoints/QuestRestart.h"
#include "backend/records/AccountRecords.h"
#include "core/save/AuthUtil.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalCipherSettings.h"
#include "core/save/LocalSaveManager.h"
#include "engine/crypto/Digest.h"

using namespace KorvoFunctionApp;
using KorvoFunctionApp::API::QuestRestartRequestParameter;

namespace {

// Sets the locale variables for one test and puts them back afterwards.
class LocaleVariables {
  public:
    // All three variables are saved and unset before a value is set, so one the test does not name
    // is absent instead of inherited from the machine. With {"LANG", "de_AT.UTF-8"} alone, an
    // LC_ALL set in the shell would otherwise take precedence and decide the region.
    explicit LocaleVariables(std::vector<std::pair<const char*, const char*>> values) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // nullopt records that the variable did not exist, which is not the same as an empty
            // value; the destructor needs the difference to choose between setenv and unsetenv.
            // The text is copied because getenv's pointer need not outlive the unsetenv below.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values)
            setenv(name, value, 1);
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Fixture whose helpers come in two kinds: Login, Run and Await drive a call to its end and reduce
// it to a bool or a pair, while the static ones read what a login leaves in the preferences and
// the managers. The facade, the server, the prompt and the indicator are inherited from the base
// fixture.
class LoginTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        if (HasFatalFailure()) return;
    }

    // The title's login to its end: (logged in, opening movie to be shown).
    std::pair<bool, bool> Login() {
        // The result is read only from a completed task. A login that fails with an exception
        // therefore gives {false, false}, the same as a refused one, so tests that need the
        // failure's text call LoginAsync themselves and use FailureOf.
        auto login = facade_->LoginAsync();
        EXPECT_TRUE(Finish(login)) << "the login did not end";
        return login.IsCompleted() ? login.GetResult() : std::pair{false, false};
    }

    // A new start of the client on the same installation: nothing in memory, the preferences
    // read from their file again.
    void NewProcess() {
        // The facade and the server are kept, so the server's call counts run on across the new
        // start: a registration followed by NewProcess and a login counts one RegisterPlayer and
        // one LoginPlayer.
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        PlayerDataManager::Destroy();
        engine::PlayerPrefs::ResetForTests();
    }

    // The endpoint is taken by reference so that the caller can ask it for its error code
    // afterwards. Without a parameter the empty one is sent, which the quest restart test uses as
    // a parameter of the wrong class.
    template <class Endpoint>
    bool Run(Endpoint& endpoint, const IRequestParameter& param = EmptyRequestParameter::Default) {
        auto call = facade_->RequestAsync(endpoint, param);
        EXPECT_TRUE(Finish(call));
        return call.IsCompleted() && call.GetResult();
    }
    // A Task<void> has no result of its own, so the outcome is read from the facade once the call
    // has completed.
    bool Await(engine::Task<void> call) {
        EXPECT_TRUE(Finish(call));
        return call.IsCompleted() && facade_->IsSuccess();
    }

    // The preference is not stored under its plain name but under the SHA-256 of the configured
    // KeyDeviceID in lower-case hex. Tests that read or plant a device id must go through this
    // key.
    static std::string DeviceKey() {
        return engine::crypto::Sha256HexLower(ProjectDefinition::ProjectConfig->KeyDeviceID);
    }
    // The stored device id, deciphered; none when none is stored.
    static std::optional<std::string> StoredDeviceId() {
        if (!engine::PlayerPrefs::HasKey(DeviceKey())) return std::nullopt;
        return Orvex::AuthUtil::Decrypt(engine::PlayerPrefs::GetString(DeviceKey()),
                                        Orvex::LocalCipherSettings::Current());
    }
    // The default makes a missing entry comparable: a check against a real user id then fails with
    // "(none)" in its message.
    static std::string LastUserId() {
        return LocalSaveManager::Instance()->GetString(KorvoLocalSaveKey::LastUserId, "(none)");
    }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }
    static std::string UserId() { return AuthAccessManager::Instance()->UserId().value_or("(none)"); }
};

}  // namespace

// No device id is stored at the start, so the login has to register: one RegisterPlayer and no
// LoginPlayer. The movie is due because a new account has not watched it.
TEST_F(LoginTest, ANewInstallationRegistersItsPlayerAndStoresTheDeviceIdAndTheUser) {
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(movie);
    EXPECT_TRUE(API::LogIn::IsLoggedIn());
    EXPECT_TRUE(AuthAccessManager::Instance()->NewlyCreated());
    const std::string userId = UserId();
    EXPECT_TRUE(server_->Player(userId)["registered"]);
    EXPECT_EQ(server_->Calls("RegisterPlayer"), 1);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 0);

    // The device id went out and is stored enciphered; the user and the notifications too.
    const std::optional<std::string> stored = StoredDeviceId();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, DeviceManager::Instance()->GetDeviceID());
    // Looks for the plain id inside the raw preference, since a value that merely differs from the
    // id could still contain it.
    EXPECT_EQ(engine::PlayerPrefs::GetString(DeviceKey()).find(*stored), std::string::npos);
    EXPECT_EQ(LastUserId(), userId);
    // The default asked for is 0, so a 1 can only come from a stored value.
    EXPECT_EQ(LocalSaveManager::Instance()->GetInt(KorvoLocalSaveKey::IsExpeditionNotificationEnable, 0), 1);

    ASSERT_NE(Cache().PlayerData, nullptr);
    EXPECT_EQ(Cache().PlayerData->userID, userId);
    // The starter set (content/localserver/new-player.json).
    EXPECT_EQ(Cache().PlayerData->maxAp, 60);
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->gold, 1000);
    EXPECT_EQ(Cache().PendingData(), nullptr);
    EXPECT_FALSE(Cache().IsTermsOfServiceAgree());
    // The indicator was held for the whole login and released at its end.
    EXPECT_FALSE(facade_->IsLoding());
    // The whole record is compared, not just the last state, so a login that let go of the
    // indicator between two of its requests and took it again would fail here.
    EXPECT_EQ(indicator_->backKey, (std::vector<bool>{false, true, false}));
}

// Three logins with two identities: the first registers, the second finds the stored device id and
// uses LoginPlayer, the third runs under the id of a seeded player, planted in the preferences.
TEST_F(LoginTest, AKnownInstallationLogsInAsTheSamePlayerWithItsFlagsAndTutorialProgress) {
    ASSERT_TRUE(Login().first);
    const std::string userId = UserId();
    NewProcess();
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(movie) << "the opening movie was never watched";
    EXPECT_EQ(UserId(), userId);
    EXPECT_FALSE(AuthAccessManager::Instance()->NewlyCreated());
    EXPECT_EQ(server_->Calls("RegisterPlayer"), 1);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 1);
    EXPECT_EQ(Cache().PlayerData->userID, userId);

    // A seeded player who agreed, watched the movie and reached a tutorial step.
    const std::string seeded = server_->Seed({{"deviceId", "seeded-phone"},
                                              {"termsConfirmed", true},
                                              {"openingMovieWatched", true},
                                              {"tutorialProgress", 4}});
    NewProcess();
    // Planted after NewProcess, when no device manager holds the earlier id in memory, and
    // enciphered with the same settings that StoredDeviceId deciphers with. The next login then
    // presents "seeded-phone".
    engine::PlayerPrefs::SetString(
        DeviceKey(), Orvex::AuthUtil::Encrypt("seeded-phone", Orvex::LocalCipherSettings::Current()));
    const auto [seededIn, seededMovie] = Login();
    EXPECT_TRUE(seededIn);
    EXPECT_FALSE(seededMovie);
    EXPECT_EQ(UserId(), seeded);
    EXPECT_EQ(LastUserId(), seeded);
    EXPECT_TRUE(Cache().IsTermsOfServiceAgree());
    ASSERT_NE(Cache().PlayerData->userInfo, nullptr);
    EXPECT_EQ(Cache().PlayerData->userInfo->tutorialProgress, 4);
    // Moves the cached progress from the seeded 4 to 5, the value of BeginnerGachaEnd. Only the
    // cache is looked at here, not the back end.
    Cache().SetTutorialProgress(TutorialProgress::BeginnerGachaEnd);
    EXPECT_EQ(Cache().PlayerData->userInfo->tutorialProgress, 5);
}

// Follows each flag through three places: set on the back end by its request, still unset in the
// cache, and set in the cache after a new start and a second login.
TEST_F(LoginTest, TheTermsAndTheMovieFlagsAreKeptByTheBackEndAndComeBackWithTheNextLogin) {
    ASSERT_TRUE(Login().first);
    EXPECT_TRUE(Await(facade_->SetTermsConfirmedAsync()));
    std::vector<int> failures;
    EXPECT_TRUE(Await(facade_->SetMovieWatchedAsync(MovieFlagType::Opening,
                                                    [&failures](const AuthAccessErrorResponse* error) {
                                                        // A null error is recorded as -1, so a call of the
                                                        // handler leaves an entry whatever it is given and
                                                        // the check for an empty list catches it.
                                                        failures.push_back(error ? error->Code : -1);
                                                    })));
    EXPECT_TRUE(failures.empty());
    const nlohmann::json state = server_->Player(UserId());
    EXPECT_TRUE(state["termsConfirmed"]);
    EXPECT_TRUE(state["openingMovieWatched"]);
    // The search is case-sensitive and the two functions are logged in different spellings,
    // setMovieWatched with a small first letter and SetTermsConfirmed with a capital one.
    EXPECT_NE(server_->Log().find("[backend] setMovieWatched -> 200"), std::string::npos);
    EXPECT_NE(server_->Log().find("[backend] SetTermsConfirmed -> 200"), std::string::npos);
    // Neither request writes the cache; the next login brings both flags.
    EXPECT_FALSE(Cache().IsTermsOfServiceAgree());

    NewProcess();
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_FALSE(movie);
    EXPECT_TRUE(Cache().IsTermsOfServiceAgree());
}

TEST_F(LoginTest, AFailedFlagRequestIsACriticalFailureThatWritesNothing) {
    ASSERT_TRUE(Login().first);
    server_->AddFault(
        {{"function", "setMovieWatched"}, {"kind", "code"}, {"code", 800}, {"error", "UnknownAccount"}});
    EXPECT_FALSE(Await(facade_->SetMovieWatchedAsync(MovieFlagType::Opening)));
    // Fatal on purpose: the next line indexes the first published exception and must not run on an
    // empty list.
    ASSERT_EQ(Published().size(), 1u);
    // A pointer dynamic_cast gives null for another type, so this checks the class of the
    // published exception and not merely that there is one.
    EXPECT_NE(dynamic_cast<const KorvoApiException*>(Published()[0].get()), nullptr);
    EXPECT_FALSE(server_->Player(UserId())["openingMovieWatched"]);
}

TEST_F(LoginTest, APendingSoloQuestIsOfferedAtLoginAndItsRestartFillsTheRestartRecord) {
    // The player is seeded under the device id this installation is going to present, and before
    // the login, so the login finds this account instead of registering a new one.
    const std::string userId = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                              {"tutorialProgress", 1},
                                              {"pendingQuest", {{"stageId", 12}, {"continueType", 1}}}});
    ASSERT_TRUE(Login().first);
    EXPECT_EQ(UserId(), userId);
    const std::shared_ptr<QuestContinueData> pending = Cache().PendingData();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->questId, 12);
    // The seeded continueType 1 arrives as Solo; the abort test below seeds 2 and gets Multi.
    EXPECT_EQ(pending->continueType, static_cast<int>(ContinueType::Solo));
    EXPECT_FALSE(pending->isExpired);
    EXPECT_EQ(Cache().RestartData(), nullptr);

    // Holding the old record keeps its memory in use. Without this reference the new record could
    // be allocated at the same address, and the comparison of the two pointers further down would
    // prove nothing.
    const std::shared_ptr<KorvoFunctionApp::PlayerData> before = Cache().PlayerData;
    API::QuestRestart restart;
    EXPECT_TRUE(Run(restart, QuestRestartRequestParameter(12, RestartType::Restart)));
    const std::shared_ptr<QuestRestartInfo> info = Cache().RestartData();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->questStartData, nullptr);
    EXPECT_EQ(info->questStartData->stageId, 12);
    // The restart record's sections are the cache's now: the very records of the answer.
    EXPECT_EQ(Cache().PlayerData, info->playerData);
    EXPECT_NE(Cache().PlayerData, before);
    EXPECT_EQ(Cache().CharacterListData, info->characterList);
    EXPECT_EQ(Cache().PresentData(), info->presentData);
    EXPECT_TRUE(Cache().GetEquipmentListData.has_value());
    // The seed gave no count, so the 1 is this restart, counted on the back end.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 1);
    // A parameter of another class sends nothing and counts as a success.
    API::QuestRestart stray;
    EXPECT_TRUE(Run(stray));
    // Still the one call of the first restart, which shows that the stray run never reached the
    // back end.
    EXPECT_EQ(server_->Calls("QuestRestart"), 1);
}

// Ending a quest goes through the same endpoint as restarting it and differs only in the
// RestartType. The test then checks both sides: the back end's pendingQuest is null, and the next
// login finds nothing to offer.
TEST_F(LoginTest, AnAbortedQuestIsClosedOnTheBackEndAndTheNextLoginOffersNothing) {
    const std::string userId = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                              {"pendingQuest", {{"stageId", 21}, {"continueType", 2}}}});
    ASSERT_TRUE(Login().first);
    ASSERT_NE(Cache().PendingData(), nullptr);
    EXPECT_EQ(Cache().PendingData()->continueType, static_cast<int>(ContinueType::Multi));

    API::QuestRestart abort;
    EXPECT_TRUE(Run(abort, QuestRestartRequestParameter(21, RestartType::End)));
    // The answer carries no data: nothing is written.
    EXPECT_EQ(Cache().RestartData(), nullptr);
    EXPECT_TRUE(server_->Player(userId)["pendingQuest"].is_null());

    NewProcess();
    ASSERT_TRUE(Login().first);
    EXPECT_EQ(Cache().PendingData(), nullptr);
    // A restart of a quest that is no longer pending is refused by the back end: a critical failure.
    API::QuestRestart late;
    EXPECT_FALSE(Run(late, QuestRestartRequestParameter(21, RestartType::Restart)));
    // The count covers the whole test, so it also shows that the accepted abort published nothing.
    EXPECT_EQ(Published().size(), 1u);
    EXPECT_EQ(Cache().RestartData(), nullptr);
}

TEST_F(LoginTest, ATransferBindsThisInstallationToTheOtherAccountAndTheNextLoginSwitchesTheCache) {
    // SeedAnswer gives the whole answer of the seeding, needed here because the transfer asks for
    // the platformAccountToken as well as the account id.
    const nlohmann::json seeded = server_->SeedAnswer(
        {{"deviceId", "old-phone"}, {"platformAccountId", "maker-77"}, {"tutorialProgress", 3}});
    const std::string other = seeded.value("userId", "");
    ASSERT_TRUE(Login().first);
    const std::string mine = UserId();
    const std::string device = DeviceManager::Instance()->GetDeviceID();
    // Set by hand as traces of the first account. After the switch they must be back at false and
    // 0.
    Cache().AutoQuest.RepeatQuest = true;
    Cache().AutoQuest.RepeatingQuestId = 40;

    auto transfer = facade_->AccountTransferAsync("maker-77", seeded.value("platformAccountToken", ""));
    ASSERT_TRUE(Finish(transfer));
    const std::shared_ptr<AccountTransferApiResponse> response = transfer.GetResult();
    EXPECT_TRUE(facade_->IsSuccess());
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->status, "200");
    EXPECT_EQ(StoredDeviceId(), device);

    // There is no NewProcess before this login, so the cache still holds the first account. The
    // login itself has to notice that the same device now belongs to another user and clear what
    // is left.
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(UserId(), other);
    EXPECT_NE(other, mine);
    EXPECT_EQ(LastUserId(), other);
    // Nothing of the previous account is left in the cache.
    EXPECT_FALSE(Cache().AutoQuest.RepeatQuest);
    EXPECT_EQ(Cache().AutoQuest.RepeatingQuestId, 0);
    EXPECT_EQ(Cache().PlayerData->userID, other);
    EXPECT_EQ(Cache().PlayerData->userInfo->tutorialProgress, 3);
}

// Runs without a login first, so the device id exists only in the manager's memory. Three outcomes
// are told apart: a "500" that stores nothing, a success that stores the id, and refusals that are
// critical.
TEST_F(LoginTest, ATransferFromANewInstallationStoresItsInventedIdOnlyWhenItSucceeds) {
    const std::string proof =
        server_->SeedAnswer({{"deviceId", "old-phone"}, {"platformAccountId", "maker-9"}})
            .value("platformAccountToken", "");
    // "500" is not sent again and is no critical failure: the empty record comes back.
    server_->AddFault({{"function", "AccountTransfer"}, {"kind", "status500"}});
    auto failed = facade_->AccountTransferAsync("maker-9", proof);
    ASSERT_TRUE(Finish(failed));
    EXPECT_FALSE(facade_->IsSuccess());
    const std::shared_ptr<AccountTransferApiResponse> empty = failed.GetResult();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->status.has_value());
    EXPECT_EQ(server_->Calls("AccountTransfer"), 1);
    EXPECT_TRUE(Published().empty());
    EXPECT_FALSE(StoredDeviceId().has_value());

    // The fault was used up by the first call, so the same request now reaches the real function
    // and succeeds.
    auto transfer = facade_->AccountTransferAsync("maker-9", proof);
    ASSERT_TRUE(Finish(transfer));
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_EQ(StoredDeviceId(), DeviceManager::Instance()->GetDeviceID());

    // An unknown account is answered with status "400": a critical failure.
    auto unknown = facade_->AccountTransferAsync("nobody", proof);
    ASSERT_TRUE(Finish(unknown));
    EXPECT_FALSE(facade_->IsSuccess());
    // Published exceptions add up over the test: none after the "500", one after the unknown
    // account, two after the missing proof.
    EXPECT_EQ(Published().size(), 1u);
    // So is the id without the proof of its link.
    auto unproven = facade_->AccountTransferAsync("maker-9", "");
    ASSERT_TRUE(Finish(unproven));
    EXPECT_FALSE(facade_->IsSuccess());
    EXPECT_EQ(Published().size(), 2u);
}

// Before the deletion the test plants state in several places, the stored device id, a local
// setting, a pending quest and a cache flag, so that their absence afterwards is the work of the
// wipe and not their normal state.
TEST_F(LoginTest, ADeletionConfirmedWith820WipesTheInstallationAndTheNextLoginRegistersAnew) {
    const std::string userId = server_->Seed(
        {{"deviceId", DeviceManager::Instance()->GetDeviceID()}, {"pendingQuest", {{"stageId", 5}}}});
    ASSERT_TRUE(Login().first);
    // Stored explicitly, so the later check that no device id is stored has something that must
    // have been removed.
    DeviceManager::Instance()->SaveDeviceId();
    const std::string device = DeviceManager::Instance()->GetDeviceID();
    LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::DeckSelectNumber, 2);
    ASSERT_NE(Cache().PendingData(), nullptr);
    Cache().AutoQuest.IsAutoQuestActive = true;

    API::AccountDelete deletion;
    // The call counts as unsuccessful although the account is gone, because the confirmation comes
    // as an error code. Callers must ask IsAccountDeleted and not rely on the returned bool.
    EXPECT_FALSE(Run(deletion));
    EXPECT_EQ(deletion.AuthAccessErrorCode(), AuthAccessErrorCode::UserAccountDelete);
    EXPECT_TRUE(deletion.IsAccountDeleted());
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(server_->Player(userId).is_null());
    EXPECT_FALSE(StoredDeviceId().has_value());
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::LastUserId));
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::DeckSelectNumber));
    EXPECT_EQ(Cache().PendingData(), nullptr);
    // Asking for the id after the wipe gives a new one. That is why the next login, in the same
    // process, registers instead of looking for the deleted player.
    EXPECT_NE(DeviceManager::Instance()->GetDeviceID(), device);

    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(movie);
    EXPECT_NE(UserId(), userId);
    EXPECT_TRUE(AuthAccessManager::Instance()->NewlyCreated());
    EXPECT_EQ(Cache().PlayerData->userID, UserId());
    // The new account starts from an empty cache.
    EXPECT_FALSE(Cache().AutoQuest.IsAutoQuestActive);
}

// The other form of confirmation: status "200" makes the call itself a success, with the same
// wipe. A loopback server gives this answer, so only the client's side is checked.
TEST_F(LoginTest, ADeletionAnsweredWith200AlsoWipesTheInstallation) {
    ASSERT_TRUE(Login().first);
    ASSERT_TRUE(StoredDeviceId().has_value());
    // The handler is registered before Start, so no request can arrive while the path is still
    // unknown.
    testsupport::LoopbackServer backEnd;
    backEnd.server().Post("/api/AccountDelete", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"200","timestamp":"2030-01-01T00:00:00Z"})", "application/json");
    });
    backEnd.Start();
    // Switched after the login, which needs the real back end; the loopback server answers nothing
    // but the deletion.
    SetBackendUrl(backEnd.Url("/api/"));
    API::AccountDelete deletion;
    EXPECT_TRUE(Run(deletion));
    EXPECT_TRUE(deletion.IsAccountDeleted());
    EXPECT_EQ(deletion.AuthAccessErrorCode(), AuthAccessErrorCode::Success);
    EXPECT_FALSE(StoredDeviceId().has_value());
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::LastUserId));
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::IsExpeditionNotificationEnable));
}

// The counterpart of the 820 case: the call returns false in both, but code 800 is published as
// critical and leaves the device id, the last user and the player on the back end in place.
TEST_F(LoginTest, ADeletionRefusedWithAnotherCodeIsCriticalAndKeepsEverything) {
    ASSERT_TRUE(Login().first);
    server_->AddFault(
        {{"function", "AccountDelete"}, {"kind", "code"}, {"code", 800}, {"error", "UnknownAccount"}});
    API::AccountDelete deletion;
    EXPECT_FALSE(Run(deletion));
    EXPECT_FALSE(deletion.IsAccountDeleted());
    EXPECT_EQ(deletion.AuthAccessErrorCode(), AuthAccessErrorCode::UnknownAccount);
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_NE(dynamic_cast<const KorvoApiException*>(Published()[0].get()), nullptr);
    EXPECT_TRUE(StoredDeviceId().has_value());
    EXPECT_EQ(LastUserId(), UserId());
    EXPECT_TRUE(server_->Player(UserId())["registered"]);
}

// The C locale names no region, so the configured fallback decides: JP with the fixture's
// configuration, DE once fallbackRegion is replaced.
TEST_F(LoginTest, UnderTheCLocaleTheLoginNamesTheConfiguredRegionAndSucceeds) {
    LocaleVariables locale(std::vector<std::pair<const char*, const char*>>{{"LC_ALL", "C"}});
    EXPECT_EQ(API::AccountLogin::CurrentRegion(), "JP");
    ApplicationConfig config;
    // SetConfigs replaces the configuration, so the new one must carry the running server's URL
    // too, or the login below would not find its back end.
    config.SetBackendUrl(server_->BackendUrl());
    config.fallbackRegion = "DE";
    configManager_->SetConfigs(config, config);
    EXPECT_EQ(API::AccountLogin::CurrentRegion(), "DE");
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(movie);
}

TEST_F(LoginTest, TheRegionIsTheLocalesWhenItNamesOne) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* region;
    };
    // From "de_AT.UTF-8" the part between the underscore and the dot gives AT. In "en_US@euro" the
    // modifier is dropped, and LC_ALL wins over LANG, so US and not DE. "POSIX", "ja" without a
    // territory and no variable at all fall back to JP.
    for (const Case& c : {Case{{{"LANG", "de_AT.UTF-8"}}, "AT"}, Case{{{"LC_ALL", "POSIX"}}, "JP"},
                          Case{{{"LC_ALL", "en_US@euro"}, {"LANG", "de_DE"}}, "US"},
                          Case{{{"LANG", "ja"}}, "JP"}, Case{{}, "JP"}}) {
        // Built anew in each round, so the variables of one case are put back before the next one
        // sets its own.
        LocaleVariables locale(c.variables);
        EXPECT_EQ(API::AccountLogin::CurrentRegion(), c.region)
            << (c.variables.empty() ? "(none)" : c.variables[0].second);
    }
}

// Each key is tried twice: directly on GetEncryptedToken, which must throw, and through the
// facade, where the same error ends the login task with a readable failure.
TEST_F(LoginTest, AnUnusablePublicKeyIsAConfigurationErrorAndNothingIsSent) {
    const std::shared_ptr<const ProjectDefinition::ProjectConfigData> good = ProjectDefinition::ProjectConfig;
    struct Case {
        const char* name;
        std::string key;
    };
    // The last two keys are well formed but of the wrong kind or size, so a check that merely
    // parses the PEM text would let them through.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not PEM", "public key"},
        {"armour without a key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"},
        {"an EC key",
         "-----BEGIN PUBLIC KEY-----\n"
         "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE0qLyPf68tyQCA6O5TPWmMxNrAiJF\n"
         "Cpm9YjIgipukit3HavpyJj8DCj6InhU6nvpRGsOUSlFMOK10oSTfCb9Yjw==\n"
         "-----END PUBLIC KEY-----\n"},
        {"an RSA key too small for the token",
         "-----BEGIN PUBLIC KEY-----\n"
         "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBANZ2w429kDvKdGewZ2imN44gNos+rMNm\n"
         "cX4ioHaToqeT8lyisB+8WaTUd5wh/GYBjCGC63H9SvwiPxXU83/OPr0CAwEAAQ==\n"
         "-----END PUBLIC KEY-----\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy of the good configuration with only the key changed. The shared one is
        // const and is kept for the final login.
        auto config = std::make_shared<ProjectDefinition::ProjectConfigData>(*good);
        config->PublicKeyString = c.key;
        ProjectDefinition::ProjectConfig = config;
        EXPECT_THROW(API::AccountLogin::GetEncryptedToken(DeviceManager::Instance()->GetDeviceID()),
                     BackendConfigurationException);
        auto login = facade_->LoginAsync();
        ASSERT_TRUE(Finish(login));
        EXPECT_NE(backendtest::FailureOf(login).find("public key"), std::string::npos)
            << backendtest::FailureOf(login);
        // The indicator must be released when the login ends with an exception as well, or the
        // client would stay blocked.
        EXPECT_FALSE(facade_->IsLoding());
    }
    // Counted over all the cases: the key is needed before the first request, so not even
    // AccountLogin goes out.
    EXPECT_EQ(server_->Calls("AccountLogin"), 0);
    EXPECT_TRUE(Published().empty());
    ProjectDefinition::ProjectConfig = good;
    EXPECT_TRUE(Login().first);
}

// The back end carries out the registration but its answer is lost. The retry repeats the request
// id, so the server gives its first answer again instead of registering twice.
TEST_F(LoginTest, ARegistrationWhoseAnswerIsCutAndSentAgainMakesOneAccount) {
    server_->AddFault({{"function", "RegisterPlayer"}, {"kind", "cut"}});
    // Not run with Finish, because the login stops at the network error prompt and waits for an
    // answer; frames are run until the prompt opens.
    auto login = facade_->LoginAsync();
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    // The user id is already known here, since the account login was answered before the
    // registration was sent.
    const std::string userId = UserId();
    EXPECT_TRUE(server_->Player(userId)["registered"]) << "the back end applied the registration";
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(Finish(login));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at the comma.
    EXPECT_EQ(login.GetResult(), (std::pair{true, true}));
    EXPECT_EQ(UserId(), userId);
    EXPECT_EQ(StoredDeviceId(), DeviceManager::Instance()->GetDeviceID());
    EXPECT_NE(server_->Log().find("RegisterPlayer -> 200 (the first answer of a repeated request id)"),
              std::string::npos);
}

// Begins like the retry case, but the user goes back to the title. The client cannot know whether
// the player was made, so it must keep the device id: without it the next start would register a
// second account.
TEST_F(LoginTest, ARegistrationWhoseAnswerNeverCameKeepsTheDeviceSoTheNextStartFindsTheAccount) {
    server_->AddFault({{"function", "RegisterPlayer"}, {"kind", "cut"}});
    auto login = facade_->LoginAsync();
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    const std::string userId = UserId();
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::BackToTitle));
    ASSERT_TRUE(Finish(login));
    EXPECT_EQ(login.GetResult(), (std::pair{false, false}));
    EXPECT_EQ(Published().size(), 1u);
    // The back end may hold the player: the device id stays.
    const std::optional<std::string> stored = StoredDeviceId();
    ASSERT_TRUE(stored.has_value());

    NewProcess();
    EXPECT_EQ(DeviceManager::Instance()->GetDeviceID(), *stored);
    const auto [loggedIn, movie] = Login();
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(movie);
    EXPECT_EQ(UserId(), userId) << "a second account was made";
    EXPECT_FALSE(AuthAccessManager::Instance()->NewlyCreated());
    EXPECT_EQ(LastUserId(), userId);
}

// Here the back end has clearly said no, unlike a lost answer, so no account can depend on the
// device id and it is dropped.
TEST_F(LoginTest, ARefusedRegistrationForgetsTheDeviceIdSoTheNextAttemptInventsANewOne) {
    server_->AddFault(
        {{"function", "RegisterPlayer"}, {"kind", "code"}, {"code", 400}, {"error", "InvalidRequest"}});
    const std::string device = DeviceManager::Instance()->GetDeviceID();
    // Planted so that the missing entry further down shows a removal; on a new installation there
    // would be none anyway.
    LocalSaveManager::Instance()->SetString(KorvoLocalSaveKey::LastUserId, "someone-before");
    EXPECT_EQ(Login(), (std::pair{false, false}));
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_NE(dynamic_cast<const KorvoApiException*>(Published()[0].get()), nullptr);
    EXPECT_FALSE(StoredDeviceId().has_value());
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::LastUserId));
    EXPECT_NE(DeviceManager::Instance()->GetDeviceID(), device);
    EXPECT_TRUE(Login().first);
}

// The registration is accepted but the record is absent, so setting up the player data fails. The
// ids must be stored before that step, otherwise the account just made could not be found again.
TEST_F(LoginTest, ARegistrationAcceptedWithoutItsPlayerDataKeepsTheAccount) {
    server_->AddFault({{"function", "RegisterPlayer"}, {"kind", "nodata"}});
    auto login = facade_->LoginAsync();
    ASSERT_TRUE(Finish(login));
    EXPECT_NE(backendtest::FailureOf(login).find("no player record"), std::string::npos)
        << backendtest::FailureOf(login);
    const std::string userId = UserId();
    // Stored before the player data was set up.
    EXPECT_EQ(StoredDeviceId(), DeviceManager::Instance()->GetDeviceID());
    EXPECT_EQ(LastUserId(), userId);

    NewProcess();
    EXPECT_TRUE(Login().first);
    EXPECT_EQ(UserId(), userId);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 1);
}

// The account login comes first and supplies the user, so its refusal must end the login before
// either player request.
TEST_F(LoginTest, AFailedAccountLoginEndsTheLoginWithoutAPlayerRequest) {
    server_->AddFault(
        {{"function", "AccountLogin"}, {"kind", "code"}, {"code", 3}, {"error", "AccountLoginError"}});
    EXPECT_EQ(Login(), (std::pair{false, false}));
    EXPECT_FALSE(API::LogIn::IsLoggedIn());
    EXPECT_FALSE(facade_->isLogin());
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_EQ(server_->Calls("RegisterPlayer") + server_->Calls("LoginPlayer"), 0);
    EXPECT_FALSE(facade_->IsLoding());
}

// The item uses through the facade against korvo-server: the answer replaces the cached wallet,
// items and equipment and names what was granted; a refused use writes nothing.
TEST_F(LoginTest, ItemUsesThroughTheFacadeReplaceTheCachedItemsAndARefusedOneWritesNothing) {
    const std::string userId = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                              {"tutorialProgress", 1},
                                              {"gold", 100},
                                              {"items", {{"700002", 2}, {"800002", 2}}}});
    ASSERT_TRUE(Login().first);
    ASSERT_TRUE(Await(facade_->HomeAsync()));
    ASSERT_TRUE(Await(facade_->ItemUseAsync("700002", 1)));
    EXPECT_EQ(Cache().GetItemNum(700002), 1);
    // The seeded 100 plus the 500 granted; the reward list checked below names the same 500.
    EXPECT_EQ(Cache().GetGoldNum(), 600);
    ASSERT_TRUE(Cache().ItemRewards.has_value());
    ASSERT_EQ(Cache().ItemRewards->size(), 1u);
    EXPECT_EQ((*Cache().ItemRewards)[0].unitType, 1);
    EXPECT_EQ((*Cache().ItemRewards)[0].itemId, 130000);
    EXPECT_EQ((*Cache().ItemRewards)[0].num, 500);

    // Row 5 of the supply box: 10 of item 130000 for the bag, not the wallet's coins of row 4.
    ASSERT_TRUE(Await(facade_->SelectBoxItemUseAsync(800002, {{5, 1}})));
    EXPECT_EQ(Cache().GetItemNum(800002), 1);
    EXPECT_EQ(Cache().GetGoldNum(), 600);
    // Starts at 0, so a missing bag entry fails the check just as a wrong number does.
    int bagCoins = 0;
    for (const ItemInfo& item : *Cache().ItemListData->items)
        if (item.itemId == 130000) bagCoins = item.num;
    EXPECT_EQ(bagCoins, 10);

    const auto items = Cache().ItemListData;
    EXPECT_FALSE(Await(facade_->SelectBoxItemUseAsync(800002, {{4, 1}, {5, 1}})))
        << "one box left, two asked";
    EXPECT_EQ(Cache().ItemListData, items) << "a refused use writes nothing";
    // The refusal covers the whole request: one box would have paid for row 4 alone, yet the back
    // end still holds it.
    EXPECT_EQ(server_->Player(userId)["items"]["800002"], 1);
}
