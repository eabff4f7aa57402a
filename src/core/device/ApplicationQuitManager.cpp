/*
 * Forwards the quit request to the engine, asking and saving nothing itself.
 */
#include "core/device/ApplicationQuitManager.h"

#include "engine/platform/Application.h"

void ApplicationQuitManager::QuitApplication() {
    engine::Application::Quit();
}
