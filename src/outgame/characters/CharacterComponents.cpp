#include "outgame/characters/CharacterComponents.h"

#include "outgame/characters/CharacterSpineGenerator.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    registry.Register<CharacterSpineGenerator>("CharacterSpineGenerator");
}
