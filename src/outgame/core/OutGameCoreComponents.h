#pragma once
// Registers the components of the out-game scene's frame for templates and clones, with their
// fields under their own names: OutGameManager, HeaderController, FooterController, FooterToggle,
// BackGroundManager, MenuBackGroundImageSet, BackGroundSizeFitter, LoaderObjectForFetchables and the
// toasts (UINotificationManager, UINotificationTextOnly, UINotificationLoopText,
// UINotificationDamageRankingStatusEffect). The screens' base fields are given for the screen
// libraries' registrations (RegisterXxxScreens).
#include "engine/templates/ComponentFields.h"

class OutGameControllerBase;

void RegisterOutGameCoreComponents(engine::ComponentRegistry& registry);

engine::ComponentFields<OutGameControllerBase> OutGameControllerBaseFields();
