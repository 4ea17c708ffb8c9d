# One target a folder, with globbed sources: adding a file edits no list.

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# add_profile(<name> <optimisation flag> <header>...): a way to compile, with its precompiled header.
# Headers of the project are given as they are included, so that no absolute path defeats ccache.
function(add_profile name optimize)
  add_library(${name}_profile OBJECT ${EMPTY_SOURCE})
  # Without ccache, as in a player's build, the launcher is sum-header alone.
  set(launcher ${PROJECT_SOURCE_DIR}/cmake/sum-header ${CMAKE_CXX_COMPILER_LAUNCHER})
  set_target_properties(${name}_profile PROPERTIES EXCLUDE_FROM_ALL ON CXX_COMPILER_LAUNCHER "${launcher}")
  target_compile_options(${name}_profile PRIVATE ${optimize})
  foreach(header IN LISTS ARGN)
    if(header MATCHES "^<")
      target_precompile_headers(${name}_profile PRIVATE ${header})
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/src/${header} OR EXISTS ${PROJECT_SOURCE_DIR}/tests/${header})
      target_precompile_headers(${name}_profile PRIVATE "\"${header}\"")
    endif()
  endforeach()
endfunction()

function(use_profile target profile)
  get_target_property(options ${profile}_profile COMPILE_OPTIONS)
  target_compile_options(${target} PRIVATE ${options})
  target_precompile_headers(${target} REUSE_FROM ${profile}_profile)
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector>)
add_profile(hot ${OPTIMIZE_HOT} ${STANDARD_HEADERS})
add_profile(plain ${OPTIMIZE_GAME} ${STANDARD_HEADERS})
add_profile(step ${OPTIMIZE_GAME} ${STANDARD_HEADERS} nibbleton/toolkit/step.h)
add_profile(test ${OPTIMIZE_TESTS} ${STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
add_profile(step_test ${OPTIMIZE_TESTS} ${STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
            nibbleton/toolkit/step.h)

# Sanitized code is large, and twenty programs holding a copy of it each would fill a small disk: a sanitized
# build makes each folder a shared library, and its installed copy brings along those the game needs.
if(NIBBLETON_SANITIZE)
  set(FOLDER_KIND SHARED)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/nibbleton;$ORIGIN")
else()
  set(FOLDER_KIND STATIC)
endif()

# add_folder(<target> [DIRECTORY <dir>] [FLAT] [STATIC] [PROFILE <name>] [PROGRAM <name>] [USES <target>...])
# Makes a library of the folder's sources (FLAT: without its subfolders), and a program of its main.cpp.
# STATIC keeps the library static in every build, for code that must live in each program that uses it.
function(add_folder target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT;STATIC" "DIRECTORY;PROFILE;PROGRAM" "USES")
  set(directory ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_DIRECTORY)
    string(APPEND directory /${arg_DIRECTORY})
  endif()
  if(NOT arg_PROFILE)
    set(arg_PROFILE plain)
  endif()
  if(arg_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  endif()
  set(main ${sources})
  list(FILTER main INCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")
  if(NOT sources)
    set(sources ${EMPTY_SOURCE})
  endif()

  set(kind ${FOLDER_KIND})
  if(arg_STATIC)
    set(kind STATIC)
  endif()
  add_library(${target} ${kind} ${sources})
  if(kind STREQUAL SHARED AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
    install(TARGETS ${target} LIBRARY DESTINATION lib/nibbleton)
  endif()
  target_link_libraries(${target} PUBLIC ${arg_USES})
  use_profile(${target} ${arg_PROFILE})
  if(arg_PROGRAM AND main)
    add_executable(${arg_PROGRAM} ${main})
    target_link_libraries(${arg_PROGRAM} PRIVATE ${target})
    use_profile(${arg_PROGRAM} ${arg_PROFILE})
    add_dependencies(programs ${arg_PROGRAM})
  endif()
endfunction()
add_custom_target(programs)

# The names of the folders directly in <directory> that hold sources.
function(list_subfolders result directory)
  cmake_path(ABSOLUTE_PATH directory)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${directory} ${directory}/*.cpp)
  list(FILTER names INCLUDE REGEX "/")
  list(TRANSFORM names REPLACE "/.*" "")
  list(REMOVE_DUPLICATES names)
  set(${result} ${names} PARENT_SCOPE)
endfunction()

# add_tests(<directory> [PROFILE <name>] USES <target>...)
# Makes bin/<folder>_tests of the *_test.cpp files; ctest knows each case as <folder>.<Suite>.<Case>.
include(GoogleTest)
function(add_tests directory)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROFILE" "USES")
  cmake_path(GET directory FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  if(NOT arg_PROFILE)
    set(arg_PROFILE test)
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
  use_profile(${name}_tests ${arg_PROFILE})
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES TIMEOUT 600 ENVIRONMENT SDL_VIDEODRIVER=offscreen)
endfunction()
