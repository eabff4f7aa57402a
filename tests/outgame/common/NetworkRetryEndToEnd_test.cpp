// The network-error popup as the back end's prompt, end to end against the real local back end
// (korvo-server): a cut connection shows the popup, its OK sends the call again. And the select
// box's use against the same server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "FramesUntil.h"
#include "LocalServerProcess.h"
#include "LogCapture.h"
#include "SampleMaster.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/core/DeviceManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/singletons/Installed.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/NetworkConnectionErrorPrompt.h"
#include "outgame/common/selectbox/SelectBoxPopups.h"
#include "outgame/common/selectbox/SelectBoxUse.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/MessagePopup.h"

using namespace popuptest;

namespace {

// Runs the login and select box calls from the client managers to a server process started for
// each test. The server can be told to fail a call, counts the calls it received and shows the
// player's stored items, so the tests compare what the client reports with what the server holds.
class NetworkRetryEndToEndTest : public CommonPopupTest {
  protected:
    void SetUp() override {
        CommonPopupTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked
        // for here before anything is built on it.
        if (HasFatalFailure()) return;
        engine::GameObject* backend = engine::GameObject::Create("Backend");
        config_ = backend->AddComponent<ApplicationConfigManager>("");
        backend->AddComponent<ServerAccessManager>();
        masterDataInstall_.emplace(std::make_shared<MasterDataConfigContext>());
        ProjectDefinition::LoadProjectConfig();
        // Singletons outlive a test, so the two managers are dropped here and again in TearDown.
        // This comes before SeedForm, which asks DeviceManager for the device id the player is
        // seeded with.
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        server_ = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY);
        // Without a port there is no usable URL, so the setup stops before the config and the
        // seeding.
        ASSERT_GT(server_->BackendPort(), 0);
        ApplicationConfig config;
        config.SetBackendUrl(server_->BackendUrl());
        config_->SetConfigs(config, config);
        // Seeding needs the running server. The id it returns is what the tests later compare with
        // the logged-in user and use to read the player's rows. SeedForm is virtual and called
        // from SetUp, not from a constructor, so a derived fixture's form is the one used.
        userId_ = server_->Seed(SeedForm());
    }
    // The seeded player of the installation's device.
    virtual nlohmann::json SeedForm() const {
        // nlohmann::json turns a list of pairs that start with a string into an object, here one
        // with the single key deviceId.
        return {{"deviceId", DeviceManager::Instance()->GetDeviceID()}};
    }
    // gtest calls this even when SetUp stopped on a fatal failure, so the steps must cope with a
    // half-built fixture: resetting a null server_ or an empty masterDataInstall_ does nothing.
    // The base TearDown comes last, mirroring SetUp.
    void TearDown() override {
        server_.reset();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        masterDataInstall_.reset();
        ProjectDefinition::ProjectConfig.reset();
        CommonPopupTest::TearDown();
    }
    // Frames of 1/60 s of game time until done holds (see testsupport::FramesUntil).
    bool FramesUntil(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }

    std::shared_ptr<NetworkConnectionErrorPrompt> prompt_ = std::make_shared<NetworkConnectionErrorPrompt>();
    // Built from prompt_, so it must stay declared after it: members are built in declaration
    // order and destroyed in reverse.
    Installed<INetworkErrorPrompt>::Scope promptInstall_{prompt_};
    ApplicationConfigManager* config_ = nullptr;
    std::unique_ptr<testsupport::LocalServerProcess> server_;
    std::string userId_;
    // Optional, so that the scope can begin in the middle of SetUp and end in TearDown, not with
    // the fixture object.
    std::optional<Installed<MasterDataConfigContext>::Scope> masterDataInstall_;
};

