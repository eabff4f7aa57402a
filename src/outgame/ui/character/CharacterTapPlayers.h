#pragma once
// The components of a standing character figure that answer taps with a voice or an animation.
// Presentations that only show the figure (the clear panel) switch them off as components; the
// tap reactions themselves belong to the out-game character screens.
#include "engine/object/Behaviour.h"

class CharacterTapVoicePlayer : public engine::Behaviour {};

class CharacterTapAnimationPlayer : public engine::Behaviour {};
