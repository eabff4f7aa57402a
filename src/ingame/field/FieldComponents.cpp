/*
 * Ties the component names used in templates to the field classes and lists which members a
 * template may fill in. RegisterFieldComponents makes one registration per class, and members left
 * out of a field list keep their defaults until code sets them. Only the battle item icons need a
 * custom reader, because their shape names have to be turned into sprites.
 */
#include "ingame/field/FieldComponents.h"

#include <algorithm>
#include <optional>
#include <string>
#include "engine/templates/ComponentRegistry.h"

#include "engine/render/ShapeSprites.h"
#include "engine/templates/FieldReader.h"
#include "ingame/field/BattleItemIcons.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectAppearSign.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/DropItemObject.h"
#include "ingame/field/EffectPoisonFog.h"
#include "ingame/field/ExpObject.h"
#include "ingame/field/MapObject.h"
#include "ingame/field/MapTileSprite.h"
#include "ingame/field/SkillRouletteObject.h"

void RegisterFieldComponents(engine::ComponentRegistry& registry) {
    // The name is a string separate from the class, so renaming a class does not rename it for
    // templates. This and the next three registrations expose no fields.
    registry.Register<MapObject>("MapObject");
    registry.Register<DropItemObjecctManager>("DropItemObjecctManager");
    registry.Register<SkillRouletteObject>("SkillRouletteObject");
    registry.Register<BreakableObjectManager>("BreakableObjectManager");
    registry.Register<BreakableObject>("BreakableObject",
                                       engine::ComponentFields<BreakableObject>()
                                           .Field("myCollider", &BreakableObject::myCollider)
                                           .Field("modelObject", &BreakableObject::modelObject)
                                           .Field("myRigidbody", &BreakableObject::myRigidbody));
    registry.Register<BreakableObjectAppearSign>("BreakableObjectAppearSign",
                                                 engine::ComponentFields<BreakableObjectAppearSign>().Field(
                                                     "myRenderer", &BreakableObjectAppearSign::myRenderer));
    // Only the renderer comes from the template; map, lottery row and drop item id arrive through
    // Setup.
    registry.Register<DropItemObject>(
        "DropItemObject", engine::ComponentFields<DropItemObject>().Field("sprite", &DropItemObject::sprite));
    // "shapes": the stand-in shape of each battle item's icon, in kind order.
    registry.Register<BattleItemIcons>(
        "BattleItemIcons",
        engine::ComponentFields<BattleItemIcons>().Reader(
            [](BattleItemIcons& icons, const engine::FieldReader& f) {
                // Bounded by both sides: with 3 names and 5 sprites, sprites 0 to 2 are set and
                // the rest left alone, while names beyond the last sprite are ignored.
                const std::size_t count = std::min(f.Count("shapes"), icons.sprites.size());
                for (std::size_t i = 0; i < count; ++i) {
                    const std::string name = f.Item("shapes", i).String("shapes");
                    const std::optional<engine::SpriteShape> shape = engine::SpriteShapeByName(name);
                    // The next step dereferences shape unchecked, so it relies on Fail not
                    // returning for an unknown name.
                    if (!shape) f.Fail("shapes", "\"" + name + "\" is no shape");
                    icons.sprites[i] = engine::MakeShapeSprite(*shape);
                }
            }));
    // A template's Exp holds only until Setup overwrites it. The body is what moves the piece:
    // without one it would stay put in flight and still be collected when the flight time runs
    // out.
    registry.Register<ExpObject>("ExpObject", engine::ComponentFields<ExpObject>()
                                                  .Field("rigidBody", &ExpObject::rigidBody)
                                                  .Field("Exp", &ExpObject::Exp));
    registry.Register<MapTileSprite>("MapTileSprite",
                                     engine::ComponentFields<MapTileSprite>()
                                         .Field("colliderColor", &MapTileSprite::colliderColor)
                                         .Field("tileColor", &MapTileSprite::tileColor));
    // The offset is added to the fog height in world space, so zooming the camera does not scale
    // it.
    registry.Register<EffectPoisonFog>("EffectPoisonFog", engine::ComponentFields<EffectPoisonFog>().Field(
                                                              "lineOffset", &EffectPoisonFog::lineOffset));
}
