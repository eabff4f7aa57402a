// The player's debug hook on the sample solo party: the hook the set-up makes leaves
// invincibility, damage and the base attack power to the battle; a hook that answers otherwise
// is obeyed at each call site (invincibility, DeathProof between the hit and the death check, the
// base attack power, the per-step delta). PlayerDebugFunction.ApplySetting with the developer
// start's setting: only on the local player, the row's attack and support lists, the first two
// tap items of the player's own list and the test modes.
#include <gtest/gtest.h>

#include <memory>

#include "DamageFixture.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/debug/PlayerDebugFunction.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/support/RecordingPlayerDebugHook.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Kind = SkillDefs::Kind;
using Mode = NetworkManagerUIDefs::DebugDropDown;
using Setting = GameManager::IngameDebugSetting;
using playertest::RecordingPlayerDebugHook;

// Adds nothing to its base; it is the component type the set-up puts on a game object to hold the
// debug setting.
class DebugCatalogue final : public IngameManagerBase {};

// Gives these tests a suite name of their own on the unchanged damage fixture.
class PlayerDebugHooks : public damagetest::DamageTest {};

TEST_F(PlayerDebugHooks, TheSetUpsHookLeavesInvincibilityDamageAndAttackPowerToTheBattle) {
    // The cast of a pointer gives null for any other hook type, so this checks which hook is
    // installed without calling it.
    EXPECT_NE(dynamic_cast<PlayerDebugFunctionNull*>(&user->PlayerDebugable()), nullptr);
    EXPECT_EQ(user->InvincibleController()->GetState(), PlayerInvincibleController::State::NotInvincible);
    const int before = user->GetStatuses().CurrentHp();
    EXPECT_TRUE(Hit(*user, 100));
    EXPECT_LT(user->GetStatuses().CurrentHp(), before);
    // An exact comparison, because the no-op hook must hand the stored value through without any
    // arithmetic.
    EXPECT_EQ(user->GetBaseAttackPower(), user->baseAttackPower);
    // CalculatedAttackPower is refreshed by the step, so it is compared only after one.
    Step();
    EXPECT_FLOAT_EQ(user->CalculatedAttackPower, user->baseAttackPower * user->CalcSkillAttackRate());
}

// The controller asks the hook when its state is read: no step lies between changing the flag and
// the new state, in either direction.
TEST_F(PlayerDebugHooks, AHookSayingInvincibleMakesThePlayerInvincible) {
    RecordingPlayerDebugHook& hook = RecordingPlayerDebugHook::InstallOn(*user);
    hook.invincible = true;
    EXPECT_EQ(user->InvincibleController()->GetState(), PlayerInvincibleController::State::InvincibleByOther);
    const int before = user->GetStatuses().CurrentHp();
    EXPECT_FALSE(Hit(*user, 100));
    EXPECT_EQ(user->GetStatuses().CurrentHp(), before);
    // The hit is turned away before any HP changes, so the hook's later call site is not reached.
    EXPECT_EQ(hook.deathProofCalls, 0) << "an ignored hit never reaches the HP check";
    hook.invincible = false;
    EXPECT_TRUE(Hit(*user, 100));
    EXPECT_LT(user->GetStatuses().CurrentHp(), before);
}

// Power and switch are separate, and a power that is set without the switch has no effect.
// GetBaseAttackPower follows the hook at once, while CalculatedAttackPower keeps its old value
// until the next step.
TEST_F(PlayerDebugHooks, AnEnabledOverrideIsTheBaseAttackPower) {
    RecordingPlayerDebugHook& hook = RecordingPlayerDebugHook::InstallOn(*user);
    hook.overridePower = 777.0f;
    EXPECT_EQ(user->GetBaseAttackPower(), user->baseAttackPower) << "set but not enabled";
    hook.overrideEnabled = true;
    EXPECT_EQ(user->GetBaseAttackPower(), 777.0f);
    Step();
    EXPECT_FLOAT_EQ(user->CalculatedAttackPower, 777.0f * user->CalcSkillAttackRate())
        << "the step refreshes it";
}

