# The SDL2 window front end: the only code that includes SDL.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS engine/sdl/*.cpp)
add_library(kestro_sdl OBJECT ${SDL_SOURCES})
target_link_libraries(kestro_sdl PUBLIC kestro_engine PkgConfig::SDL2)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_executable(kestro ${APP_SOURCES})
target_link_libraries(kestro PRIVATE kestro_sdl kestro_game kestro_engine)
