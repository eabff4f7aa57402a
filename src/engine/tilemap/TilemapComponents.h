#pragma once
// Registers the tile-map components for templates:
//   Tilemap            "origin" [x, y] (the lower-left cell, whole numbers), "tiles" (the palette,
//                      {"#": "Grid", ".": "None"}) and "rows" (the top row first), as TilemapText.h
//                      describes; they become one block of the tile map. Copies take the tiles.
//   TilemapCollider2D  "enabled" (true by default); beside a Tilemap it takes the Tilemap's cells
//                      whose tile has a collider, in whichever order the two are listed.
namespace engine {

class ComponentRegistry;

void RegisterTilemapComponents(ComponentRegistry& registry);

}  // namespace engine
