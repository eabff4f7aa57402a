// The end of the first tutorial quest (10001): its progress recorded, then the content download on
// the real loading overlay, its confirmation popup and the scene loader, against the local content
// server on loopback. A download that succeeds (or has nothing to fetch) lets the quest finish; a
// failed one leaves it unfinished after its critical error; a declined one goes to the title. Any
// other quest never asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/LocalScenes.h"
#include "startup/flow/SceneLoader.h"
#include "support/BulkContentBucket.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;

class QuestTutorialDownloadTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(content_.StartServer());
        content_.Configure();
        // The scene flow of the root scene: the popups, the loading overlay (its local scene) and the
        // scene loader, which installs itself as the in-game scene's services; the title and the
        // out-game are empty scenes here.
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameUiPopups(popupTable_);
        RegisterOutGameCommonPopups(popupTable_);
        RegisterLocalScenes(registry_);
        for (const char* scene : {"Title", "Outgame"})
            engine::SceneManager::RegisterSceneBuilder(
                scene, [scene](engine::Scene&) { engine::GameObject::Create(scene); });
        engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
        engine::GameObject* flow = engine::GameObject::Create("SceneFlow");
        overlay_ = flow->AddComponent<LoadingSceneManager>();
        loader_ = flow->AddComponent<SceneLoader>();
        loader_->startAtTitle = false;
        Step();
        // The remote catalogue, as the title brings it in.
        PublishBulkFile("Bulk/Start.png", 10);
        engine::Task<bool> init = AssetCrateManager::Instance()->TryInitializeAsync(std::nullopt, {});
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 2000));
        ASSERT_TRUE(init.GetResult());
    }
    void TearDown() override {
        content_.Stop();
        QuestTest::TearDown();
        PlayerDataManager::Destroy();
    }

    // One remote file of the label BulkDownload, with its catalogue; its hash.
    std::string PublishBulkFile(const std::string& address, std::size_t size) {
        return content_.Publish(address, size);
    }
    bool IsCached(const std::string& hash) const {
        return std::filesystem::exists(data_.Path() + "/RemoteAssets/" + hash.substr(0, 2) + "/" + hash);
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    static BulkDownloadPopup* Confirmation() {
        return PopupManager::Instance()->GetOpenningPopup<BulkDownloadPopup>(
            PopupDefinition::PopupCategory::BulkDownloadPopup);
    }

    testsupport::BulkContentBucket content_;
    PopupTable popupTable_{registry_};
    LoadingSceneManager* overlay_ = nullptr;
    SceneLoader* loader_ = nullptr;
};

TEST_F(QuestTutorialDownloadTest, TheFirstTutorialQuestEndsWithTheContentDownloadAndOnlyItAsks) {
    enum class Answer { None, Accept, Decline };
    struct Case {
        const char* name;
        int questId;
        bool cleared;
        Answer answer;
        bool fault;
        bool finished;
        bool downloaded;
        int criticals;
        bool title;
    };
    // A finished quest goes on to the out-game scene, where the next quest is built; the declined
    // download comes last: the title it loads replaces that scene with its quest.
    const Case cases[] = {
        {"another quest", 90001, true, Answer::None, false, true, false, 0, false},
        {"a clear, downloaded", 10001, true, Answer::Accept, false, true, true, 0, false},
        {"a loss, downloaded", 10001, false, Answer::Accept, false, true, true, 0, false},
        {"a clear, the download failing", 10001, true, Answer::Accept, true, false, false, 1, false},
        {"a clear, the download declined", 10001, true, Answer::Decline, false, false, false, 0, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "Bulk/File" + std::to_string(++index) + ".png";
        const std::string hash = PublishBulkFile(address, 1000 + static_cast<std::size_t>(index));
        if (c.fault) content_.Server().SetContentFault(address, localserver::ContentFault::ErrorStatus, 500);
        CriticalRecorder::Messages().clear();
        PlayerDataManager::Destroy();
        PlayerDataManager::Instance()->PlayerData->userInfo =
            std::make_shared<KorvoFunctionApp::PlayerInfo>();
        const testsupport::LogCapture log({"content download failed"});
        ASSERT_TRUE(StartQuest(c.questId, 7));
        ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 2000));
        if (!c.cleared) Flow()->SetGameOverStatus(InGameQuestFlow::GameOverStatus::AreaTimerOver);
        ASSERT_TRUE(Flow()->SetStateEvent(c.cleared ? Id::QuestClear : Id::GameOver));
        // Until the confirmation is asked or the quest has finished.
        bool asked = false;
        for (int i = 0; i < 4000 && !Flow()->IsFinished() && !Confirmation(); ++i)
            Step();
        if (BulkDownloadPopup* popup = Confirmation()) {
            asked = true;
            EXPECT_TRUE(overlay_->opened) << "the overlay is open under the confirmation";
            KorvoButton* button =
                (c.answer == Answer::Decline ? popup->cancelButton : popup->decideButton).Get();
            ASSERT_NE(button, nullptr);
            button->CustomOnClickCallBack();
        }
        EXPECT_EQ(asked, c.answer != Answer::None);
        StepUntil([this] { return !Flow() || Flow()->IsFinished(); }, 600);
        const bool left = Flow() == nullptr;
        EXPECT_EQ(left, c.title) << "only the way to the title leaves the quest's scene";
        if (left) StepUntil([] { return SceneLoader::IsSceneLoaded(SceneLoader::SceneName::Title); }, 300);
        EXPECT_EQ(Flow() && Flow()->IsFinished(), c.finished);
        EXPECT_EQ(IsCached(hash), c.downloaded);
        EXPECT_EQ(static_cast<int>(CriticalRecorder::Messages().size()), c.criticals)
            << ::testing::PrintToString(CriticalRecorder::Messages());
        EXPECT_EQ(SceneLoader::IsSceneLoaded(SceneLoader::SceneName::Title), c.title);
        // The first quest's end is recorded whatever the download does; another quest's is not.
        EXPECT_EQ(PlayerDataManager::Instance()->PlayerData->userInfo->tutorialProgress,
                  c.questId == 10001 ? 1 : 0);
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "content download failed"), c.fault);
        engine::Task<void> close = overlay_->Close(false);
        ASSERT_TRUE(StepUntil([&] { return close.IsCompleted(); }, 300));
        if (left) roots_.clear();
        DestroyIngameScene();
    }
}

}  // namespace
}  // namespace questtest
