/*
 * Keeps one field lent while the quest is running and feeds it the current attack power.
 * FixedUpdate lends when field_ is empty; the field's onDisappeared empties it again, which lets a
 * later step lend a replacement.
 */
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceFieldBase.h"

#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"

void PlayerSkillProcessForceFieldBase::Start() {
    PlayerSkillProcessBase::Start();
    field_ = {};
}

bool PlayerSkillProcessForceFieldBase::IsGaming() const {
    const ManagerHolder* holder = GetManagerHolder();
    const GameManager* game = holder ? holder->GameManager() : nullptr;
    return game && game->battleContext.currentStateEventId.Value() == QuestStateEventId::Gaming;
}

void PlayerSkillProcessForceFieldBase::LendField(float attackPower) {
    auto* field = LendAttackObject<AttackSkillForceFieldBase>(FieldKind(), engine::Vector3::zero);
    if (!field) return;
    field->Setup(playerId, attackPower);
    // Setup sends the field back when the owner has no parameters for it; it is then neither
    // recorded nor announced by sound.
    if (field->IsReleased()) return;
    CountHits(*field);
    // The callback may run after the process is gone, so it goes through a reference that can come
    // up null. The comparison keeps an older field from clearing a newer one.
    engine::ObjectRef<PlayerSkillProcessForceFieldBase> self(this);
    field->onDisappeared = [self](AttackSkillObject& gone) {
        if (PlayerSkillProcessForceFieldBase* process = self.Get(); process && process->field_.Get() == &gone)
            process->field_ = {};
    };
    field_ = engine::ObjectRef<AttackSkillForceFieldBase>(field);
    PlaySound(StartSound());
}

void PlayerSkillProcessForceFieldBase::FixedUpdate() {
    if (IsPause()) return;
    UpdateSkillLevelParams();
    const float power = AttackPower();
    if (IsGaming() && !field_.Get()) LendField(power);
    if (AttackSkillForceFieldBase* field = field_.Get()) field->attackPowerByProcesser = power;
}

void PlayerSkillProcessForceFieldBase::OnDestroy() {
    PlayerSkillProcessBase::OnDestroy();
    if (AttackSkillForceFieldBase* field = field_.Get()) {
        // Cleared first, so a callback from Disappear finds nothing left to clear.
        field_ = {};
        field->Disappear();
    }
}
