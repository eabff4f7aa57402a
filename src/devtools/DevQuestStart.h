#pragma once
// The developer start into the in-game scene (korvo --dev-quest ID [--seed N] [--dev-enemies on],
// without --dev-scene): the build's sample master database and the built-in content, no back end.
// It writes a solo room status (InitializeInGame, Solo, 1 actor, 3 partners, enemies off unless
// asked, area 1, wave 1, the seed) and the sample deck (characters 1-3 with their classes' default
// weapons) into the room gateway, then changes to the Ingame scene (the scene loader does not go to
// the title). Call it after the root scene and the start-up services exist,
// before the first frame. A failure is logged as an error naming the quest.
struct DevQuestStartOptions {
    int questId = 0;
    int seed = 0;
    bool enableEnemy = false;
};

void StartDevQuest(const DevQuestStartOptions& options);

// The developer quest's run has finished (its flow ended and the screen faded out); false before
// the quest runs.
bool DevQuestFinished();
