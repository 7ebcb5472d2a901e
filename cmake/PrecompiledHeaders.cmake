# Precompiled headers: the standard and third-party headers nearly every file includes
# (nlohmann/json alone is most of a typical file's compile time). Every Kestro target reuses
# one of two precompiled sets: kestro_pch (the game, engine and tools) and kestro_test_pch
# (the same plus GoogleTest). The fuzz build compiles with other flags and goes without.
option(KESTRO_PCH "Use precompiled headers" ON)
if(KESTRO_FUZZ)
  set(KESTRO_PCH OFF)
endif()

# ccache caches compiles that use a precompiled header only when told to ignore its time stamps.
if(KESTRO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(KESTRO_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)

add_library(kestro_pch OBJECT cmake/pch_anchor.cpp)
target_link_libraries(kestro_pch PRIVATE nlohmann_json::nlohmann_json kestro_warnings)
add_library(kestro_test_pch OBJECT cmake/pch_anchor.cpp)
target_link_libraries(kestro_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gtest kestro_warnings)
target_compile_definitions(kestro_test_pch PRIVATE KESTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(KESTRO_PCH)
  target_precompile_headers(kestro_pch PRIVATE ${KESTRO_PCH_HEADERS})
  target_precompile_headers(kestro_test_pch PRIVATE ${KESTRO_PCH_HEADERS} <gtest/gtest.h>)
endif()

# Makes `target` reuse the precompiled set `pch` (no-op when precompiled headers are off).
function(kestro_use_pch target pch)
  if(KESTRO_PCH)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()
