#pragma once
// The breakable kinds of the spawner rows, one line each: the object spawned, its break effect, its
// break and rolling sounds. A kind outside the table spawns a barrel, breaks with the barrel's
// effect and plays no sound (BreakableObjectKindOf).
#include <optional>

#include "audio/AudioManager.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/tables/SpawnerTables.h"

namespace BreakableObjectParts {

using BreakableObjectKind = KorvoMasterData::MasterBreakableObjectSpawner::BreakableObjectKind;
using LoadedObjects = IngameManagerDefs::LoadedObjects;
using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

struct KindRow {
    BreakableObjectKind kind;
    LoadedObjects object;
    LoadedObjects breakEffect;
    std::optional<CommonSound> breakSound;
    std::optional<CommonSound> rollingSound;
};

inline constexpr KindRow kKindRows[] = {
    {BreakableObjectKind::Barrel, LoadedObjects::BreakableObjectBarrel,
     LoadedObjects::BreakableObjectBreakBarrel, CommonSound::BreakableObject_BarrelDestruction,
     CommonSound::BreakableObject_BarrelRolling},
    {BreakableObjectKind::Drum, LoadedObjects::BreakableObjectDrum, LoadedObjects::BreakableObjectBreakDrum,
     CommonSound::BreakableObject_DrumDestruction, CommonSound::BreakableObject_DrumRolling},
    {BreakableObjectKind::Pot, LoadedObjects::BreakableObjectPot, LoadedObjects::BreakableObjectBreakPot,
     CommonSound::BreakableObject_PotDestruction, CommonSound::BreakableObject_PotRolling},
};

inline KindRow BreakableObjectKindOf(BreakableObjectKind kind) {
    for (const KindRow& row : kKindRows)
        if (row.kind == kind) return row;
    return {kind, LoadedObjects::BreakableObjectBarrel, LoadedObjects::BreakableObjectBreakBarrel,
            std::nullopt, std::nullopt};
}

}  // namespace BreakableObjectParts
