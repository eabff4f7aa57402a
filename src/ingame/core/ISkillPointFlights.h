#pragma once
// What the map asks of the HUD when a skill point drops on the current map and wave: the point's
// flight from its world position to the HUD's skill-point counter. The HUD root installs it while
// it lives (Installed<ISkillPointFlights>); without it no flight shows.
#include "engine/math/Vector3.h"

class ISkillPointFlights {
  public:
    virtual ~ISkillPointFlights() = default;
    virtual void StartDropSkillPointEffect(int mapId, int wave, engine::Vector3 position) = 0;
};
