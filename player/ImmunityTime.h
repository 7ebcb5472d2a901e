#pragma once

/// Runs the immunity after a hit (PlayerStats::_immunityTimeActivated) for the player or the
/// ridden mount: PlayerIsInImmunityTime holds while it runs; it ends once `timer` reaches
/// `immunityTime` seconds of game time.
void KeepImmunityTime(float& timer, float immunityTime);
