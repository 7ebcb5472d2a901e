# The SDL2 window front end: the only code that includes SDL.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS engine/sdl/*.cpp)
add_library(kestro_sdl OBJECT ${SDL_SOURCES})
target_link_libraries(kestro_sdl PUBLIC kestro_engine PkgConfig::SDL2 PRIVATE kestro_strict_warnings)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_executable(kestro ${APP_SOURCES})
target_link_libraries(kestro PRIVATE kestro_sdl kestro_strict_warnings)
kestro_link_game(kestro)

# kestro-sim saves pictures of the running scene with the software renderer (no display needed)
# through this build of it; kestro-sim itself stays free of SDL and starts much faster.
add_executable(kestro-sim-window tools/sim/main.cpp)
target_compile_definitions(kestro-sim-window PRIVATE KESTRO_HAS_SDL=1)
target_link_libraries(kestro-sim-window PRIVATE kestro_sim_core kestro_sdl kestro_strict_warnings)
kestro_link_game(kestro-sim-window)
add_dependencies(kestro-sim kestro-sim-window)

# Tests of the window backend (key mapping, offscreen drawing) need SDL itself.
file(GLOB_RECURSE SDL_TEST_SOURCES CONFIGURE_DEPENDS tests/sdl/*.cpp)
if(SDL_TEST_SOURCES)
  add_executable(kestro_sdl_tests ${SDL_TEST_SOURCES})
  target_link_libraries(kestro_sdl_tests PRIVATE kestro_sdl kestro_sim_core kestro_warnings GTest::gtest GTest::gtest_main)
  kestro_link_game(kestro_sdl_tests)
  target_compile_definitions(kestro_sdl_tests PRIVATE KESTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KESTRO_SIM_PATH="$<TARGET_FILE:kestro-sim>")
  add_dependencies(kestro_sdl_tests kestro-sim)
  gtest_discover_tests(kestro_sdl_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KESTRO_CONTENT=${CMAKE_SOURCE_DIR}/content;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# Drawing with the software renderer needs SDL, so its benchmark lives beside the window.
file(GLOB SDL_BENCH_SOURCES CONFIGURE_DEPENDS bench/sdl/*.cpp)
if(KESTRO_BENCH AND SDL_BENCH_SOURCES)
  find_package(benchmark REQUIRED)
  add_executable(kestro_sdl_bench ${SDL_BENCH_SOURCES})
  target_link_libraries(kestro_sdl_bench PRIVATE kestro_sdl kestro_warnings benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(kestro_sdl_bench PRIVATE ${CMAKE_SOURCE_DIR})
  kestro_link_game(kestro_sdl_bench)
  target_compile_definitions(kestro_sdl_bench PRIVATE KESTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
