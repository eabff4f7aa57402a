/*
 * Steers a regular monster from its appearance to its removal through one phase number. Setup
 * attaches the behaviour, Play picks the first phase, and the fixed step then handles death or
 * damage, chooses a target and runs the work of the current phase. The behaviour is updated just
 * in the action phase; once another phase takes over, it is exited at the end of the step and
 * entered again on return. Phase changes go through SetPhase, because leaving the hit stop has to
 * give the move speed back.
 */
#include "ingame/enemies/core/EnemySpriteSmallObject.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyForceMoveAppearProcesser.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyMiddleBossAppearProcesser.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"

EnemySpriteSmallObject::EnemySpriteSmallObject() = default;
EnemySpriteSmallObject::~EnemySpriteSmallObject() = default;

void EnemySpriteSmallObject::Reset() {
    EnemyObject::Reset();
    WaitDeadAnim = false;
    UseUniqueDeadAnim = false;
    actionProcesser.reset();
    phase = 0;
    subTimer = 0.0f;
    checkNearPlayerTimer = 0.0f;
    appearProcess.reset();
    forceMoveAppearProcesser.reset();
}

bool EnemySpriteSmallObject::Setup(const SetupParam& param) {
    // The base setup runs first, since the row and the original scale are read right after it. If
    // it fails, nothing below is touched and no behaviour is made.
    if (!EnemyObject::Setup(param)) return false;
    transform()->SetLocalScale(OriginalScale());
    MoveSpeed = EnemyData()->BaseMoveSpeed;
    SetFlipLeft(false);
    WaitDeadAnim = true;
    SetActionProcesser(EnemyZakoProcess::CreateProcesser(EnemyData()->ZakoAIKind()));
    isChangedBlowupLayer = false;
    checkNearPlayerTimer = 0.0f;
    return true;
}

void EnemySpriteSmallObject::SetActionProcesser(std::shared_ptr<EnemyZakoProcessBase> processer) {
    actionProcesser = std::move(processer);
    if (!actionProcesser) return;
    // Context has to be set before Initialize, so that the behaviour can reach its monster there.
    // It is not entered yet; that waits for the first step in the action phase. With a null
    // processer the monster uses MoveProgress and OnEnemyDead instead.
    actionProcesser->Context = this;
    actionProcesser->Initialize();
}

int EnemySpriteSmallObject::WakeOrActionPhase() {
    return IsWaitWakeUp() ? static_cast<int>(Phase::WaitWakeUp) : ActionPhase;
}

void EnemySpriteSmallObject::StartForceMoveAppear() {
    forceMoveAppearProcesser = std::make_unique<EnemyForceMoveAppearProcesser>();
    forceMoveAppearProcesser->Setup(*this);
}

void EnemySpriteSmallObject::Play() {
    SetIsAppearanceEffectActive(false);
    if (IsCommon()) {
        if (NeedForceMove()) {
            SetIsAppearing(true);
            // The collider stays off for the whole walk-in; ForceMoveAppaerProgress turns it on
            // again when the walk is over.
            if (engine::Collider2D* collider = MyCollider()) collider->SetEnabled(false);
            StartForceMoveAppear();
            SetPhase(static_cast<int>(Phase::ForceMoveAppearing));
        } else {
            SetPhase(WakeOrActionPhase());
        }
    } else if (GetIsBossKind() || IsEliteZako()) {
        // The monster starts invisible, as its appearance is a fade-in. The collider is off and
        // the appearing flag set until AppearProgress, or a walk-in after it, ends.
        SetAlpha(0.0f);
        SetMaterialColor(BaseColor);
        appearProcess = std::make_unique<EnemyMiddleBossAppearProcesser>();
        appearProcess->StartAppear(OriginalScale(), GetCenterPosition(), *this, CancelByReleaseOrDestroy(),
                                   ShadowOffset());
        if (engine::Collider2D* collider = MyCollider()) collider->SetEnabled(false);
        SetIsAppearing(true);
        SetPhase(static_cast<int>(Phase::Appear));
    } else {
        // Kinds that are neither common, boss nor elite act at once at scale one: no fade, no
        // walk-in and no wait for waking.
        SetOriginalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        SetPhase(ActionPhase);
    }
}

