#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

class Player;

/// On the object whose children are a level's character objects (authored inactive): at
/// creation, before the other creation hooks of the level, keeps one character, makes it a
/// top-level object and activates it, and destroys the others.
class PlayerActivator : public engine::Component {
    KESTRO_COMPONENT(PlayerActivator)
  public:
    enum class WhatActivate { SpecificPlayer = 0, SavedPlayer = 1, AleatoryPlayer = 2 };

    WhatActivate whatActivate = WhatActivate::SpecificPlayer;
    /// The character identification kept; set by hand for SpecificPlayer, computed otherwise.
    int playerToActivate = 0;

    static void Describe(engine::Fields<PlayerActivator>& f);
    void onCreate() override;

  private:
    void DecideCharacter();
    /// The characters whose identification is playerToActivate; when none has it, an error
    /// and the first character found, so a level always has a player.
    std::vector<Player*> Kept(const std::vector<Player*>& characters) const;
};
