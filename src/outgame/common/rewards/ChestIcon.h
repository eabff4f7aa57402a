#pragma once
// A reward chest (mission rows, the total login bonus): a tap opens a speech bubble of its rewards
// at the chest's position.
#include <vector>

#include "backend/records/MissionRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class KorvoButton;

struct ChestIconSetparam {
    std::vector<KorvoFunctionApp::MissionReward> speechBubbleRewards;
};

class ChestIcon : public engine::Behaviour {
  public:
    engine::ObjectRef<KorvoButton> chestIconButton;

    // The tap shows the rewards through the scene's SpeechBubbleManager.
    void SetUp(ChestIconSetparam setParam);
};
