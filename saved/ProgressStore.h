#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

/// The one store of every saved value of the game (process-wide).
/// A key is always written and read with the same type; a read of an absent key,
/// or of a key saved with another type, gives the default.
class ProgressStore {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Makes room for a key that play may write soon, without writing it (it still reads as absent).
    static void PrepareKey(std::string_view key);

    /// The backend is the engine's active store (engine::InstallStore).
    static engine::KeyValueStore& Backend() { return engine::ActiveStore(); }
};
