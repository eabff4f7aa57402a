/*
 * A thin layer over the simple bullet base: Setup unpacks the master row into the base's longer
 * Setup, and Start plays the appearance sound after the base has started.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingFloorBomb.h"

#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

void EnemyAttackViciousPuddingFloorBomb::Setup(float shotAngle, EnemyObject* context,
                                               const KorvoMasterData::MasterEnemyAttack& master, int power,
                                               float swampScale) {
    static_cast<void>(context);
    SetMaster(&master);
    // Speed, life and element come from the row, while power and scale come from the caller. The
    // row's repeat time in seconds goes through CalcOverridePlayerMutekiFrame before the base
    // receives it.
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, master.NpcDamageAdjustRate(), master.AutoPlayingNpcDamageAdjustRate(),
        master.Speed(), master.LifeFrame(), master.ElementType(), WallAction::None, true,
        master.InGameBuffId(), swampScale, master.EraseEnemyBulletSetting(), master.DisappearInBarrier(),
        CalcOverridePlayerMutekiFrame(master.HitRepeatSec()), true, {}, {});
}

void EnemyAttackViciousPuddingFloorBomb::Start() {
    EnemyAttackSimpleBulletBaseObject::Start();
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::ViciousPuddingAppearPoisonBog);
}
