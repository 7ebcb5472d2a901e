#pragma once
#include <cstddef>

namespace engine {

/// Where the frames of timed routines live: free lists of a few sizes, kept when a routine ends,
/// so that starting a routine during play reuses a frame instead of asking the heap for one.
/// Frames larger than the largest size come from the heap as usual.
namespace RoutineFrames {

void* Take(std::size_t bytes);
void Give(void* frame, std::size_t bytes) noexcept;
/// Makes a few frames of every size ready, so that the routines started while the next scene is
/// played find theirs; called at scene load. Frames of ended routines are kept as well.
void Warm();
/// Frees the kept frames (frames still running are kept again when their routines end).
void Reset();
/// Frames of `bytes` waiting for reuse (for tests).
std::size_t Kept(std::size_t bytes);

}  // namespace RoutineFrames
}  // namespace engine
