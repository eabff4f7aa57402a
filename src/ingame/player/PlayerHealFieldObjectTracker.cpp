/*
 * Lists heal fields in order of registration and scans them for the nearest. It does not own them,
 * so a field must be unregistered before it is destroyed.
 */
#include "ingame/player/PlayerHealFieldObjectTracker.h"

#include <algorithm>

void PlayerHealFieldObjectTracker::Register(IPlayerHealFieldObject* field) {
    if (field && std::find(healFieldList.begin(), healFieldList.end(), field) == healFieldList.end())
        healFieldList.push_back(field);
}

void PlayerHealFieldObjectTracker::UnRegister(IPlayerHealFieldObject* field) {
    std::erase(healFieldList, field);
}

IPlayerHealFieldObject* PlayerHealFieldObjectTracker::GetNearestHealFieldObject(engine::Vector3 position,
                                                                                float limitDistance) const {
    IPlayerHealFieldObject* nearest = nullptr;
    float best = limitDistance;
    for (IPlayerHealFieldObject* field : healFieldList) {
        const float distance = (field->GetCurrentPosition() - position).magnitude();
        // With a limit of 4 and distances 5, 3 and 3, the first is out of range and the last is no
        // nearer.
        if (distance < best) {
            nearest = field;
            best = distance;
        }
    }
    return nearest;
}
