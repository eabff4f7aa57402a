#pragma once
// What the developer starts into the in-game scene share: the build's sample master database with
// the project configuration's password, the audio, a scene loader that does not go to the title,
// and a starter object beside the room gateway.
#include <string>

class MasterDataManager;
namespace engine {
class GameObject;
}

// Loads the sample master database; throws std::runtime_error without a master data manager.
MasterDataManager& LoadDevMasterData();
// Initialises the audio, keeps the scene loader off the title and makes the named starter object,
// with a room gateway on it when the root scene has none.
engine::GameObject& CreateDevStarter(const std::string& name);
