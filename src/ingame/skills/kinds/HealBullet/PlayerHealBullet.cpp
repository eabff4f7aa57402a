/*
 * Implements a bullet that heals players instead of damaging enemies. Setup turns the base
 * bullet's hit rules round and clears one heal history per player slot; OnUpdate then advances
 * those histories while MoveProgress flies the bullet, and OnHitPlayer consults them before
 * healing.
 */
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/AudioManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"

void PlayerHealBullet::Setup(int owner, float attackPower, float fixedHeal, engine::Vector3 position,
                             float angle, const ::Skill::LevelParams* params, bool isTapSkill) {
    AttackSkillFriendlyFireBulletBase::Setup(owner, attackPower, 0.0f, position, angle, params, false, false,
                                             false, isTapSkill);
    // These settings come after the base Setup so that they have the last word. The row's
    // penetration count is spent on players, and the enemy count is set to zero. The row must not
    // be null here.
    canHitPlayer = true;
    canHitEnemy = false;
    SetPlayerPenetrationCount(params->PenetrationCount());
    SetPenetrationCount(0);
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Initialize();
    fixedHealValue = fixedHeal;
}

void PlayerHealBullet::Reset() {
    AttackSkillFriendlyFireBulletBase::Reset();
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Reset();
    fixedHealValue = 0.0f;
}

void PlayerHealBullet::OnUpdate(float dt) {
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.HistoryProgress(dt);
}

void PlayerHealBullet::MoveProgress(float dt) {
    // Angle 0 points along +x and 90 along +y: at 90 degrees, with MovePerFrame 0.2 and dt 2, the
    // bullet rises by 0.4.
    const float radians = initialAngle * engine::Mathf::Deg2Rad;
    const float distance = MovePerFrame * dt;
    transform()->SetPosition(transform()->position() + engine::Vector3(std::cos(radians) * distance,
                                                                       std::sin(radians) * distance, 0.0f));
}

void PlayerHealBullet::OnHitPlayer(::Player& hitPlayer) {
    // Player ids start at 1 while the array starts at 0, so id 1 uses entry 0; ids outside the
    // slots must be turned away before indexing.
    if (hitPlayer.PlayerId < 1 || hitPlayer.PlayerId > PlayerSlots || !levelParams) return;
    PlayerDamageHistory& history = playerHealHistoryList[static_cast<std::size_t>(hitPlayer.PlayerId - 1)];
    if (!history.IsPossibleDamage(attackUid)) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_HealBuleltHit);
    const int maxHp = hitPlayer.statuses.MaxHp;
    const float rate = levelParams->EffectiveRate();
    const ::Player* owner = OwnerPlayer();
    // Without an owner the heal is the bare sum: 200 maximum HP at rate 0.1 plus a flat 5 gives
    // 25. With one, the flat part is cut to an integer first, so 5.9 counts as 5.
    const int heal = owner
                         ? owner->CalcHealHpFromMaxHp(::Player::HealType::TapSkill, maxHp, rate,
                                                      static_cast<int>(fixedHealValue), true)
                         : ::Player::ConvHealHpFloatToInt(static_cast<float>(maxHp) * rate + fixedHealValue);
    HealLocalPlayer(&hitPlayer, heal);
    // The cap must come before the narrowing cast: 300 frames would otherwise wrap to 44.
    history.AddHistory(attackUid, static_cast<std::uint8_t>(std::min(levelParams->RepeatHitFrame(), 255)));
}

AttackObjectTable::Entry PlayerHealBullet::TableEntry() {
    return {"PlayerHealBullet",
            {"AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
            {{IngameManagerDefs::LoadedObjects::TapSkillDiffusionHealBullet,
              SkillDefs::Kind::TapSkillDiffusionHeal}},
            [](engine::ComponentRegistry& registry) {
                registry.Register<PlayerHealBullet>("PlayerHealBullet",
                                                    AttackSkillObjectFields<PlayerHealBullet>());
            },
            [](AttackSkillObject& object, int playerId, float attackPower, float,
               const Skill::LevelParams& params) {
                const ::Player* owner = AttackSkillObject::PlayerOf(playerId);
                // Set up through the table, the bullet has no flat heal and flies at angle 0, from
                // the owner's centre if there is an owner.
                static_cast<PlayerHealBullet&>(object).Setup(
                    playerId, attackPower, 0.0f,
                    owner ? owner->GetCenterPosition() : object.transform()->position(), 0.0f, &params, true);
            },
            {},
            {}};
}
