#pragma once
// Registers the readers of the battle's data assets: InGameColors and InGameStamp.
void RegisterInGameDataAssets();
