#pragma once
// The developer scene "SupportObjects" (korvo --dev-scene SupportObjects): a stand-in character
// with its shadow from the catalogue template, heal numbers of 1234 rising over it (the first
// logs "[SupportObjects] heal 1234: N digits returned" when its digits are back in the pool, the
// second starts at frame 150), a coin hopping every 60 frames and the burst effect's particles
// at frame 180. A failure is logged as an error.
namespace engine {
class Scene;
}

void BuildSupportObjects(engine::Scene& scene);
