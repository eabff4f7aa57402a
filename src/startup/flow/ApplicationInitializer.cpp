/*
 * Gives the engine its start-up settings: the frame rate, and a callback that rewrites remote
 * asset ids through AssetCratePath.
 */
#include "startup/flow/ApplicationInitializer.h"

#include "assets/AssetCratePath.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/loop/Time.h"

void ApplicationInitializer::Initialize() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    engine::RemoteAssets::SetInternalIdTransform(TransformFunc);
}

std::string ApplicationInitializer::TransformFunc(const std::string& internalId) {
    return AssetCratePath::ReplacePlaceholder(internalId);
}
