#pragma once

#include "engine/scene/template.h"
#include "gameplay/level/chunk.h"

namespace dorvent::gameplay {

/// Builds that file in those colours, with its exit point. The file is read when it is first built.
Template ChunkTemplate(const ChunkRef& reference, const TrackColors& colors);
/// Gives `root` all that the chunk describes.
void BuildChunk(Object& root, const Chunk& chunk, const TrackColors& colors);
/// A piece of track that the blade sticks in.
Object& AddSlab(Object& parent, const Chunk::Slab& slab, const TrackColors& colors);

}  // namespace dorvent::gameplay
