/*
 * Runs a turret from placement to shattering. Setup reads the row, places the turret and finds the
 * bullet row; Play finds the owner's map object and starts AttackAsync. That task starts the
 * shooting loop, waits out the life beside it, then stops the loop, shows the end effect and
 * disappears. Both tasks share one linked token, so ending the state, releasing the turret or
 * destroying the player stops them.
 */
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurret.h"

#include <array>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;

template <class T>
T* LendAt(Loaded kind, engine::Vector3 position, engine::Quaternion rotation) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    return manager ? manager->LendOrInstantiate<T>(kind, position, rotation, nullptr) : nullptr;
}

}  // namespace

void TapItemCrystalTurret::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                                 float angle, int timeStamp) {
    TapItemObject::Setup(kind, playerId, owner, position, angle, timeStamp);
    if (IsReleased() || !OwnRow()) return;
    extraParam = PlayerTapItemProcessCrystalTurret::CreateExtraParam(*OwnRow());
    PlaceAhead(extraParam.TurretSpawnOffset);
    if (OwnRow()->CanUseSubEffectIndex(0)) bulletRow = &(*OwnRow()->SubEffectParams())[0];
}

void TapItemCrystalTurret::Play() {
    TapItemObject::Play();
    if (IsReleased()) return;
    stateCancellation.emplace();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    const ::Player* owner = Player();
    mapObject = owner ? GetPlayerMapObject(*owner) : nullptr;
    if (!mapObject) {
        Disappear();
        return;
    }
    // Two ways to stop the tasks: the state source, cancelled when the life ends, and the token
    // for release or the player's destruction. The link fires on either.
    const std::array<engine::CancellationToken, 2> links = {stateCancellation->Token(),
                                                            CancelByReleaseSelfOrDestroyPlayerToken()};
    stateCancellationLink = engine::CancellationTokenSource::CreateLinkedTokenSource(std::span(links));
    AttackAsync(stateCancellationLink->Token()).Forget();
}

engine::Task<void> TapItemCrystalTurret::AttackAsync(engine::CancellationToken cancel) {
    const engine::Transform* muzzle = offsetTransform.Get();
    // The muzzle position is read once, so shots leave from where it stood at Play. The loop is
    // not awaited, which lets it run beside the life timer.
    ShootLoopAsync(muzzle ? muzzle->position() : transform()->position(), cancel).Forget();
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    // Must come before stateCancellation is used: Release empties it, and dereferencing it then
    // would be undefined.
    if (cancel.IsCancellationRequested()) co_return;
    stateCancellation->Cancel();
    ShowEndEffect();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    PlaySound(Sound::TapItem_Barrier_Broken);
    Disappear();
}

engine::Task<void> TapItemCrystalTurret::ShootLoopAsync(engine::Vector3 emitter,
                                                        engine::CancellationToken cancel) {
    if (!bulletRow) co_return;
    while (!cancel.IsCancellationRequested()) {
        // The range is measured from the turret's position, but the aim below starts at the
        // muzzle. Play has already turned away a turret without a map object, so the pointer is
        // not tested here.
        const EnemyObject* target =
            mapObject->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                         transform()->position(), extraParam.AttackRange, false);
        if (target) {
            const float angle = MathMisc::CalcAngle(target->GetCenterPosition() - emitter);
            if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                audio->PlayInGamePlayerSound(Sound::TapItem_CrystalTurret_ShootBullet, 0.0f, nullptr,
                                             nullptr);
            ShootBullet(emitter + MathMisc::AngleToDirection(angle) * extraParam.ShotOffset, angle);
        }
        // The wait is the same whether or not a shot was fired. With a RepeatTime of 20 and a life
        // of 90 frames, the loop looks for a target at about 0, 20, 40, 60 and 80; an enemy that
        // comes near at 25 is noticed at 40.
        co_await DelayFrameByActionDeltaTime(bulletRow->RepeatTime(), cancel);
    }
}

void TapItemCrystalTurret::ShowEndEffect() {
    TapItemCrystalTurretDestroy* effect = endEffect.Get();
    if (!effect) {
        effect = LendAt<TapItemCrystalTurretDestroy>(Loaded::TapItemCrystalTurretDestroy,
                                                     transform()->position(), engine::Quaternion::identity);
        endEffect = engine::ObjectRef<TapItemCrystalTurretDestroy>(effect);
    }
    if (effect) effect->Show(transform()->position(), scale);
}

void TapItemCrystalTurret::ShootBullet(engine::Vector3 muzzle, float angle) {
    auto* bullet = LendAt<AttackSkillCommonBullet>(Loaded::TapItemCrystalTurretBullet, muzzle,
                                                   engine::Quaternion::Euler(0.0f, 0.0f, angle));
    if (!bullet) return;
    // Counts bullets really lent, not attempts.
    ++shotCount;
    bullet->Setup(PlayerId, bulletRow, playerAttackPower, playerShieldDamageRate, angle, false, false, true,
                  true, nullptr, nullptr, false);
    bullet->SetFixedDamageValue(fixedDamageValue);
}

void TapItemCrystalTurret::OnDestroy() {
    // The turret keeps its effect between uses instead of handing it back, so the effect is
    // destroyed along with it.
    if (TapItemCrystalTurretDestroy* effect = endEffect.Get()) engine::Destroy(effect->gameObject());
    TapItemObject::OnDestroy();
}

void TapItemCrystalTurret::Release() {
    stateCancellation.reset();
    TapItemObject::Release();
}

void TapItemCrystalTurret::Reset() {
    TapItemObject::Reset();
    extraParam = {};
    mapObject = nullptr;
    stateCancellation.reset();
    stateCancellationLink.reset();
    bulletRow = nullptr;
    shotCount = 0;
    // Undoes the hiding in AttackAsync; without it a reused turret would stay invisible. endEffect
    // is not cleared, which lets ShowEndEffect find it again.
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
}
