# Turns the rows of assets/<owner>/sounds.fx and narration.voice into the header "sounds/<owner>.h", so that
# a sound's id, name and recipe have one source (docs/sounds.md). A header is rewritten only when its text
# changes: editing a recipe compiles nothing.

set(SOUND_HEADERS ${PROJECT_BINARY_DIR}/generated)
include_directories(${SOUND_HEADERS})

# The constants for the rows of <file>. Rows that share a name become its variants.
function(declare_sound_rows result file row_type)
  set(text "")
  if(EXISTS ${file})
    file(READ ${file} text)
  endif()
  string(REGEX MATCHALL "\n[A-Za-z0-9_]+ +[a-z][A-Za-z0-9]*( +loop| +solo| +praise)?( +voice)? *:" rows "\n${text}")
  set(names "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "([A-Za-z0-9_]+) +([A-Za-z0-9]+)( +loop| +solo)?( +voice)?" _ ${row})
    set(id ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    string(STRIP "${CMAKE_MATCH_3}" flag)
    set(voice "")
    if(CMAKE_MATCH_4)
      set(voice ", .voice = true")
    endif()
    if(id STREQUAL "let")
      continue()
    endif()
    if(NOT name IN_LIST names)
      list(APPEND names ${name})
      set(first_of_${name} 1)
      if(id MATCHES "_([0-9])$")
        set(first_of_${name} ${CMAKE_MATCH_1})
      endif()
    endif()
    if(flag STREQUAL "loop")
      list(APPEND rows_of_${name} "zq::Loop{.id = \"${id}\"${voice}}")
    elseif(flag STREQUAL "solo")
      list(APPEND rows_of_${name} "zq::Effect{.id = \"${id}\", .solo = true${voice}}")
    else()
      list(APPEND rows_of_${name} "zq::${row_type}{.id = \"${id}\"${voice}}")
    endif()
  endforeach()

  set(code "")
  foreach(name IN LISTS names)
    list(LENGTH rows_of_${name} count)
    list(JOIN rows_of_${name} ", " value)
    if(count GREATER 1)
      string(APPEND code "inline constexpr std::array ${name}Rows{${value}};\n")
      set(value "zq::Variants(${name}Rows, ${first_of_${name}})")
    endif()
    string(APPEND code "inline constexpr auto ${name} = ${value};\n")
  endforeach()
  set(${result} "${code}" PARENT_SCOPE)
endfunction()

function(generate_sound_header owner)
  declare_sound_rows(fx ${PROJECT_SOURCE_DIR}/assets/${owner}/sounds.fx Effect)
  declare_sound_rows(voice ${PROJECT_SOURCE_DIR}/assets/${owner}/narration.voice Voice)
  set(base framework/sound_rows.h)
  if(owner STREQUAL "shell")
    set(space shell)
  elseif(owner STREQUAL "common")
    set(space nibbleton)
  else()
    # Inside a chain, fx:: and voice:: find the chain's own rows first and then the common ones.
    set(space nibbleton::${owner})
    set(base sounds/common.h)
    string(PREPEND fx "using namespace nibbleton::fx;\n")
    string(PREPEND voice "using namespace nibbleton::voice;\n")
  endif()
  file(CONFIGURE OUTPUT ${SOUND_HEADERS}/sounds/${owner}.h @ONLY CONTENT [[
// Generated from assets/@owner@/sounds.fx and narration.voice.
#pragma once

#include "@base@"

namespace @space@::fx {
@fx@}

namespace @space@::voice {
@voice@}
]])
endfunction()

file(GLOB sound_files CONFIGURE_DEPENDS assets/*/sounds.fx assets/*/narration.voice)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_files})
list(TRANSFORM sound_files REPLACE ".*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE sound_owners)
list(REMOVE_DUPLICATES sound_owners)
foreach(owner IN LISTS sound_owners)
  generate_sound_header(${owner})
endforeach()
