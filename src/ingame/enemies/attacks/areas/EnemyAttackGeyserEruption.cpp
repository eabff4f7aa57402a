/*
 * Drives a geyser through warning, eruption and end, each step called by its user in that order
 * after Setup. Setup sizes the geyser and its hit column while the column is off; only
 * StartEruption turns it on, and StopEruptionAsync turns it off before waiting. The object stays
 * in use until Disappear.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackGeyserEruption.h"

#include "audio/AudioManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"

// The start hook's work is done here: geysers are pooled, and a start hook runs once per object.
void EnemyAttackGeyserEruption::Setup(EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
                                      float scaleOfGeyser, float heightOfEruption) {
    EnemyAttackSimpleBulletBaseObject::Setup(0.0f, context, master, false);
    geyserScale = scaleOfGeyser;
    eruptionHeight = heightOfEruption;
    const float size = geyserScale / BaseGeyserScale;
    // Comes after the base set-up so that this scale is the one that stays: a geyserScale of 6
    // gives 6 / 3 = 2.
    transform()->SetLocalScale(engine::Vector3(size, size, size));
    if (engine::BoxCollider2D* column = eruptionAttackCollider) {
        column->SetEnabled(false);
        // A box is centred on its offset, so half the height puts its lower edge at 0: height 8
        // gives offset 4 and a span from 0 to 8 in the collider's own units.
        column->SetOffset(engine::Vector2(column->offset().x, eruptionHeight * 0.5f));
        column->SetSize(engine::Vector2(column->size().x, eruptionHeight));
    }
}

void EnemyAttackGeyserEruption::SetTrigger(const char* trigger) {
    if (effectAnimator) effectAnimator->SetTrigger(trigger);
}

void EnemyAttackGeyserEruption::PlayEruptionSign() {
    SetTrigger(StartSignTrigger);
}

void EnemyAttackGeyserEruption::StartEruption() {
    // Only y is stretched: height 8 gives 8 / 5 * 5 = 8.
    if (eruptionEffectTransfrom)
        eruptionEffectTransfrom->SetLocalScale(
            engine::Vector3(1.0f, eruptionHeight / EruptionVisualLength * 5.0f, 1.0f));
    SetTrigger(StartEruptionTrigger);
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameEnemySound(
            KorvoAudioDefinition::InGameEnemySoundDefs::Kind::GeyserGeyserEruptionStart);
    if (eruptionAttackCollider) eruptionAttackCollider->SetEnabled(true);
}

engine::Task<void> EnemyAttackGeyserEruption::StopEruptionAsync(engine::CancellationToken cancellation) {
    SetTrigger(EndEruptionTrigger);
    if (eruptionAttackCollider) eruptionAttackCollider->SetEnabled(false);
    co_await DelaySecondByActionDeltaTime(EruptionStopEffectDuration, cancellation);
}
