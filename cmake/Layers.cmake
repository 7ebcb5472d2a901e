# One target per layer of docs/ARCHITECTURE.md. A layer sees only its own headers and those of
# the layers below it: each folder is reachable through its own include directory (a link to the
# folder under build/layers/<folder>), passed on only to the layers that link it, so including a
# higher layer fails to compile. Layers are object libraries, so every object file (and every
# component registered from a static initialiser) is linked into every program.

# The game folders, lowest first: each may include only the folders before it.
set(KESTRO_GAME_LAYERS
  data saved shared player world life enemies shop weapons powers scores levelflow audio menus game)

# Every other top-level folder holding C++ is named here; a folder in neither list fails configure.
set(KESTRO_OTHER_CODE_FOLDERS engine app tools tests bench fuzz build cmake)

file(GLOB top_entries RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*)
foreach(entry ${top_entries})
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${entry} OR entry MATCHES "^\\.")
    continue()
  endif()
  if(entry IN_LIST KESTRO_GAME_LAYERS OR entry IN_LIST KESTRO_OTHER_CODE_FOLDERS)
    continue()
  endif()
  file(GLOB_RECURSE stray CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${entry}/*.cpp ${CMAKE_SOURCE_DIR}/${entry}/*.h)
  if(stray)
    message(FATAL_ERROR "The folder ${entry}/ holds C++ code but is not a layer of the build: add it to "
                        "KESTRO_GAME_LAYERS in cmake/Layers.cmake (and to docs/ARCHITECTURE.md) at its place.")
  endif()
endforeach()

# build/layers/<folder>/<folder> -> the source folder: the include directory of one folder.
function(kestro_layer_include_dir folder out)
  set(dir ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${dir})
  if(NOT EXISTS ${dir}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# kestro_engine: the engine without its SDL backend.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "engine/sdl/")
add_library(kestro_engine OBJECT ${ENGINE_SOURCES})
kestro_layer_include_dir(engine engine_include)
target_include_directories(kestro_engine PUBLIC ${engine_include})
target_link_libraries(kestro_engine PUBLIC box2d::box2d nlohmann_json::nlohmann_json SQLite::SQLite3
                      PRIVATE simdjson::simdjson kestro_engine_warnings)
kestro_use_pch(kestro_engine kestro_pch)

# kestro_<folder> for each game folder, linked to the layer below it.
set(KESTRO_GAME_TARGETS)
set(below kestro_engine)
foreach(folder ${KESTRO_GAME_LAYERS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  kestro_layer_include_dir(${folder} include_dir)
  set(target kestro_${folder})
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${below} PRIVATE kestro_strict_warnings)
    kestro_use_pch(${target} kestro_pch)
    list(APPEND KESTRO_GAME_TARGETS ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${below})
  endif()
  set(below ${target})
endforeach()

# Links the engine and every game layer into a program (object files and usage requirements).
function(kestro_link_game target)
  target_link_libraries(${target} PRIVATE kestro_engine ${KESTRO_GAME_TARGETS})
endfunction()