TEST_F(NetworkRetryEndToEndTest, ACutConnectionShowsThePopupAndItsOkLogsInOnTheSecondSend) {
    // The fault hits the first AccountLogin call; the call sent after OK gets through.
    server_->AddFault({{"function", "AccountLogin"}, {"kind", "cut"}});
    auto login = AuthAccessManager::Instance()->AccountLogin({});
    // Waits for the popup and not for the login, which stays open until the popup is answered.
    ASSERT_TRUE(FramesUntil([this] { return manager_->GetPopupCount() == 1; }));
    const PopupManager::PopupInfo* front = manager_->GetFrontPopup();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Category, Category::NetworkConnectionErrorPopup);
    EXPECT_FALSE(login.IsCompleted());
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(front->Controller.Get(), "Frame/OkButton"));
    ASSERT_TRUE(FramesUntil([&login] { return login.IsCompleted(); }));
    const auto result = login.GetResult();
    EXPECT_FALSE(result.Error.has_value());
    EXPECT_EQ(AuthAccessManager::Instance()->UserId(), userId_);
    // The server counts the cut call too: one cut and one sent again make 2.
    EXPECT_EQ(server_->Calls("AccountLogin"), 2);
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

// The supply box 800002: two of row 5 (10 of item 130000 for the bag each), sent by the row's id.
class SelectBoxUseTest : public NetworkRetryEndToEndTest {
  protected:
    // The base fixture goes first, since it installs the master data context. The sample rows are
    // loaded only if that worked.
    void SetUp() override {
        NetworkRetryEndToEndTest::SetUp();
        if (HasFatalFailure()) return;
        LoadSampleMaster();
    }
    nlohmann::json SeedForm() const override {
        // The items part becomes the object {"800002": 3}: the player starts with three supply
        // boxes.
        return {{"deviceId", DeviceManager::Instance()->GetDeviceID()}, {"items", {{"800002", 3}}}};
    }
    template <class T>
    bool Await(engine::Task<T>& task) {
        // Runs frames while it waits, because the task moves on only as the game does. The task is
        // taken by reference and stays with the caller, who reads its result afterwards.
        return FramesUntil([&task] { return task.IsCompleted(); });
    }
};

TEST_F(SelectBoxUseTest, APickedRowIsSentByItsIdAndTheDoneMessageOpensAfterTheUse) {
    ServerAccessManager& facade = *ServerAccessManager::Instance();
    auto login = facade.LoginAsync();
    ASSERT_TRUE(Await(login));
    // Box use needs a logged-in player, so a failed login ends the test here.
    ASSERT_TRUE(login.GetResult().first);
    testsupport::LogCapture log;
    // The item reads as row 5 of box 800002, item 130000 with unit type 2, 10 a pick, picked
    // twice.
    auto submit = SelectBoxUse::SubmitAsync(800002, {{5, 800002, 130000, 2, 0, 10, 2}});
    ASSERT_TRUE(Await(submit));
    EXPECT_TRUE(submit.GetResult());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[SelectBox] Used box 800002: row 5 x2"));
    // Read from the server, not from the client's own data. A missing items object or a missing
    // row counts as 0.
    const nlohmann::json items = server_->Player(userId_).value("items", nlohmann::json::object());
    // 3 boxes seeded less 2 picks leaves 1, and 2 picks of 10 give 20 of the item. Row 4 shares
    // the item id, so a use sent by item id could not tell the two rows apart.
    EXPECT_EQ(items.value("800002", 0), 1);
    EXPECT_EQ(items.value("130000", 0), 20) << "the bag row, not the coins of row 4";
    Settle();
    ASSERT_NE(manager_->GetOpenningPopup<MessagePopup>(Category::MessagePopup), nullptr);
}

