#pragma once
// The developer scene "CatalogueSweep" (korvo --dev-scene CatalogueSweep): loads every template of
// the in-game catalogue through the asset facade (the two label groups and the templates loaded by
// path), files them into an in-game manager, creates its pool set and lends every kind once (the
// pooled kinds from their pools, the others made from their templates) and returns it; then logs
// "[CatalogueSweep] N kinds lent and returned". A failure is logged as an error.
namespace engine {
class Scene;
}

void BuildCatalogueSweep(engine::Scene& scene);
