#pragma once
// Load All and Unload All of a panel that lists one category's kinds: the panel's loading flags
// around the batch, a log line, and the panel's view brought up to date.
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/task/Task.h"

namespace KorvoAudioDefinition::SoundTest {

template <class Category, class Panel>
engine::Task<> LoadPanelBatch(Panel* panel, std::vector<typename Category::Kind> kinds) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return;
    panel->isLoading = true;
    panel->isLoaded = false;
    const std::size_t count = kinds.size();
    co_await Category::LoadBatch(*audio, std::move(kinds), panel->GetCancellationTokenOnDestroy());
    panel->isLoading = false;
    panel->isLoaded = true;
    engine::Debug::Log("[SoundTest] Loaded " + std::to_string(count) + " " + Category::kName);
    panel->UpdateView();
}

template <class Category, class Panel>
void UnloadPanelBatch(Panel* panel, const std::vector<typename Category::Kind>& kinds) {
    if (AudioManager* audio = AudioManager::Instance()) Category::UnloadBatch(*audio, kinds);
    panel->isLoaded = false;
}

}  // namespace KorvoAudioDefinition::SoundTest
