#pragma once
// The slots of ManagerHolder: one per in-game manager singleton, in the holder's order.

enum class ManagerId : int {
    MasterDataManager,
    AssetCrateManager,
    AudioManager,
    KorvoPhotonManager,
    GameManager,
    IngameManager,
    PlayerManager,
    SkillManager,
    TapSkillManager,
    MapManager,
    EnemyManager,
    CanvasManager,
    DropItemObjecctManager,
    BreakableObjectManager,
    TapItemManager,
    EnemyBulletManager,
    NumManagers,
};