TEST_F(PlayerDebugHooks, DeathProofRunsAfterTheHitLowersTheHpAndBeforeTheDeathCheck) {
    RecordingPlayerDebugHook& hook = RecordingPlayerDebugHook::InstallOn(*user);
    // Starts at -1, which no HP check below accepts, so a hook that is never called cannot pass as
    // one that saw 0.
    int hpSeen = -1;
    // Notes the HP it finds and then raises it to 1. Reading 0 shows that the damage is already
    // in, and the living player afterwards shows that death is judged from the HP the hook leaves.
    // Moving the call before the damage or after the check would break one of the two.
    hook.onDeathProof = [&] {
        hpSeen = user->GetStatuses().CurrentHp();
        user->statuses.SetHp(1, Player::Statuses::HpChangingReason::Damage);
    };
    Kill(*user);
    EXPECT_EQ(hook.deathProofCalls, 1);
    EXPECT_EQ(hpSeen, 0) << "the hit was applied first";
    EXPECT_EQ(user->GetStatuses().CurrentHp(), 1);
    EXPECT_FALSE(user->IsDead()) << "the death check reads the HP the hook left";
}

TEST_F(PlayerDebugHooks, EachProcessStepHandsItsActionDeltaToTheDpsCheck) {
    RecordingPlayerDebugHook& hook = RecordingPlayerDebugHook::InstallOn(*user);
    Step();
    // One step makes exactly one call; the size is asserted because the next lines read the first
    // entry.
    ASSERT_EQ(hook.dpsDeltas.size(), 1u);
    EXPECT_GT(hook.dpsDeltas[0], 0.0f);
    // The hook gets the player's own action delta, the same value GetActionDT returns.
    EXPECT_FLOAT_EQ(hook.dpsDeltas[0], user->GetActionDT());
    user->SetPlayerDebugable(nullptr);
    EXPECT_NE(dynamic_cast<PlayerDebugFunctionNull*>(&user->PlayerDebugable()), nullptr)
        << "none puts the no-op hook back";
}

// The developer start's setting on the catalogue, and the user (player 1, deck position 1, row 1).
class ApplySetting : public damagetest::DamageTest {
  protected:
    void SetUp() override {
        DamageTest::SetUp();
        // A failed assertion in the base set-up only leaves that function, so this one has to stop
        // by itself before it uses a missing user.
        if (HasFatalFailure()) return;
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<DebugCatalogue>();
        // Position 1 lets the skill lists through; at 0 they are skipped, as the last test of this
        // file shows.
        user->debugLocalDeckPositionId = 1;
        // Remembered before any setting is applied, so the tests can tell a kept weapon from a
        // replaced one.
        weapon = user->playerSkills->GetCurrentEquipmentSkill();
        ASSERT_EQ(weapon, Kind::ExSpear);
    }

    // Takes the setting by value and fills in the player list on its own copy, so a test can apply
    // the same setting again or change it between calls. The setting must be on the catalogue
    // before ApplySetting runs, because that is where it is looked up.
    void Apply(Setting setting) {
        setting.orderedDebugPlayersById = {{1, user->Deck}};
        catalogue->DebugSetting = std::make_shared<const Setting>(std::move(setting));
        // A temporary object that applies the setting once; it is not installed as the player's
        // hook.
        PlayerDebugFunction(*user, user->Deck).ApplySetting();
    }
    int AttackLevel(Kind kind) const { return user->playerSkills->GetAttackSkillLevel(kind); }
    int MaxLevel(Kind kind) const { return skills->GetSkillData(kind).max_level; }

    DebugCatalogue* catalogue = nullptr;
    Kind weapon = Kind::None;
};

