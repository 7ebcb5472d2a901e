#pragma once
#include <string>

namespace engine {

/// The name of the scene now active ("" before any scene is loaded).
const std::string& ActiveSceneName();

}  // namespace engine
