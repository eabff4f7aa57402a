#pragma once
// What boss attack processes ask of the battle for their objects and sounds.
//
// An attack object of a boss attack, lent from its pool (or made from its template) at a world
// placement under no parent: none, with one error naming the attack's row, when the kind has no
// loaded template or the battle has no pools yet.
#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"

template <class T>
T* LendBossAttackObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                        engine::Quaternion rotation, const char* tag, int rowId) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue) return nullptr;
    try {
        return catalogue->LendOrInstantiate<T>(kind, position, rotation, nullptr);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(tag) + "Row " + std::to_string(rowId) +
                                " lends no object: " + error.what());
        return nullptr;
    }
}

// The in-game enemy sound; nothing without an audio manager.
void PlayBossAttackSound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind kind);
// The row's sound, or fallback when the row names none.
void PlayBossAttackSound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind rowKind, int fallback);
