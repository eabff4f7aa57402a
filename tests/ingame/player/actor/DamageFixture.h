#pragma once
// The sample solo party of Elsk (character 1: defence 30, fire, direct reduce 0.2, shot reduce 0.15)
// as player 1 under user control and Gavro (character 2: defence 10, wood, direct reduce 0.05) as
// partner 2, both in Control on the fake map, with the skill manager for the hits' in-game buffs
// and buff skills of avoidance (1093), one-time revive (1094), counter attack (1095) and the flat
// damage reductions of direct hits (1096) and of every hit (1097), and the one-time damage negation
// (146) as a copy of the maximum-HP support skill.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PlayerFixture.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"

namespace damagetest {

constexpr const char* kPatch = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (34, 'AvoidanceAttack', 'Avoidance', 1, 0, 1, 0),
    (29, 'OneTimeRevive', 'One-time revive', 1, 0, 1, 0),
    (49, 'EnamyDamageOnPlayerDamage', 'Counter attack', 1, 0, 1, 0),
    (3, 'PlayerDirectDamageDown', 'Direct damage down', 1, 0, 1, 0),
    (5, 'PlayerAllDamageDown', 'All damage down', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1093, 1, 'g1', 0, 1, 3, 'Avoid +{0}%', '', 34, 1, 1, 0, 0, 1, 2, 0),
    (1094, 1, 'g1', 0, 1, 3, 'Revive at {0}%', '', 29, 1, 1, 0, 0, 1, 2, 0),
    (1095, 1, 'g1', 0, 1, 3, 'Counter {0}%', '', 49, 1, 1, 0, 0, 1, 2, 0),
    (1096, 1, 'g1', 0, 1, 3, 'Direct damage -{0}', '', 3, 2, 2, 0, 0, 1, 2, 0),
    (1097, 1, 'g1', 0, 1, 3, 'All damage -{0}', '', 5, 2, 2, 0, 0, 1, 2, 0);
CREATE TEMP TABLE counter AS SELECT * FROM master_skill_effects WHERE id = 10601;
UPDATE counter SET id = 10501, skill_id = 105;
INSERT INTO master_skill_effects SELECT * FROM counter;
CREATE TEMP TABLE negation AS SELECT * FROM master_skills WHERE id = 6;
UPDATE negation SET id = 146, name = 'One-time Damage Negation';
INSERT INTO master_skills SELECT * FROM negation;
CREATE TEMP TABLE negation_effects AS SELECT * FROM master_skill_effects WHERE skill_id = 6;
UPDATE negation_effects SET id = id + 140000, skill_id = 146;
INSERT INTO master_skill_effects SELECT * FROM negation_effects;
)";

struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

inline BuffInfo Buff(int buffSkillId, int value1) {
    return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), buffSkillId, value1, 0, 0, 0);
}

class DamageTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Random::InitState(47);
        maps.current = true;
        ASSERT_NO_FATAL_FAILURE(LoadMaster(kPatch));
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Manager();
        InstanceTwoInControl(multiQuest);
        if (HasFatalFailure()) return;
        user = players->GetPlayerById(1);
        partner = players->GetPlayerById(2);
        PlaceAt(*user, engine::Vector3(0.0f, 0.0f, 0.0f));
        PlaceAt(*partner, engine::Vector3(10.0f, 0.0f, 0.0f));
        Step();
        ASSERT_EQ(skills->GetStatus(), SkillManager::Status::Stable);
    }

    // A hit of the raw damage; the rates apply to an NPC-controlled player only.
    static bool Hit(Player& p, int raw, DamageDefs::Player type = DamageDefs::Player::Direct,
                    int attackId = 0, InGameBuffDefs::Kind buff = {}, float npcRate = 1.0f,
                    float autoRate = 1.0f, ElementDefs::Type element = ElementDefs::Type::None,
                    bool contact = false) {
        return p.Damage(nullptr, raw, npcRate, autoRate, type, element, attackId, buff, std::nullopt,
                        std::nullopt, contact);
    }

    static void Kill(Player& p) { Hit(p, 1000000); }

    static void PlaceAt(Player& p, engine::Vector3 position) {
        p.transform()->SetPosition(position);
        if (p.rigidbody2d) {
            p.rigidbody2d->SetPosition(engine::Vector2(position.x, position.y));
            p.rigidbody2d->SetVelocity(engine::Vector2::zero);
        }
    }

    // The player's own out-game buffs, then the revive list and flags of its set-up.
    void OwnBuffs(Player& p, const std::vector<BuffInfo>& own) {
        p.buffParams->Setup(p.PlayerId, false, own, {}, {}, *p.CharacterMaster, {},
                            &players->PartyBuffParams());
        p.InitializeBuffReviveList();
        p.EnableBuffSkillCounterAttack =
            p.IsEffectiveBuffSkill(BuffSkillEffectMode::EnamyDamageOnPlayerDamage);
    }

    bool multiQuest = false;
    LoadedResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    SkillManager* skills = nullptr;
    Player* user = nullptr;
    Player* partner = nullptr;
};

}  // namespace damagetest
