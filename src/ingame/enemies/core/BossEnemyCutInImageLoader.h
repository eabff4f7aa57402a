#pragma once
// The cut-in pictures of the quest's bosses, loaded once per quest by the enemy manager (on its
// child "CutInImageLoader") and handed out by enemy kind. Each requested kind's picture is the
// image (PNG) at pathPrefix + its path + pathSuffix, loaded under the Ingame label one after
// another in list order; a kind keeps the first picture it got (a kind requested twice loads once).
// A failed load fails the task, naming kind and address; IsLoading stays true until the whole list
// is loaded.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/EnemyDefs.h"

class BossEnemyCutInImageLoader : public engine::Behaviour {
  public:
    using Kind = EnemyDefs::Kind;

    // Bound to the loader: its destruction ends the load.
    engine::Task<void> LoadResourcesAsync(std::unordered_map<Kind, std::string> pathDic,
                                          std::vector<Kind> requestlist, std::string pathPrefix,
                                          std::string pathSuffix,
                                          engine::CancellationToken cancellation = {});
    bool IsLoading() const { return isLoading; }
    bool ContainsKey(Kind kind) const { return loadedSpriteDictionary.contains(kind); }
    // The kind's picture; throws std::out_of_range naming the kind when it has none.
    std::shared_ptr<const engine::Sprite> GetSpriteObject(Kind kind) const;

  private:
    engine::Task<void> LoadAssetAsync(Kind kind, std::string path, engine::CancellationToken cancellation);

    bool isLoading = true;
    std::unordered_map<Kind, std::shared_ptr<const engine::Sprite>> loadedSpriteDictionary;
};
