#pragma once
// This frame's action delta in frame units (GameManager::GetActionDT: 0 while the battle is
// paused), for components timed per frame; 0 without a game manager.
float CurrentActionDT();
