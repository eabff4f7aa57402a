/*
 * Readies the enemy side of a developer scene and puts single enemies on its map.
 * LoadEnemyFieldAsync goes first: catalogue pieces, then enemy kinds, then the pools made from the
 * loaded templates. After that a scene either starts the map's own wave with StartFirstWaveAsync
 * or places enemies one at a time with PlaceStandInEnemy. Apart from two shared sprites no state
 * is kept here; the enemy manager, the map and the catalogue hold it.
 */
#include "devtools/EnemyFieldScene.h"

#include <vector>

#include "devtools/PlayerMapScene.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;
using Loaded = IngameManagerDefs::LoadedObjects;

Task<void> LoadEnemyFieldAsync(IngameManagerBase& catalogue, std::span<const EnemyDefs::Kind> kinds,
                               int poolCapacity, CancellationToken token,
                               std::span<const Loaded> extraPieces) {
    std::vector<Loaded> pieces = {Loaded::EffectPoisonFog,    Loaded::CharacterShadow,
                                  Loaded::WeaponHandFollower, Loaded::EffecPlayerWarp,
                                  Loaded::EnemyAppearSign,    Loaded::EnemyAttackAreaCircle,
                                  Loaded::AttackingSignRect,  Loaded::EnemyDisappearEffect_GeneralPurpose};
    // Joined to the fixed list before the load, so one pass brings in both.
    pieces.insert(pieces.end(), extraPieces.begin(), extraPieces.end());
    // The battle's layer matrix, as the quest start applies it.
    InGameLayerCollision::Apply();
    co_await LoadPlayerPiecesAsync(catalogue, pieces);
    EnemyManager* enemies = EnemyManager::Instance();
    // The kinds are requested only once the manager reports itself stable; the token ends the wait
    // if the scene goes first.
    co_await WaitUntil([enemies] { return enemies->IsStable(); }, PlayerLoopTiming::Update, token);
    co_await enemies->LoadEnemyKindsAsync({kinds.begin(), kinds.end()});
    enemies->CollectEnemyObjectInfomations();
    catalogue.CreatePoolSet(8);
    // The pool set exists by now even for 0, so a caller can register pools of its own sizes
    // later.
    if (poolCapacity <= 0) co_return;
    for (EnemyDefs::Kind kind : kinds)
        catalogue.Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, poolCapacity);
}

Task<MapObject*> StartFirstWaveAsync(int mapId, int appearFrames, CancellationToken token) {
    co_await BringPlayersInAsync(token, appearFrames);
    MapObject* map = MapManager::Instance()->GetMapObject(mapId);
    EnemyManager::Instance()->StartIngame();
    map->SetStartWave(1);
    map->StartWaveBattle();
    co_return map;
}

void DressEnemyStandIn(EnemyObject& enemy) {
    // Made on the first call and shared by every enemy dressed afterwards.
    static const std::shared_ptr<const Sprite> body = MakeShapeSprite(SpriteShape::FacingDisc);
    static const std::shared_ptr<const Sprite> disc = MakeShapeSprite(SpriteShape::Disc);
    if (auto* picture = enemy.AnimationRoot()->gameObject()->GetComponent<SpriteRenderer>())
        picture->SetSprite(body);
    // An enemy without a shadow keeps just its body picture.
    if (CharacterShadow* shadow = enemy.Shadow()) {
        if (SpriteRenderer* picture = shadow->spriteRenderer.Get()) {
            picture->SetSprite(disc);
            picture->SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));
        }
        shadow->Setup(Vector3(0.0f, -0.45f, 0.0f));
        shadow->SetShadowScale(Vector3(0.9f, 0.3f, 1.0f));
    }
}

EnemyObject* PlaceStandInEnemy(MapObject& map, int masterdataEnemyId, std::uint16_t enemyId, Vector3 position,
                               const KorvoMasterData::MasterEnemySpawner* spawnerMaster) {
    EnemyObject::SetupParam param;
    param.spawnerMaster = spawnerMaster;
    param.masterdataEnemyId = masterdataEnemyId;
    param.mapObj = &map;
    param.spawnerId = 1;
    param.newEnemyId = enemyId;
    // The same number as the enemy id, so callers that count their ids up also give each enemy its
    // own spawn number.
    param.spawnSequenceId = enemyId;
    param.enemyLevel = 1;
    EnemyObject* enemy = map.InstanceMapEnemy(param);
    if (!enemy) return nullptr;
    enemy->transform()->SetPosition(position);
    DressEnemyStandIn(*enemy);
    return enemy;
}
