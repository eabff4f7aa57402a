#pragma once
// The mission-pass home button, showing the banner of the current pass. The banner loads in the
// background (cancelled with the button); a banner that does not load leaves the image as it was.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "masterdata/tables/MissionTables.h"
#include "outgame/home/HomeMenuButton.h"

namespace engine {
class Image;
}

class HomeMenuMissionPassButton : public HomeMenuButton {
  public:
    engine::ObjectRef<engine::Image> image;

    void Setup(const KorvoMasterData::MasterMissionPass& missionPass);

  private:
    engine::Task<void> LoadBanner(std::string address);
};
