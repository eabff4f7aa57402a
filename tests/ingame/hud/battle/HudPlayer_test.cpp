// The HUD with the real player: the stick steering it, the counters and charge buttons following
// it, the header's skill slots, the co-op pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "engine/ui/Text.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using hudplayertest::HudPlayerSkillsTest;
using hudplayertest::HudPlayerTest;
using hudplayertest::kHudTemplatePath;

TEST_F(HudPlayerTest, AScriptSteeringRightMovesTheRealPlayerRight) {
    const float before = player->transform()->position().x;
    const long now = engine::Time::frameCount();
    ASSERT_NO_FATAL_FAILURE(Play(
        std::to_string(now + 1) + " down 0 700 500\n" + std::to_string(now + 2) + " move 0 1000 500\n", 10));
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

// In a co-op quest the menu button is off and the stamp window shows, open, its taps played on
// the current player and pooled for the peers; the switch button stays hidden outside
// damage-ranking quests.
TEST_F(HudPlayerTest, ACoopQuestTurnsTheMenuButtonOffAndShowsTheStampWindow) {
    EXPECT_FALSE(hud->stampWindow->gameObject()->activeSelf()) << "solo";
    players->SetMultiPlayFlag(true, true, 0);
    IngameUIObject* coop = Make(kHudTemplatePath)->GetComponent<IngameUIObject>();
    Step();
    EXPECT_FALSE(coop->GetHeaderController()->Header()->toggleMenuButton->IsButtonEnabled());
    EXPECT_TRUE(coop->stampWindow->gameObject()->activeSelf());
    EXPECT_TRUE(coop->stampWindow->IsOpened());
    EXPECT_FALSE(coop->switchPlayerButton->gameObject()->activeSelf());
    std::vector<InGameStampDefs::Id> played;
    player->OnPlayStamp.Add([&played](InGameStampDefs::Id id) { played.push_back(id); });
    coop->stampWindow->SelectStamp(InGameStampDefs::Id::Jorum_Ok, 10.0f);
    EXPECT_EQ(played, std::vector<InGameStampDefs::Id>{InGameStampDefs::Id::Jorum_Ok});
    const std::vector<RPCStampNetworkObject> pool = players->PullOutStampRPCPool();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.front().StampId, InGameStampDefs::Id::Jorum_Ok);
    EXPECT_EQ(pool.front().PlayerId, player->PlayerId);
}

}  // namespace
