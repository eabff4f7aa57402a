#pragma once
// What a boss asks of the HUD's header when it is set up with its HP in the header: slide the boss
// header in, then add the boss's panel. The HUD's header controller installs itself
// (Installed<IBossHudSink>) while it lives; none installed: no header to show.
#include <cstdint>

namespace InGameBossHeaderStatusPanelDefs {
// One boss of the boss header: its spawner, its enemy instance id and the HP that one full gauge
// stands for (the largest HP a map or slave boss of the area can have).
struct Parameter {
    std::uint8_t SpawnerId = 0;
    std::uint16_t EnemyId = 0;
    std::int64_t GaugeReferenceHp = 0;
};
}  // namespace InGameBossHeaderStatusPanelDefs

class IBossHudSink {
  public:
    virtual ~IBossHudSink() = default;
    virtual void ShowBossHeader() = 0;
    virtual void AddEnemyData(const InGameBossHeaderStatusPanelDefs::Parameter& parameter) = 0;
};
