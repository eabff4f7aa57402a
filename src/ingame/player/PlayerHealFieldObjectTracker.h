#pragma once
// The register of the active heal fields (a tap skill's heal field registers while it plays) that
// the partner AIs walk into; the quest flow makes one per area battle and disposes it at its end.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"

class IPlayerHealFieldObject {
  public:
    virtual ~IPlayerHealFieldObject() = default;
    virtual engine::Vector3 GetCurrentPosition() const = 0;
    virtual float GetFieldScale() const = 0;
    virtual bool IsActive() const = 0;
};

class PlayerHealFieldObjectTracker {
  public:
    void Dispose() { healFieldList.clear(); }
    // A field twice is held once; removing an absent field does nothing.
    void Register(IPlayerHealFieldObject* field);
    void UnRegister(IPlayerHealFieldObject* field);
    int GetHealFieldCount() const { return static_cast<int>(healFieldList.size()); }
    std::vector<IPlayerHealFieldObject*> GetAllFields() const { return healFieldList; }
    bool Contains(const IPlayerHealFieldObject* field) const {
        return std::find(healFieldList.begin(), healFieldList.end(), field) != healFieldList.end();
    }
    // The field nearest to position (3D) and strictly nearer than limitDistance; of equal
    // distances the first registered; null when none qualifies.
    IPlayerHealFieldObject* GetNearestHealFieldObject(
        engine::Vector3 position, float limitDistance = std::numeric_limits<float>::infinity()) const;

  private:
    std::vector<IPlayerHealFieldObject*> healFieldList;
};