void EnemySpriteSmallObject::Release() {
    EnemyObject::Release();
    // A behaviour that was entered gets its Exit before it is dropped; one that never ran, or was
    // already exited, does not.
    if (actionProcesser && actionProcesser->IsProcessing) ExitActionProcesser();
    actionProcesser.reset();
}

Player* EnemySpriteSmallObject::GetTargetPlayer() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && HatePlayerId() != 0 ? players->GetPlayerById(HatePlayerId()) : nullptr;
}

void EnemySpriteSmallObject::DisableDefaultDeadAnimation() {
    WaitDeadAnim = false;
    UseUniqueDeadAnim = true;
}

void EnemySpriteSmallObject::UpdateScale() {
    // The squash goes to the sprite, not to the body (a template without an animation root keeps it).
    engine::Transform* root = AnimationRoot();
    if (root && root != transform()) root->SetLocalScale(DamagedScale());
}

void EnemySpriteSmallObject::SetPhase(int next) {
    // However the hit stop ends, the move speed is no longer held at 0.
    if (phase == HitStopPhase && next != HitStopPhase) {
        IsAcitveHitStop = false;
        ApplyMoveSpeed();
    }
    phase = next;
}

// Picks the target in a fixed order: the present one while its hate time lasts and it is
// targetable, then the target of the parent enemy, then the spawner's player, then the nearest
// player. The first that applies ends the search.
void EnemySpriteSmallObject::UpdateHetePlayer(engine::Vector3 position) {
    const PlayerManager* players = PlayerManager::Instance();
    if (HateTimer() > 0.0f && HatePlayerId() != 0) {
        const Player* hated = players ? players->GetPlayerById(HatePlayerId()) : nullptr;
        if (hated && hated->IsTargetable()) return;
        ClearHate();
    }
    ClearForceHatePlayerId();
    if (const auto& parent = GetParentEnemyInfo()) {
        const auto* map = dynamic_cast<const IEnemySpawnerMapHost*>(MapHost());
        const EnemyObject* parentEnemy =
            map ? map->GetEnemyObjectById(parent->SpawnerId, parent->EnemyId) : nullptr;
        if (parentEnemy && parentEnemy->IsSkillTarget()) {
            // The parent's id is copied as it is, so a child whose parent has no target (0) gets
            // none either and does not search for itself.
            SetHatePlayerId(parentEnemy->HatePlayerId());
            return;
        }
    }
    if (const Player* bySpawner = GetTargetPlayerBySpawner(); bySpawner && bySpawner->IsTargetable()) {
        SetHatePlayerId(bySpawner->PlayerId);
        return;
    }
    // Just the nearest-player search is spaced out; the choices above are tried on every call.
    if (checkNearPlayerTimer > 0.0f) return;
    if (const Player* near = players ? players->GetNearPlayer(position, 0.0f, 0) : nullptr)
        SetHatePlayerId(near->PlayerId);
    // The wait restarts even when nobody was found. With an enemy step of 1, the timer goes from 8
    // to 0 in eight steps, and the eighth searches again.
    checkNearPlayerTimer = NearPlayerSearchIntervalFrame;
}

void EnemySpriteSmallObject::ExitActionProcesser() {
    // Cleared before Exit, so code reached from Exit sees the behaviour as ended and does not exit
    // it twice.
    actionProcesser->IsProcessing = false;
    actionProcesser->Exit();
}

