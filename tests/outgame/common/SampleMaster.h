#pragma once
// The sample master database, loaded into a MasterDataManager of the active scene.
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"

namespace popuptest {

inline MasterDataManager* LoadSampleMaster() {
    MasterDataManager* master = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
    master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    return master;
}

}  // namespace popuptest
