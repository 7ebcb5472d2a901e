#pragma once

/// All seven catalogues together.
namespace KestroCatalogues {

/// Forgets every loaded catalogue, so that the next use loads (and seeds) again.
void ResetAll();

}  // namespace KestroCatalogues
