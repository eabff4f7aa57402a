#pragma once
// The boss records a device receives: a guest's burst hit (answered by the host's BurstDamage
// state, never on a map boss) and the host's special-attack start cut-in (replayed on a big boss).
// A record for a boss that is absent from the map, dead or of the wrong class is ignored, with one
// warning per sender. One receiver per battle.
#include <set>
#include <string>
#include <vector>

#include "ingame/enemies/core/EnemyPeerRecords.h"

class IEnemySpawnerMapHost;

class BossPeerRecords {
  public:
    // The counts applied.
    int ReflectBurstDamages(const std::vector<EnemyBurstDamageInfo>& infos, IEnemySpawnerMapHost& map,
                            int senderActorId);
    int ReflectSpecialAttackCutIns(const std::vector<EnemyBossCutInInfo>& infos, IEnemySpawnerMapHost& map,
                                   int senderActorId);

  private:
    void WarnOnce(int senderActorId, const std::string& what);

    std::set<int> warnedSenders;
};
