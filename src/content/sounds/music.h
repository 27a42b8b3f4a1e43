/*
 * Gives access to the shared, looping clip of each piece.
 */
#pragma once

#include "content/sounds/sounds.h"
#include "engine/audio/audio_clip.h"

namespace lf {

ClipPtr MusicClip(Music music);

}  // namespace lf
