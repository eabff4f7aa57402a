#pragma once
// The sample party (player 1 under user control, partner 2 an NPC; solo unless the test says
// multi) with the skill manager and its level-up processers on the sample master data, the
// shipped selector panel lent from an in-game catalogue, the offers' and roulettes' draws at their
// lowest value, and the HUD's roulette reels as a recording stand-in that finishes its reels when
// told.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "SelectorFixture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/support/RecordingReels.h"
#include "ingame/player/levelup/PlayerSkillUpProcesser.h"
#include "ingame/player/levelup/PlayerSkillUpSkillRouletteProcess.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace leveluptest {

using reeltest::RecordedReel;
using reeltest::RecordingReels;

class LevelUpCatalogue final : public IngameManagerBase {};

// The uid of the roulette an enemy drops: spawner << 16 | map id << 24 | enemy id.
constexpr std::uint32_t RouletteUid(std::uint32_t mapId, std::uint32_t spawnerId, std::uint32_t enemyId) {
    return spawnerId << 16 | mapId << 24 | enemyId;
}

class LevelUpTest : public selectortest::SelectorTest {
  protected:
    void SetUp() override {
        SelectorTest::SetUp();
        if (HasFatalFailure()) return;
        maps.current = true;
        ASSERT_NO_FATAL_FAILURE(LoadMaster());
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Steps(2);
        ASSERT_TRUE(skills->IsStable()) << skills->SetupRefusal();
        Manager();
        InstanceTwoInControl(multiQuest);
        if (HasFatalFailure()) return;
        user = players->GetPlayerById(1);
        partner = players->GetPlayerById(2);
        ASSERT_NE(partner, nullptr);
        auto* catalogue = engine::GameObject::Create("IngameManager")->AddComponent<LevelUpCatalogue>();
        Template();
        catalogue->RegisterActualLoadedObject(loadedTemplate);
        OwnTwoSkills(*user);
        OwnTwoSkills(*partner);
        if (HasFatalFailure()) return;
        Step();
        ASSERT_EQ(skills->SkillUpProcessers().size(), 2u);
    }

    static SkillSelectorV2401* ShownPanel() { return engine::FindFirstObjectByType<SkillSelectorV2401>(); }
    // Taps the left button once the input lock is off; the panel reports finished 28 frames later.
    void TapLeft(SkillSelectorV2401& panel) {
        Steps(kLockFrames + 2);
        SkillSelectButton6* left = Button(panel, 0);
        ASSERT_NE(left, nullptr);
        left->OnPointerClick();
        ASSERT_GE(panel.GetDecideCouont(), 1);
    }

    PlayerSkillUpProcesser& ProcesserOf(const Player& player) const {
        return *skills->SkillUpProcessers()[static_cast<std::size_t>(player.PlayerId - 1)];
    }
    static int Level(const Player& player) { return player.GetStatuses().Level; }
    // The team's experience reaches the level's total.
    void TeamReaches(int level) {
        user->AddExp(players->GetMasterDataCharacterLevel(level).total_exp - players->GetTeamExp());
    }
    // Only the partner's flow runs.
    void PartnerOnly() {
        skills->EnableStartUpSkillUp(true);
        ProcesserOf(*user).Stop();
    }
    // Two offered skills taken, so that a roulette has owned skills to raise.
    static void OwnTwoSkills(Player& player) {
        std::vector<Skill::Kind> offer;
        player.playerSkills->GetSelectSkillList(offer, 2, 1);
        ASSERT_EQ(offer.size(), 2u);
        for (const Skill::Kind kind : offer)
            player.SkillLevelUp(kind);
    }
    static int OwnedLevelSum(const Player& player) {
        int sum = 0;
        for (const auto& [kind, level] : player.playerSkills->GetAttackSkills())
            sum += level;
        for (const auto& [kind, level] : player.playerSkills->GetSupportSkills())
            sum += level;
        return sum;
    }

    bool multiQuest = false;
    RecordingReels reels;
    Installed<ISkillRouletteReelLender>::Scope reelsScope{reels};
    Player* user = nullptr;
    Player* partner = nullptr;
};

}  // namespace leveluptest
