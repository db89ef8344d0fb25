#pragma once

namespace dorvent::platform {

/// Sets how the C library keeps freed memory, for a program that draws with a software renderer.
/// Called once, before the first window.
void KeepFreedMemory();

/// Keeps blocks of 128 KB and more out of the heap, whether the program draws or not. Calling it
/// again does nothing more.
void KeepLargeBlocksApart();

/// Lets the program's threads share four heaps. With a heap for each, as the C library gives them,
/// each keeps apart what its thread freed, and the whole grows level after level; with fewer than
/// four, the helper threads that load a level wait for each other. Called before
/// the threads begin; calling it again does nothing more. The C library's tunings in the
/// environment, if any, hold instead.
void ShareFewHeaps();

/// Hands the pages that the heap holds free back to the system. It takes about a millisecond, so
/// it is called now and then, between frames.
void GiveBackFreedMemory();

/// The bytes of this process's memory that are resident now.
long ResidentBytes();

}  // namespace dorvent::platform