void EnemySpriteSmallObject::ProcessByFixedUpdateWhenNotPaused() {
    EnemyObject::ProcessByFixedUpdateWhenNotPaused();
    // Death is tested before damage and takes over from any phase up to 13, appearing and
    // reactions included. Damage reactions are looked at from the action phase on, so a monster
    // still appearing or asleep starts none.
    if (phase <= IncapacitatedPhase && isDead)
        SetPhase(DeadPhase);
    else if (phase >= ActionPhase && phase != DeadPhase)
        CheckDamageAction();
    UpdateScale();
    ApplyAdjustedAnimSpeed();
    checkNearPlayerTimer = std::max(0.0f, checkNearPlayerTimer - GetEnemyDT());
    UpdateHetePlayer(GetCenterPosition());
    switch (phase) {
        case static_cast<int>(Phase::Appear):
            AppearProgress();
            break;
        case static_cast<int>(Phase::ForceMoveAppearing):
            ForceMoveAppaerProgress();
            break;
        case static_cast<int>(Phase::WaitWakeUp):
            if (CheckWakeUp()) SetPhase(ActionPhase);
            break;
        case ActionPhase: {
            const EnemyManager* enemies = EnemyManager::Instance();
            // The level-up stop freezes the behaviour where it is: no update, no exit, no clip.
            if (enemies && enemies->IsEnemyStoppedByPlayerLevelUp()) return;
            if (actionProcesser) {
                // Entering happens here rather than in SetPhase, so every way back into the action
                // phase gets it.
                if (!actionProcesser->IsProcessing) actionProcesser->EnterByContext();
                actionProcesser->Update();
            } else {
                MoveProgress();
            }
            // Clipped after the behaviour has moved the monster, so the step ends inside the area.
            // Without bounds the position is left alone.
            if (const auto& bounds = MoveAreaBounds())
                transform()->SetLocalPosition(bounds->Clip(transform()->localPosition()));
            break;
        }
        case HitStopPhase:
            HitStopProgress();
            break;
        case IncapacitatedPhase:
            if (!BuffProcesser().GetCalcParams().Incapacitated()) SetPhase(ActionPhase);
            break;
        case DeadPhase:
            DeadProgress();
            break;
        default:
            // Reactions drive the monster and call back when they end.
            break;
    }
    // Tests the phase as it stands after the switch, so a phase change made during this step
    // already ends the behaviour.
    if (actionProcesser && phase != ActionPhase && actionProcesser->IsProcessing) ExitActionProcesser();
}

void EnemySpriteSmallObject::AppearProgress() {
    if (!appearProcess) return;
    appearProcess->Progress(GetEnemyDT());
    if (!appearProcess->IsFinish()) return;
    appearProcess.reset();
    // A walk-in may follow the fade. The appearing flag and the disabled collider are then kept,
    // and ForceMoveAppaerProgress clears them.
    if (NeedForceMove()) {
        StartForceMoveAppear();
        SetPhase(static_cast<int>(Phase::ForceMoveAppearing));
        return;
    }
    SetIsAppearing(false);
    if (engine::Collider2D* collider = MyCollider()) collider->SetEnabled(true);
    SetPhase(WakeOrActionPhase());
}

void EnemySpriteSmallObject::ForceMoveAppaerProgress() {
    if (!forceMoveAppearProcesser) return;
    forceMoveAppearProcesser->Progress();
    if (!forceMoveAppearProcesser->IsFinished()) return;
    forceMoveAppearProcesser.reset();
    // The skeleton walk-in leaves the monster as it was placed: appearing, collider off.
    SetIsAppearing(false);
    if (engine::Collider2D* collider = MyCollider()) collider->SetEnabled(true);
    SetOriginalObjectLayer(true);
    SetPhase(WakeOrActionPhase());
}

void EnemySpriteSmallObject::HitStopProgress() {
    subTimer -= GetEnemyDT();
    if (subTimer > 0.0f) return;
    // The recorded damage must be cleared before going back to the action phase; otherwise
    // CheckDamageAction would find it on the next step and start the same hit stop again.
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
    currentDamageReactionProcesser.reset();
    SetPhase(ActionPhase);
}

void EnemySpriteSmallObject::DeadProgress() {
    // Physics goes off before the behaviour hears of the death. OnDead in turn comes before the
    // flags are read, so a behaviour can still call DisableDefaultDeadAnimation from there.
    SetRigidbodyAndColliderStatus(false);
    if (actionProcesser)
        actionProcesser->OnDead();
    else
        OnEnemyDead();
    if (WaitDeadAnim) {
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGameCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::FallingZako);
        Disappear();
        return;
    }
    // Reached when the common death is switched off. With UseUniqueDeadAnim set, removing the
    // monster is left to the behaviour; without it, the monster disappears silently.
    if (!UseUniqueDeadAnim) Disappear();
    SetPhase(0);
}
