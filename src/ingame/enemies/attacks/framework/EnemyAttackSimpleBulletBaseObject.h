#pragma once
// What nearly every enemy shot needs, on top of EnemyAttackObject: an attack power from its owner
// and a master attack row, a life counted in enemy frames, the reaction to walls (pass, break or
// bounce), the hit on a player through the player's damage collision (tag "PlayerDamageCollision"),
// penetration, a fresh attack id per set-up for the player's re-hit cooldown, and the two ways the
// players wipe a shot out (a skill of its erase setting, the barrier). The object template carries a
// Rigidbody2D and a trigger collider; shots are tagged "EnemyBullet" and lie on layer 29.
//
// The members override the hooks: OnPlayerHit, OnDetroyByHit, OnFinalize, MoveProgress.
#include <optional>

#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/core/IEnemyBulletErasable.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace engine {
class Rigidbody2D;
}
class Player;

class EnemyAttackSimpleBulletBaseObject : public EnemyAttackObject,
                                          public IEnemyBulletErasable,
                                          public engine::ITriggerEnter2DHandler,
                                          public engine::ITriggerStay2DHandler {
  public:
    using WallAction = KorvoMasterData::MasterEnemyAttack::WallAction;
    static constexpr int EnemyBulletLayer = 29;

    // The typed view of one master attack row; its properties read the row on every call.
    class AttackParam {
      public:
        AttackParam() = default;
        explicit AttackParam(const KorvoMasterData::MasterEnemyAttack& master);

        const KorvoMasterData::MasterEnemyAttack* Master() const { return master_; }
        void SetMaster(const KorvoMasterData::MasterEnemyAttack* master) { master_ = master; }
        // Over the row's versatile_string_value; none when that text is empty.
        const std::optional<MasterDataParamReaders::ColonParamsParser>& VersatileParser() const {
            return parser_;
        }
        void SetVersatileParser(std::optional<MasterDataParamReaders::ColonParamsParser> parser) {
            parser_ = std::move(parser);
        }
        // The row's attack_asset_id as a catalogue kind; None when it names none.
        IngameManagerDefs::LoadedObjects AttackAssetId() const { return attackAssetId_; }
        void SetAttackAssetId(IngameManagerDefs::LoadedObjects kind) { attackAssetId_ = kind; }

        float AttackRate() const { return master_->AttackRate(); }
        float HitRepeatSec() const { return master_->HitRepeatSec(); }
        float NpcDamageAdjustRate() const { return master_->NpcDamageAdjustRate(); }
        float AutoPlayingNpcDamageAdjustRate() const { return master_->AutoPlayingNpcDamageAdjustRate(); }
        float speed() const { return master_->Speed(); }
        float lifeFrame() const { return master_->LifeFrame(); }
        float signFrame() const { return master_->SignFrame(); }
        ElementDefs::Type ElementType() const { return master_->ElementType(); }
        KorvoMasterData::MasterEnemyAttack::WallAction WallAction() const {
            return master_->BulletWallAction();
        }
        bool CanPenetrate() const { return master_->CanPenetrate(); }
        InGameBuffDefs::Kind InGameBuffId() const { return master_->InGameBuffId(); }
        float scale() const { return master_->Scale(); }
        int EraseEnemyBulletSetting() const { return master_->EraseEnemyBulletSetting(); }
        bool DisappearInBarrier() const { return master_->DisappearInBarrier(); }
        int Num() const { return master_->Num(); }
        int Versatile1() const { return master_->Versatile1(); }
        int Versatile2() const { return master_->Versatile2(); }
        int Versatile3() const { return master_->Versatile3(); }
        float VersatileRate1() const { return master_->VersatileRate1(); }
        float VersatileRate2() const { return master_->VersatileRate2(); }
        float VersatileRate3() const { return master_->VersatileRate3(); }

      private:
        const KorvoMasterData::MasterEnemyAttack* master_ = nullptr;
        std::optional<MasterDataParamReaders::ColonParamsParser> parser_;
        IngameManagerDefs::LoadedObjects attackAssetId_ = IngameManagerDefs::LoadedObjects::None;
    };

    EnemyAttackSimpleBulletBaseObject();
    ~EnemyAttackSimpleBulletBaseObject() override;

    // --- IEnemyBulletErasable.
    int EraseEnemyBulletSetting() const override { return eraseEnemyBulletSetting; }
    bool IsPossibleDisappearInBarrier() const override { return isPossibleDisappearInBarrier; }
    // The first call of a use serves a destroy request; later ones do nothing.
    void EraseBullet() override;

    // --- Set-ups. Each one begins a use, takes a fresh attack id and sets the collision layers.
    // From a row: power = integer part of the owner's attack power x the row's attack rate.
    virtual void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
                       bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
                       PositionCallback onHitWallCallback = {});
    virtual void Setup(float angle, EnemyObject* context, const AttackParam& param,
                       bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
                       PositionCallback onHitWallCallback = {});
    // From plain values; Owner and Master stay.
    virtual void Setup(float angle, int attackPower, float npcDamageAdjustRate,
                       float autoPlayingNpcDamageAdjustRate, float moveSpeed, float lifeTime,
                       ElementDefs::Type elementType, WallAction wallAction, bool penetrationFlg,
                       InGameBuffDefs::Kind inGameBuffId, float scale, int eraseEnemyBulletSetting,
                       bool isPossibleDisappearInBarrier, std::optional<float> overridePlayerMutekiFrame,
                       bool lifeTimeAutoUpdate, PositionCallback onDestroyCallback,
                       PositionCallback onHitWallCallback);

    // Empty for 0 seconds, else the seconds at 60 frames a second.
    static std::optional<float> CalcOverridePlayerMutekiFrame(float hitRepeatSec);
    // The row's sub-attack row at index (its sub_attack_ids in list order); none past the end.
    static const KorvoMasterData::MasterEnemyAttack* GetSubAttackMaster(
        const KorvoMasterData::MasterEnemyAttack& mainMaster, int index);
    static std::optional<AttackParam> GetSubAttackParamOrNull(
        const KorvoMasterData::MasterEnemyAttack& mainMaster, int index);
    // The index must lie inside the list (std::out_of_range otherwise).
    static AttackParam GetSubAttackParam(const KorvoMasterData::MasterEnemyAttack& mainMaster, int index);

    void SetAttackId(int id) { enemyAttackId = id; }
    // A power handed over by the user (an owner gone before the object was set up).
    void SetAttackPower(int power) { attackPower = power; }
    int EnemyAttackId() const { return enemyAttackId; }
    // Negative values are ignored; otherwise a new life from now.
    void SetLifeFrame(float lifeFrame);
    // One life-and-movement step on the enemy clock (nothing while paused; no movement once the
    // life is over, which ends the use when lifeTimeAutoUpdate).
    virtual void CommonUpdate();
    // Back to reusable values: timer, power, angle, speed, life, buff, element, wall action,
    // penetration, staying hits, erasure and the cooldown override cleared, scale 1. Owner, row,
    // attack id, NPC factors, erase setting, barrier flag, callbacks, life mode and target stay.
    virtual void ResetObject();
    // The pool's lending: ResetObject.
    void Reset() override;

    const KorvoMasterData::MasterEnemyAttack* Master() const { return master_; }
    void SetMaster(const KorvoMasterData::MasterEnemyAttack* master) { master_ = master; }
    engine::Rigidbody2D* Rig() const { return rig_; }
    Player* specifiedTargetPlayer() const;
    void SetSpecifiedTargetPlayer(Player* player);
    float Scale() const { return scale; }
    float npcDamageAdjustRate = 1.0f;
    float autoPlayingNpcDamageAdjustRate = 1.0f;

    // Read by tests and members.
    float Timer() const { return timer; }
    float Angle() const { return angle; }
    float LifeTime() const { return lifeTime; }
    int AttackPower() const { return attackPower; }
    std::optional<float> OverridePlayerMutekiFrame() const { return overridePlayerMutekiFrame; }
    bool UseStayingHit() const { return useStayingHit; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

  protected:
    // --- Hooks, empty here.
    // After a hit the player accepted.
    virtual void OnPlayerHit(Player& player) {}
    // Before a wall break.
    virtual void OnDetroyByHit() {}
    // When the object is destroyed.
    virtual void OnFinalize() {}
    // One movement step of dt enemy frames.
    virtual void MoveProgress(float dt) {}

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // Walls, then players; anything else is ignored.
    void OnTriggerCommon2D(engine::Collider2D& other);
    // Mirrors the flight off the wall when moving toward it.
    void BoundBullet(engine::Collider2D& other);
    void CalcAngleWallBound(bool isVertical);
    // The include layers of the collider on layer 29: the barrier (19) with the barrier flag, the
    // players' attack layers (11, 23, 24) when a player owns a skill of the erase setting.
    void SetUpCollsionLayer();
    // The damage on the player of a damage collision; false when ignored.
    void HitPlayer(engine::Collider2D& other);

    float timer = 0.0f;
    int enemyAttackId = 0;
    float angle = 0.0f;
    float moveSpeed = 0.0f;
    int attackPower = 0;
    float lifeTime = 0.0f;
    ElementDefs::Type elementType = ElementDefs::Type::None;
    WallAction wallAction = WallAction::None;
    bool penetration = false;
    float scale = 1.0f;
    bool useStayingHit = false;
    InGameBuffDefs::Kind inGameBuffId = InGameBuffDefs::Kind::None;
    int eraseEnemyBulletSetting = 0;
    bool alreadyEraseEnemyBullet = false;
    bool isPossibleDisappearInBarrier = false;
    PositionCallback onHitWallCallback;
    std::optional<float> overridePlayerMutekiFrame;
    bool lifeTimeAutoUpdate = true;

  private:
    const KorvoMasterData::MasterEnemyAttack* master_ = nullptr;
    engine::Rigidbody2D* rig_ = nullptr;
    engine::ObjectRef<Player> specifiedTarget_;
    // The template's local scale, which the start multiplies by scale.
    bool scaledAtStart_ = false;
};
