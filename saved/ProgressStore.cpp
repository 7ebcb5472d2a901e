/*
 * Passes each typed read and write to the engine's active store, looked up anew on every call, so
 * no saved value is cached here. Reads come back as optionals, and this layer puts in the caller's
 * default when one is empty.
 */
#include "saved/ProgressStore.h"

// A saved value equal to the default looks the same as an absent key; HasKey tells them apart.
int ProgressStore::GetInt(std::string_view key, int defaultValue) {
    return Backend().GetInt(key).value_or(defaultValue);
}
void ProgressStore::SetInt(std::string_view key, int value) { Backend().SetInt(key, value); }

float ProgressStore::GetFloat(std::string_view key, float defaultValue) {
    return Backend().GetFloat(key).value_or(defaultValue);
}
void ProgressStore::SetFloat(std::string_view key, float value) { Backend().SetFloat(key, value); }

// The caller gets a string of its own, which stays valid after the key is rewritten or deleted.
std::string ProgressStore::GetString(std::string_view key, std::string_view defaultValue) {
    return std::string(Backend().GetString(key).value_or(defaultValue));
}
void ProgressStore::SetString(std::string_view key, std::string_view value) {
    Backend().SetString(key, value);
}

bool ProgressStore::GetBool(std::string_view key, bool defaultValue) {
    return Backend().GetBool(key).value_or(defaultValue);
}
void ProgressStore::SetBool(std::string_view key, bool value) { Backend().SetBool(key, value); }

bool ProgressStore::HasKey(std::string_view key) { return Backend().HasKey(key); }
void ProgressStore::DeleteKey(std::string_view key) { Backend().DeleteKey(key); }
void ProgressStore::PrepareKey(std::string_view key) { Backend().PrepareKey(key); }
