#pragma once
// The developer scene "PhysicsSandbox" (korvo --dev-scene PhysicsSandbox): balls bouncing inside
// four walls at a constant speed, passing through each other, and a trigger zone in the middle
// that counts the physics steps balls spend in it (its trigger stays), shown at the top of the
// screen. It makes its ball layer ignore itself in the collision matrix.
#include "engine/scene/Scene.h"

void BuildPhysicsSandbox(engine::Scene& scene);
