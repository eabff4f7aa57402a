#pragma once
// What the HUD's self-timed pieces share: the check that a piece's template gave it the children it
// references (a missing one is logged once as an error naming the template and the field, and the
// piece stays off: the battle runs without it), the catalogue object made under a canvas kind with
// its local placement kept, and the common sound.
#include <initializer_list>
#include <string_view>

#include "audio/AudioKinds.h"
#include "ingame/core/ICanvasLookup.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace HudPieces {

struct Reference {
    const char* field;
    bool present;
};

// True when every reference is present; otherwise one error "[<className>] The template <name of
// the piece's object> has no <field>; the piece is off" for the first missing one, and the piece
// is disabled.
bool CheckReferences(engine::Behaviour& piece, std::string_view className,
                     std::initializer_list<Reference> references);

// A new instance of the catalogue kind under the canvas of `canvas`, local placement kept (first
// among the canvas's children when asked); nullptr without a catalogue, a loaded template or the
// canvas, and for a template that refers to a child it lacks (one error per kind, naming the
// template, object and field).
engine::GameObject* CreateOnCanvas(IngameManagerDefs::LoadedObjects kind, CanvasManagerDefs::Kind canvas,
                                   bool asFirstChild = false);

// The canvas of a kind through the canvas manager; nullptr without one.
engine::Canvas* Canvas(CanvasManagerDefs::Kind canvas);

void PlayCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind kind);

// The frame's action delta of the game manager (0 while the action is paused or without one).
float ActionDT();

}  // namespace HudPieces