// The player's way: the select popup, two picks of row 5, its decide, the confirm popup's decide.
TEST_F(SelectBoxUseTest, ThePopupsSpendTheBoxOnceAndCloseWithTheBoxUsed) {
    ServerAccessManager& facade = *ServerAccessManager::Instance();
    auto login = facade.LoginAsync();
    ASSERT_TRUE(Await(login));
    auto open =
        manager_->OpenPopupAsync(Category::SelectBoxPopup, std::make_shared<SelectBoxPopupParam>(800002, 3));
    ASSERT_TRUE(Await(open));
    auto* popup = dynamic_cast<SelectBoxPopup*>(open.GetResult());
    ASSERT_NE(popup, nullptr);
    // Taken before any tap, so that the wait is already running when the popup closes and its
    // result can be read below.
    auto closed = popup->WaitUntilClosePopup();
    Settle();
    // One cell for each row of the box in table order: index 0 is row 4 and index 1 is row 5.
    ASSERT_EQ(popup->Cells().size(), 2u);
    for (int tap = 0; tap < 2; ++tap) {
        PastTapInterval();
        ASSERT_NO_FATAL_FAILURE(Tap(popup->Cells()[1]->plusButton->gameObject()));
    }
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(Tap(popup->decideButton->gameObject()));
    // The confirm popup opens some frames after the tap, so its pointer is fetched only once the
    // manager knows it.
    ASSERT_TRUE(FramesUntil([this] {
        return manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup) != nullptr;
    }));
    auto* confirm = manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup);
    Settle();
    testsupport::LogCapture log;
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(Tap(confirm->decideButton->gameObject()));
    // Ends when the select popup closes, though the tap was on the confirm popup: one decide there
    // uses the box and closes both.
    ASSERT_TRUE(Await(closed));
    const auto* result = dynamic_cast<const SelectBoxPopupResult*>(closed.GetResult().get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsUsedSelectBox);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[SelectBox] Used box 800002: row 5 x2"));
    EXPECT_EQ(server_->Calls("SelectBoxItemUse"), 1) << "spent once";
    const nlohmann::json items = server_->Player(userId_).value("items", nlohmann::json::object());
    EXPECT_EQ(items.value("800002", 0), 1);
    EXPECT_EQ(items.value("130000", 0), 20);
    Settle();
    EXPECT_EQ(manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup), nullptr);
    EXPECT_EQ(manager_->GetOpenningPopup<SelectBoxPopup>(Category::SelectBoxPopup), nullptr);
    EXPECT_NE(manager_->GetOpenningPopup<MessagePopup>(Category::MessagePopup), nullptr)
        << "the done message";
}

// A refused use (more picks than boxes held) leaves the confirm popup and the select popup open
// and the player's rows as they were.
TEST_F(SelectBoxUseTest, ARefusedUseLeavesBothPopupsOpenAndNothingSpent) {
    ServerAccessManager& facade = *ServerAccessManager::Instance();
    auto login = facade.LoginAsync();
    ASSERT_TRUE(Await(login));
    auto open =
        manager_->OpenPopupAsync(Category::SelectBoxPopup, std::make_shared<SelectBoxPopupParam>(800002, 4));
    ASSERT_TRUE(Await(open));
    auto* popup = dynamic_cast<SelectBoxPopup*>(open.GetResult());
    ASSERT_NE(popup, nullptr);
    Settle();
    for (int pick = 0; pick < 4; ++pick)
        popup->Cells()[0]->OnPlus();
    // The handlers are called directly, not tapped, so that the test holds their tasks: submit can
    // be awaited to its end while decide is seen to be still open.
    auto decide = popup->OnClickDecideButton();
    ASSERT_TRUE(FramesUntil([this] {
        return manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup) != nullptr;
    }));
    auto* confirm = manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup);
    auto submit = confirm->Submit();
    ASSERT_TRUE(Await(submit));
    Settle();
    // Compared with the earlier pointers, so a popup that closed and opened anew would fail too.
    EXPECT_EQ(manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup), confirm);
    EXPECT_EQ(manager_->GetOpenningPopup<SelectBoxPopup>(Category::SelectBoxPopup), popup);
    // The select popup's decide goes on waiting while the confirm popup is open, so the player can
    // still change or leave the choice.
    EXPECT_FALSE(decide.IsCompleted());
    const nlohmann::json items = server_->Player(userId_).value("items", nlohmann::json::object());
    EXPECT_EQ(items.value("800002", 0), 3);
    EXPECT_EQ(items.value("130000", 0), 0);
}

}  // namespace
