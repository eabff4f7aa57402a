/*
 * Looks the manager up at each call instead of keeping a pointer to it, and logs an error in one
 * place when there is none, which leaves Clear without effect.
 */
#include "core/save/LocalSaveManagerExtension.h"

#include "engine/log/Debug.h"

LocalSaveManager* LocalSaveManagerExtension::Manager() {
    LocalSaveManager* manager = LocalSaveManager::Instance();
    if (manager == nullptr)
        engine::Debug::LogError(
            "[LocalSave] no LocalSaveManager in the loaded scenes; the value is not read or written");
    return manager;
}

void LocalSaveManagerExtension::Clear(KorvoLocalSaveKey key) {
    if (LocalSaveManager* manager = Manager()) manager->DeleteKey(key);
}
