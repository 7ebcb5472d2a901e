#pragma once

namespace engine {

/// Forgets everything read from the content folder: materials and animations first (they hold
/// sprite and texture numbers), then sprites, sounds, sorting layers and read-only resources.
/// Changing the content root calls it; nothing read before stays valid.
void ResetContentCaches();

}  // namespace engine
