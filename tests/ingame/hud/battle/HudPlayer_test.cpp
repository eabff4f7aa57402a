// The HUD with the real player: the template's root and stick on an overlay game-control canvas
// beside a solo party in Control (the player fixture's maps) on a 1280 x 720 null
// screen, fed by an input script.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/tap/TapComponents.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

const std::string kHudTemplate =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Common/UI/IngameUI.prefab";
const std::string kStickTemplate = std::string(KORVO_SOURCE_DIR) + "/content/templates/UI/VirtualStick.json";

class HudPlayerTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Input::ResetForTests();
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(1280, 720)));
        RegisterOutGameUiComponents(registry_);
        RegisterHudComponents(registry_);
        RegisterTapComponents(registry_);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* control = engine::GameObject::Create("GameControll");
        control->AddComponent<engine::RectTransform>();
        canvas = control->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        control->AddComponent<engine::GraphicRaycaster>();
        auto* canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        stick = Make(kStickTemplate)->GetComponent<VirtualStick>();
        player->SetVirtualStick(stick);
        hud = Make(kHudTemplate)->GetComponent<IngameUIObject>();
        Step();
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        PlayerTest::TearDown();
        engine::RenderServer::Uninstall();
    }
    virtual Player* MakePlayer() { return SoloInControl(); }
    engine::GameObject* Make(const std::string& path) {
        engine::GameObject* object = engine::ObjectTemplate::LoadFile(path).Instantiate(registry_);
        object->transform()->SetParent(canvas->transform(), false);
        return object;
    }
    // Runs the script's frames (top-left points of a 720-pixel-high screen; the stick's area is its
    // lower half, clear of the HUD's buttons at 700 px) and `extra` more.
    void Play(const std::string& text, int extra) {
        engine::InputScript::Parsed parsed = engine::InputScript::Parse(text);
        ASSERT_TRUE(parsed.script) << parsed.error;
        engine::InputScriptPlayer script(*parsed.script);
        const long last = parsed.script->lastFrame() + extra;
        for (long frame = engine::Time::frameCount() + 1; frame <= last; ++frame) {
            script.FeedUpTo(frame);
            Step();
        }
    }

    engine::Canvas* canvas = nullptr;
    Player* player = nullptr;
    VirtualStick* stick = nullptr;
    IngameUIObject* hud = nullptr;
};

TEST_F(HudPlayerTest, AScriptSteeringRightMovesTheRealPlayerRight) {
    const float before = player->transform()->position().x;
    const long now = engine::Time::frameCount();
    Play(std::to_string(now + 1) + " down 0 700 500\n" + std::to_string(now + 2) + " move 0 1000 500\n", 10);
    EXPECT_FLOAT_EQ(stick->GetHorizontal(), 1.0f);
    EXPECT_GT(player->transform()->position().x, before + 1.0f);
    EXPECT_EQ(player->GetHorizontalDirection(), Player::HorizontalDirection::Right);
}

TEST_F(HudPlayerTest, TheCoinLabelReadsZeroAndTheButtonsFollowUserControl) {
    EXPECT_EQ(hud->coinText->text(), "0");
    hud->SetCoinText(7);
    Step();
    EXPECT_EQ(hud->coinText->text(), "0") << "the battle's refresh puts it back";
    EXPECT_EQ(hud->CurrentPlayer(), player);
    PlayerRechargeableButton* burst = hud->GetBurstAttackButton();
    ASSERT_TRUE(player->CanUserControl());
    // A stock ready: the burst looks enabled; out of control it is dimmed.
    while (player->GetBurstChargeStocker()->CurrentStock() < 1)
        player->GetBurstChargeStocker()->AddEnergy(1000.0f);
    Step();
    EXPECT_TRUE(burst->IsEnabledVisual());
    player->SetStateEvent(Player::StateEventId::Idle);
    Step();
    ASSERT_FALSE(player->CanUserControl());
    EXPECT_FALSE(burst->IsEnabledVisual());
    EXPECT_FALSE(hud->GetTapSkillButton()->IsEnabledVisual()) << "no tap-skill stock yet";
}

// The header's skill slots in the order the skills were taken: the weapon and Thunder with their
// levels, the evolved Thunder Storm with its icon and no level, the free slots off.
// The battle's common resources as loaded, so that the skill manager takes the master data.
struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// The solo party with a skill manager over the loaded master data, made before the players (their
// skill records reach the manager that exists when they are made).
class HudPlayerSkillsTest : public HudPlayerTest {
  protected:
    LoadedResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};

    Player* MakePlayer() override {
        LoadMaster();
        engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {playertest::Slot(1, 1, 10000)};
        Instance(decks);
        Player* made = players->GetPlayerById(1);
        if (!made) return nullptr;
        made->SetVirtualStick(PlayerTest::stick);
        made->StartupAtNewMap(1);
        made->SetStateEvent(Player::StateEventId::Control);
        Step();
        return made;
    }
};

TEST_F(HudPlayerSkillsTest, AnEvolvedSkillShowsItsIconWithoutALevel) {
    PlayerSkills& skills = *player->playerSkills;
    skills.SetAttackSkillLevel(Skill::Kind::Thunder, 3);
    skills.SetAttackSkillLevel(Skill::Kind::ThunderStorm, 1);
    Step();
    const InGameHeaderUI& header = *hud->GetHeaderController()->Header();
    const std::vector<Skill::Kind> kinds = skills.OrderedAttackSkillKinds();
    ASSERT_EQ(kinds.size(), 3u);
    ASSERT_EQ(kinds[1], Skill::Kind::Thunder);
    ASSERT_EQ(kinds[2], Skill::Kind::ThunderStorm);
    EXPECT_TRUE(header.skillLevelText[0]->enabled());
    EXPECT_EQ(header.skillLevelText[0]->text(), "1");
    EXPECT_TRUE(header.skillLevelText[1]->enabled());
    EXPECT_EQ(header.skillLevelText[1]->text(), "3");
    EXPECT_TRUE(header.skillIconImage[2]->enabled());
    EXPECT_FALSE(header.skillLevelText[2]->enabled());
    for (std::size_t slot : {3u, 4u}) {
        EXPECT_FALSE(header.skillIconImage[slot]->enabled()) << slot;
        EXPECT_FALSE(header.skillLevelText[slot]->enabled()) << slot;
    }
}

// In a co-op quest the menu button is off and the stamp window shows; the switch button stays
// hidden outside damage-ranking quests.
TEST_F(HudPlayerTest, ACoopQuestTurnsTheMenuButtonOffAndShowsTheStampWindow) {
    EXPECT_FALSE(hud->stampWindow->activeSelf()) << "solo";
    players->SetMultiPlayFlag(false, true, 0);
    IngameUIObject* coop = Make(kHudTemplate)->GetComponent<IngameUIObject>();
    Step();
    EXPECT_FALSE(coop->GetHeaderController()->Header()->toggleMenuButton->IsButtonEnabled());
    EXPECT_TRUE(coop->stampWindow->activeSelf());
    EXPECT_FALSE(coop->switchPlayerButton->gameObject()->activeSelf());
}

}  // namespace
