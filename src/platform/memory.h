#pragma once

namespace dorvent::platform {

/// Sets how the C library keeps freed memory, for a program that draws with a software renderer.
/// Called once, before the first window.
void KeepFreedMemory();

/// Hands the pages that the heap holds free back to the system. It takes about a millisecond, so
/// it is called now and then, between frames.
void GiveBackFreedMemory();

/// The bytes of this process's memory that are resident now.
long ResidentBytes();

}  // namespace dorvent::platform
