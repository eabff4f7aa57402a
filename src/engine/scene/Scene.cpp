/*
 * Constructs a scene from its name, handle and root flag.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(std::string name, int handle, bool root)
    : name_(std::move(name)), handle_(handle), root_(root) {}

Scene::~Scene() = default;

}  // namespace engine
