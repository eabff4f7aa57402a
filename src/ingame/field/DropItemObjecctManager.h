#pragma once
// The scene-wide registry of the pickable items on the field, one per kind, each with its own
// 16-bit ids (local to the device, never 0), and the counts, id lists and lookups that enemies and
// the partner AI ask. Every map start empties it and takes the map's playable range. Fills its
// ManagerHolder slot in its Awake. Main thread only.
//
// Ids: the next id after the last one issued, 1 after 65535, skipping ids still registered (a
// registry whose ids are all taken registers nothing and answers 0).
#include <array>
#include <cstdint>
#include <vector>

#include "core/collections/SlotDictionary.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/Subject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/core/ManagerHolder.h"

class DropItemObjecctManager : public SingletonScenode<DropItemObjecctManager>, public IDropItemRegistry {
  public:
    using Kind = IDropItemRegistry::Kind;
    // A drop item applied to its owner, as the item tells the observers of Applied.
    struct AppliedRecord {
        int mapId = 0;
        int dropItemId = 0;
        int lotteryRowId = 0;
        int playerId = 0;
        int frame = 0;
    };

    // Empties the registries and takes the playable range of a starting map: its world position
    // plus its player-walkable cell bounds, half a cell in from each side.
    void Initialize(engine::Vector3 mapPosition, const engine::BoundsInt& playerWalkableCellBounds);
    // The item's new id; 0 (nothing registered) for kind None or a kind outside 1 to 6.
    std::uint16_t AddDropItemObject(Kind kind, IDropItemObject& item) override;
    void RemoveDropItemObject(Kind kind, std::uint16_t id) override;

    // elapsedSecond 0: every entry of the kind. Otherwise the entries without an owner that are at
    // least elapsedSecond x 60 frames old.
    int GetCount(Kind kind, std::uint16_t elapsedSecond) const;
    // In registry order, the ids of the entries without an owner, at least elapsedSecond x 60
    // frames old (any age for 0), whose world position lies in the playable range (min edges in,
    // max edges out).
    std::vector<std::uint16_t> GetObjectUUIDs(Kind kind, std::uint16_t elapsedSecond) const;
    // The summed experience of the experience pieces registered (any age, claimed ones too).
    int GetDropedTotalExp() const;
    // None when the id is not registered or the item is destroyed.
    IDropItemObject* GetObject(Kind kind, std::uint16_t itemUUID) const;

    int GetHealItemCount(std::uint16_t elapsedSecond) const {
        return GetCount(Kind::HealItem, elapsedSecond);
    }
    int GetTapItemCount(std::uint16_t elapsedSecond) const { return GetCount(Kind::TapItem, elapsedSecond); }
    int GetExpItemCount(std::uint16_t elapsedSecond) const { return GetCount(Kind::ExpItem, elapsedSecond); }
    int GetSkillRouletteBoxCount(std::uint16_t elapsedSecond) const {
        return GetCount(Kind::SkillRouletteBox, elapsedSecond);
    }
    int GetTapItemBoxCount(std::uint16_t elapsedSecond) const {
        return GetCount(Kind::TapItemBox, elapsedSecond);
    }
    int GetExpMagnetItemCount(std::uint16_t elapsedSecond) const {
        return GetCount(Kind::ExpMagnetItem, elapsedSecond);
    }
    std::vector<std::uint16_t> GetHealItemObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::HealItem, elapsedSecond);
    }
    std::vector<std::uint16_t> GetTapItemObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::TapItem, elapsedSecond);
    }
    std::vector<std::uint16_t> GetExpItemObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::ExpItem, elapsedSecond);
    }
    std::vector<std::uint16_t> GetSkillRouletteBoxObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::SkillRouletteBox, elapsedSecond);
    }
    std::vector<std::uint16_t> GetTapItemBoxObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::TapItemBox, elapsedSecond);
    }
    std::vector<std::uint16_t> GetExpMagnetItemObjectUUIDs(std::uint16_t elapsedSecond) const {
        return GetObjectUUIDs(Kind::ExpMagnetItem, elapsedSecond);
    }
    IDropItemObject* GetHealItemObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::HealItem, itemUUID);
    }
    IDropItemObject* GetTapItemObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::TapItem, itemUUID);
    }
    IDropItemObject* GetExpItemObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::ExpItem, itemUUID);
    }
    IDropItemObject* GetSkillRouletteBoxObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::SkillRouletteBox, itemUUID);
    }
    IDropItemObject* GetTapItemBoxObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::TapItemBox, itemUUID);
    }
    IDropItemObject* GetExpMagnetItemObject(std::uint16_t itemUUID) const {
        return GetObject(Kind::ExpMagnetItem, itemUUID);
    }

    engine::Subject<AppliedRecord>& Applied() { return applied_; }
    void NotifyApplied(const AppliedRecord& record) { applied_.OnNext(record); }

    // (min, max) of the playable range, world units.
    engine::Vector2 XAixsAvailableRange() const { return xAixsAvailableRange; }
    engine::Vector2 YAixsAvailableRange() const { return yAixsAvailableRange; }

  protected:
    void Awake() override;

  private:
    static constexpr int kNumKinds = 6;
    using Registry = SlotDictionary<std::uint16_t, IDropItemObject*>;
    // None outside 1 to 6.
    const Registry* RegistryOf(Kind kind) const;
    // Old enough and without an owner (any age and owned ones too for the count of 0).
    static bool IsOldAndFree(const IDropItemObject& item, std::uint16_t elapsedSecond);

    // Per kind 1 to 6: the registry and the last id issued (0 = none yet).
    std::array<Registry, kNumKinds> itemIdByObject;
    std::array<std::uint16_t, kNumKinds> droppedUUID{};
    engine::Vector2 xAixsAvailableRange;
    engine::Vector2 yAixsAvailableRange;
    engine::Subject<AppliedRecord> applied_;
};

template <>
struct ManagerSlot<DropItemObjecctManager> {
    static constexpr ManagerId id = ManagerId::DropItemObjecctManager;
};
