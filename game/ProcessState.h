#pragma once

/// Puts every process-wide value of the game (statics, kept references, flags, catalogues'
/// cached copies) back to its state at program start. Every new process-wide static joins it.
void ResetProcessState();
