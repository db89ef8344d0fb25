#pragma once

#include <span>

#include "engine/scene/template.h"
#include "gameplay/level/chunk.h"

namespace dorvent::gameplay {

/// Builds that file in those colours, with its exit point. The file is read when it is first built.
Template ChunkTemplate(const ChunkRef& reference, const TrackColors& colors);
/// Has the models of these chunks built on other threads, for a course that places them over the
/// next frames. Reads the chunks that have not been read. One that cannot be read is left to be
/// reported where it is placed.
void PrepareChunks(std::span<const ChunkRef> chunks, const TrackColors& colors);
/// Gives `root` all that the chunk describes.
void BuildChunk(Object& root, const Chunk& chunk, const TrackColors& colors);
/// A piece of track that the blade sticks in.
Object& AddSlab(Object& parent, const Chunk::Slab& slab, const TrackColors& colors);

}  // namespace dorvent::gameplay
