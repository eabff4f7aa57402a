#pragma once
// Registers the application core's scene components for templates and clones, with their fields
// under their own names: TouchGuardManager, TouchIntervalManager, AndroidBackKeyManager, AdsManager,
// NotificationManager, PushMessagingManager.
namespace engine {
class ComponentRegistry;
}

void RegisterCoreComponents(engine::ComponentRegistry& registry);
