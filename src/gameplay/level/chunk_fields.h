#pragma once

#include "gameplay/level/chunk.h"

/// Readers of the fields of a chunk's file. All throw DataError.
namespace dorvent::gameplay::chunk_fields {

/// From [z, y] or [z, y, x].
Vec3 ReadPlace(const Json& place);
/// An optional member of at least 1.
int ReadCount(const Json& entry, std::string_view key);
Vec3 ReadScale(const Json& entry);
/// One name of a target's model, or a list of them.
std::vector<const TargetDescription*> ReadKinds(const Json& kinds);
/// Everything that one entry of "targets" places, from its "at".
std::vector<Chunk::Target> LayOutTargets(const Json& entry);

}  // namespace dorvent::gameplay::chunk_fields
