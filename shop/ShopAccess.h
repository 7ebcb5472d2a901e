#pragma once

/// Who may pick a character or a clothing item in the shop: ownership is the access right.
/// Free are the catalogue's default character (selected until the player picks one, never
/// saved as unlocked) and the first item of each category (put on by the first run).
namespace ShopAccess {

bool CharacterIsOwnedOrFree(int playerID);
/// False for an item the catalogue lacks.
bool ItemIsOwnedOrFree(int itemID);
/// The item exists in the clothing catalogue.
bool ItemExists(int itemID);

}  // namespace ShopAccess