// Two refusals in a row, then the same setting accepted. The last part matters: it shows that the
// setting would have changed the player, so the unchanged values before it mean something.
TEST_F(ApplySetting, WithoutASettingOrOnAPeersPlayerNothingChanges) {
    Setting setting;
    setting.debugAttackSkillList = {{{Kind::FireWand, 3}}};
    setting.debugTapItemList = {{{static_cast<int>(Kind::TapItemBomb), 2}}};
    setting.debugDropDown = Mode::TestSkillPoint1;
    // The catalogue holds no setting yet; the one built above is still a local variable.
    PlayerDebugFunction(*user, user->Deck).ApplySetting();
    user->PhotonActorId = 5;  // run by another device
    Apply(setting);
    // These checks cover both calls above, since neither may leave a trace on weapon, skills,
    // slots or points.
    EXPECT_EQ(user->playerSkills->GetCurrentEquipmentSkill(), weapon);
    EXPECT_EQ(AttackLevel(weapon), 1);
    EXPECT_EQ(AttackLevel(Kind::FireWand), 0);
    EXPECT_EQ(user->playerTapItems.UsedSlots(), 0);
    EXPECT_EQ(user->BonusSkillPoint, 0);
    // Actor id 0 makes the player local again, and nothing else changes before the next call.
    user->PhotonActorId = 0;
    Apply(setting);
    EXPECT_EQ(user->playerSkills->GetCurrentEquipmentSkill(), Kind::FireWand) << "the local player takes it";
    EXPECT_EQ(user->BonusSkillPoint, 1);
}

