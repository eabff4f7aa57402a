// The owners' side of the floating pieces: the notice balloon of a player plays one popup and then
// cools down for 10 s, dropping what is asked meanwhile; the thunder-mark icon follows its target
// and goes back to its pool once per set-up.
#include <gtest/gtest.h>

#include "NoticeFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/InGameDebuffIcons.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/hud/NoticePopupLauncher.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"

namespace noticetest {
namespace {

// The notice popups in the scene (a player without an HP gauge has them at the root).
int NoticePopups() {
    int count = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (!root->IsDestroyPending() && root->GetComponent<InGameMessagePopupUI>()) ++count;
    return count;
}

// A buff target standing at a point, with the cancellation that ends with it.
struct IconTarget final : IBuffEffectTarget {
    explicit IconTarget(engine::Transform* transform) : transform_(transform) {}
    engine::Transform* MyTransform() override { return transform_; }
    bool IsPause() override { return false; }
    float GetActionDT() override { return 1.0f; }
    engine::Vector3 GetBuffEffectOffset() override { return {}; }
    float GetBuffEffectScale() override { return 1.0f; }
    engine::Vector3 GetCenterPosition() const override { return center; }
    float HpRate() const override { return 1.0f; }
    void UpdateMaxHp() override {}
    void SetHpWithRate(float) override {}
    engine::CancellationToken CancelAsBuffEffectTarget() override { return ended.Token(); }

    engine::Transform* transform_;
    engine::Vector3 center;
    engine::CancellationTokenSource ended;
};

class PopupOwnersTest : public NoticeTest {
  protected:
    void SetUp() override {
        NoticeTest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    }
};

TEST_F(PopupOwnersTest, TheNoticeBalloonCoolsDownForTenSecondsAndDropsWhatIsAskedMeanwhile) {
    Register({Loaded::InGameNoticePopup});
    engine::GameObject* object = engine::GameObject::Create("Player");
    object->SetActive(false);
    Player* player = object->AddComponent<Player>();
    NoticePopupLauncher launcher(*player);
    EXPECT_TRUE(launcher.CanPlay());
    launcher.PlayAsync("HP is full").Forget();
    EXPECT_FALSE(launcher.CanPlay());
    Steps(2);
    EXPECT_EQ(NoticePopups(), 1);
    Steps(125);  // the popup's 120 action frames are over; the cool time runs
    EXPECT_EQ(NoticePopups(), 0);
    EXPECT_FALSE(launcher.CanPlay());
    launcher.PlayAsync("Item slots are full").Forget();
    Steps(2);
    EXPECT_EQ(NoticePopups(), 0);
    Steps(600);
    EXPECT_TRUE(launcher.CanPlay());
    launcher.PlayAsync("Again").Forget();
    Steps(2);
    EXPECT_EQ(NoticePopups(), 1);
}

TEST_F(PopupOwnersTest, TheThunderIconFollowsItsTargetAndGoesBackOncePerSetup) {
    Register({Loaded::InGameDeBuffIcon});
    engine::GameObject* mapUi = engine::GameObject::Create("MapObjectUI", canvases_->transform());
    mapUi->AddComponent<engine::RectTransform>();
    canvases_->RegisterCanvas(CanvasKind::MapObjectUI, mapUi->AddComponent<engine::Canvas>());
    Step();
    engine::Canvas::ForceUpdateCanvases();
    auto* icon = CreatePiece<InGameDebuffIcons>(Loaded::InGameDeBuffIcon, CanvasKind::MapObjectUI);
    IconTarget target(engine::GameObject::Create("Target")->transform());
    icon->Setup(target);
    Steps(2);
    const engine::Vector2 first = icon->imageRectTransform->anchoredPosition();
    target.center = engine::Vector3(1.0f, 1.0f, 0.0f);
    Steps(2);
    const engine::Vector2 moved = icon->imageRectTransform->anchoredPosition();
    EXPECT_GT(moved.x, first.x);
    EXPECT_GT(moved.y, first.y);
    // A target that ends stops the tracking: the icon stays where it was.
    target.ended.Cancel();
    target.center = engine::Vector3(-2.0f, -2.0f, 0.0f);
    Steps(2);
    EXPECT_EQ(icon->imageRectTransform->anchoredPosition(), moved);
    const engine::ObjectRef<engine::GameObject> ref = icon->gameObject();
    icon->ReleaseForObjectPool();
    EXPECT_TRUE(icon->IsReleased());
    icon->ReleaseForObjectPool();
    Step();
    EXPECT_EQ(ref.Get(), nullptr);  // without the pools the icon is destroyed
}

}  // namespace
}  // namespace noticetest
