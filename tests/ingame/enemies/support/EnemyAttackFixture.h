#pragma once
// The enemy attack objects on the real parts of the regular monsters' tests (Map00001, the sample
// player, the monsters' and attack objects' pools): straight test shots built in code, walls, the
// sample attack rows.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ZakoKindFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace enemyattacks {

// The live objects tagged "EnemyBullet" with the component T.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> found;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("EnemyBullet"))
        if (auto* component = object->GetComponent<T>()) found.push_back(component);
    return found;
}

// A shot that flies straight at its speed (units per second) and records its hooks.
class StraightShot final : public EnemyAttackSimpleBulletBaseObject {
  public:
    std::vector<std::string>* journal = nullptr;
    int playerHits = 0;
    using EnemyAttackSimpleBulletBaseObject::SetUpCollsionLayer;

  protected:
    void OnPlayerHit(Player&) override {
        ++playerHits;
        Note("hit");
    }
    void OnDetroyByHit() override { Note("break"); }
    void MoveProgress(float dt) override {
        const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
        transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    }

  private:
    void Note(const char* what) {
        if (journal) journal->push_back(what);
    }
};

class EnemyAttackTest : public zakokinds::ZakoKindTest {
  protected:
    using WallAction = KorvoMasterData::MasterEnemyAttack::WallAction;

    // A straight shot on layer 29 with a trigger circle of radius 0.2, made in code.
    StraightShot* MakeShot(engine::Vector3 at,
                           int layer = EnemyAttackSimpleBulletBaseObject::EnemyBulletLayer) {
        engine::GameObject* object = engine::GameObject::Create("StraightShot");
        object->SetLayer(layer);
        object->SetTag("EnemyBullet");
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        object->GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        auto* shot = object->AddComponent<StraightShot>();
        shot->journal = &journal;
        return shot;
    }

    // Plain values: power 100, speed in units per second, a life of 600 frames, no buff or element.
    static void SetupPlain(EnemyAttackSimpleBulletBaseObject& shot, float angle, float speed, WallAction wall,
                           bool penetration = false, int erase = 0, bool barrier = false,
                           EnemyAttackObject::PositionCallback onDestroy = {},
                           EnemyAttackObject::PositionCallback onWall = {}) {
        shot.Setup(angle, 100, 1.0f, 1.0f, speed, 600.0f, ElementDefs::Type::None, wall, penetration,
                   InGameBuffDefs::Kind::None, 1.0f, erase, barrier, std::nullopt, true, std::move(onDestroy),
                   std::move(onWall));
    }

    // A static box tagged "Wall" on the wall layer, centred at `centre`.
    engine::GameObject* MakeWall(engine::Vector3 centre, engine::Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("TestWall");
        wall->SetTag("Wall");
        wall->SetLayer(static_cast<int>(InGameLayer::Value::Wall));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    // Open ground far from the map's walls, where test walls stand alone.
    engine::Vector3 Ground() const { return start() + engine::Vector3(4.0f, 5.0f, 0.0f); }

    // The attack row of a behaviour kind and action (1: the cobra's, 8: the myconide's, 9: the
    // venom cobra's), and the cobra's explosion (7, its sub-attack 0).
    const KorvoMasterData::MasterEnemyAttack& ZakoAttack(int kind, int action = 1) const {
        const auto* row = enemies->GetEnemyAttackDictionaryByZakoAIKind(
            static_cast<EnemyZakoProcessDefs::Kind>(kind), action);
        if (!row) throw std::out_of_range("no attack row of kind " + std::to_string(kind));
        return *row;
    }
    const KorvoMasterData::MasterEnemyAttack& CobraAttack() const { return ZakoAttack(16); }
    const KorvoMasterData::MasterEnemyAttack& CobraExplosion() const {
        return *CobraAttack().GetSubAttackMaster(0);
    }
    // The index a changed copy of a row is initialised over (its sub-attack 7).
    KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> AttackIndex() const {
        return {{7, &CobraExplosion()}};
    }

    // Steps until a live object of T shows, at most `limit` steps; the steps taken or -1.
    template <class T>
    int StepUntilLive(int limit) {
        for (int step = 0; step < limit; ++step) {
            if (!Live<T>().empty()) return step;
            Step();
        }
        return -1;
    }

    std::vector<std::string> journal;
};

// The shooting monsters standing before the player, their buffs and their shots' steps.
class ZakoShooterTest : public EnemyAttackTest {
  public:
    using Detail = InGameBuffEffectDetailDefs::Kind;

  protected:
    // A buff of one effect for 100 s, at effect_value / 10000.
    struct Buff {
        KorvoMasterData::MasterInGameBuff buff;
        KorvoMasterData::MasterInGameBuffEffectSet effect;
    };
    static Buff MakeBuff(int id, Detail kind, int value) {
        Buff made;
        made.buff.id = id;
        made.buff.enable = 1;
        made.buff.duration_time = 1000000;
        made.buff.percentage = 10000;
        made.buff.buff_debuff = 2;
        made.effect.id = id;
        made.effect.in_game_buff_id = id;
        made.effect.buff_kind = static_cast<int>(kind);
        made.effect.effect_value = value;
        made.effect.Initialize();
        return made;
    }
    static void Give(EnemySpriteSmallObject& monster, const Buff& buff) {
        monster.BuffProcesser().AddInGameBuffEffect(nullptr, buff.buff, buff.effect, false, nullptr);
    }

    // A monster of the row standing (no walk) at offset from the player.
    EnemySpriteSmallObject* Standing(int row, engine::Vector3 offset) {
        PlacePlayer(player, Ground());
        Step();
        EnemySpriteSmallObject* monster = Spawn(row, player->GetCenterPosition() + offset);
        if (monster) monster->MoveSpeed = 0.0f;
        return monster;
    }

    // The steps, from the first step of the monster's behaviour, at which a new object of T showed,
    // over `steps` steps; the player's HP kept full.
    template <class T>
    std::vector<int> ShotSteps(EnemySpriteSmallObject& monster, int steps) {
        std::vector<int> shots;
        std::set<int> seen;
        int entered = -1;
        for (int step = 0; step < steps; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            if (entered < 0 && monster.ActionProcesser()->IsProcessing) entered = step;
            for (T* shot : Live<T>())
                if (seen.insert(shot->EnemyAttackId()).second) shots.push_back(step - entered);
        }
        return shots;
    }

    void Clear() {
        map->DisappearEnemy(kSpawnerId, 1);
        Steps(150);
    }
};

// An angle in degrees brought into [0, 360).
inline float Wrapped(float degrees) {
    return degrees - std::floor(degrees / 360.0f) * 360.0f;
}

// The angle from b to a, in (-180, 180].
inline float AngleBetween(float a, float b) {
    const float d = Wrapped(a - b);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace enemyattacks
