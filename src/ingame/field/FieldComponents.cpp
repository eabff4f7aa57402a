#include "ingame/field/FieldComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/EffectPoisonFog.h"
#include "ingame/field/ExpObject.h"
#include "ingame/field/MapObject.h"
#include "ingame/field/MapTileSprite.h"

void RegisterFieldComponents(engine::ComponentRegistry& registry) {
    registry.Register<MapObject>("MapObject");
    registry.Register<DropItemObjecctManager>("DropItemObjecctManager");
    registry.Register<BreakableObjectManager>("BreakableObjectManager");
    registry.Register<BreakableObject>("BreakableObject", engine::ComponentFields<BreakableObject>().Field(
                                                              "myCollider", &BreakableObject::myCollider));
    registry.Register<ExpObject>("ExpObject", engine::ComponentFields<ExpObject>()
                                                  .Field("rigidBody", &ExpObject::rigidBody)
                                                  .Field("Exp", &ExpObject::Exp));
    registry.Register<MapTileSprite>("MapTileSprite",
                                     engine::ComponentFields<MapTileSprite>()
                                         .Field("colliderColor", &MapTileSprite::colliderColor)
                                         .Field("tileColor", &MapTileSprite::tileColor));
    registry.Register<EffectPoisonFog>("EffectPoisonFog", engine::ComponentFields<EffectPoisonFog>().Field(
                                                              "lineOffset", &EffectPoisonFog::lineOffset));
}