TEST_F(ApplySetting, TestModesGiveBonusPointsAndRaiseTheWeaponToItsMaximum) {
    // With a maximum of 1 the raised and the untouched weapon would look the same, and the table
    // below would prove nothing.
    ASSERT_GT(MaxLevel(weapon), 1);
    // A mode may give points, raise the weapon, do both or do neither. The coin mode raises the
    // weapon but adds no bonus points.
    const struct {
        Mode mode;
        int bonusSkillPoint;
        bool weaponAtMax;
    } cases[] = {
        {Mode::None, 0, false},
        {Mode::TestSkillPoint1, 1, false},
        {Mode::TestEvove, 0, true},
        {Mode::TestEvoveAndCoin10000, 0, true},
        {Mode::TestEvoveAndBonusSkillPoint10, 10, true},
        {Mode::TestEvoveAndBonusSkillPoint100, 100, true},
        {Mode::SpeedTapSkill, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Points and weapon level carry over on the same user, so both are put back before each
        // mode.
        user->BonusSkillPoint = 0;
        user->playerSkills->SetAttackSkillLevel(weapon, 1);
        // The count is compared afterwards: the weapon is raised in place, and no skill is added
        // or lost.
        const int attackSkills = user->playerSkills->GetAttackSkills().Count();
        Setting setting;
        setting.debugDropDown = c.mode;
        Apply(setting);
        EXPECT_EQ(user->BonusSkillPoint, c.bonusSkillPoint);
        EXPECT_EQ(AttackLevel(weapon), c.weaponAtMax ? MaxLevel(weapon) : 1);
        EXPECT_EQ(user->playerSkills->GetAttackSkills().Count(), attackSkills);
    }
}

TEST_F(ApplySetting, OfATapItemListOnlyTheFirstTwoEntriesCountAndOnlyThoseWithAnItem) {
    const int bomb = static_cast<int>(Kind::TapItemBomb);
    const int barrier = static_cast<int>(Kind::TapItemBarrier);
    const int torch = static_cast<int>(Kind::TapItemTorch);
    Setting setting;
    // The empty first entry still uses up one of the two places. That leaves the bomb, which goes
    // to slot 1, and the barrier in third place is not looked at.
    setting.debugTapItemList = {{{0, 0}, {bomb, 2}, {barrier, 1}}};
    Apply(setting);
    ASSERT_EQ(user->playerTapItems.UsedSlots(), 1);
    EXPECT_EQ(user->playerTapItems.GetSlot(1).Kind, Kind::TapItemBomb);
    EXPECT_EQ(user->playerTapItems.GetSlot(1).Num, 2);
    EXPECT_EQ(user->playerTapItems.GetSlot(1).RouletteTimer, 0.0f) << "no roulette";

    // A second call adds to the slots instead of replacing them: the bomb stays in slot 1, barrier
    // and torch take 2 and 3, and the bomb in third place is ignored again.
    setting.debugTapItemList = {{{barrier, 1}, {torch, 3}, {bomb, 1}}};
    Apply(setting);
    ASSERT_EQ(user->playerTapItems.UsedSlots(), 3);
    EXPECT_EQ(user->playerTapItems.GetSlot(2).Kind, Kind::TapItemBarrier);
    EXPECT_EQ(user->playerTapItems.GetSlot(3).Kind, Kind::TapItemTorch);
    EXPECT_EQ(user->playerTapItems.GetSlot(3).Num, 3);
}

TEST_F(ApplySetting, NothingInAttackSlotZeroClearsTheAttackSkillsAndSetsNoWeapon) {
    // The weapon must be owned at the start, or its level of 0 below would not show that it was
    // cleared.
    ASSERT_GT(AttackLevel(weapon), 0);
    Setting setting;
    // Nothing in the first place clears the skills, while None in the second is passed over.
    // Thunder still arrives in the third place, but a later place never makes a weapon.
    setting.debugAttackSkillList = {{{Kind::Nothing, 0}, {Kind::None, 0}, {Kind::Thunder, 2}}};
    Apply(setting);
    EXPECT_EQ(AttackLevel(weapon), 0);
    EXPECT_EQ(user->playerSkills->GetAttackSkills().Count(), 1) << "only the later slot's skill";
    EXPECT_EQ(AttackLevel(Kind::Thunder), 2);
    EXPECT_EQ(user->playerSkills->GetCurrentEquipmentSkill(), Kind::None);
    EXPECT_EQ(user->playerSkills->GetFirstEquipmentSkill(), Kind::None);
}

TEST_F(ApplySetting, AKindInAttackSlotZeroBecomesTheWeaponAtItsLevelCappedByItsMaximum) {
    Setting setting;
    // Level 99 stands for any level above the maximum and is cut to it; Thunder at 2 keeps its
    // level.
    setting.debugAttackSkillList = {{{Kind::FireWand, 99}, {Kind::Thunder, 2}}};
    // The empty first entry does not end the support list; the skill after it is still set.
    setting.debugSupportSkillList = {{{Kind::None, 0}, {Kind::SupportSkillMaxHPUp, 3}}};
    Apply(setting);
    EXPECT_EQ(AttackLevel(weapon), 0) << "the old weapon is gone";
    EXPECT_EQ(AttackLevel(Kind::FireWand), MaxLevel(Kind::FireWand));
    EXPECT_EQ(AttackLevel(Kind::Thunder), 2);
    EXPECT_EQ(user->playerSkills->GetCurrentEquipmentSkill(), Kind::FireWand);
    // The first equipment skill changes along with the current one, so the new weapon also counts
    // as the one the player began with.
    EXPECT_EQ(user->playerSkills->GetFirstEquipmentSkill(), Kind::FireWand);
    EXPECT_EQ(user->playerSkills->GetSupportSkillLevel(Kind::SupportSkillMaxHPUp), 3);
}

TEST_F(ApplySetting, AtDeckPositionZeroTheSkillListsAreSkippedButTheTestModeApplies) {
    // Undoes the position the set-up chose; the rest of the setting is valid, so the skipped lists
    // come from the position alone.
    user->debugLocalDeckPositionId = 0;
    Setting setting;
    setting.debugAttackSkillList = {{{Kind::FireWand, 3}}};
    setting.debugDropDown = Mode::TestSkillPoint1;
    Apply(setting);
    EXPECT_EQ(user->playerSkills->GetCurrentEquipmentSkill(), weapon);
    EXPECT_EQ(AttackLevel(Kind::FireWand), 0);
    // The bonus point shows that the call did not simply return early at position 0.
    EXPECT_EQ(user->BonusSkillPoint, 1);
}

}  // namespace
