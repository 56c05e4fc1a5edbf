# What the targets have in common: every source below a folder belongs to that folder's target.

set(TOBRINO_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Gives `target` every source below `folder`, but those whose path matches the regular expression after
# EXCLUDE, and the headers that nearly all of them include.
function(tobrino_sources target folder)
  cmake_parse_arguments(PARSE_ARGV 2 option "" EXCLUDE "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(option_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${option_EXCLUDE}")
  endif()
  target_sources(${target} PRIVATE ${sources} CMakeLists.txt)
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  target_precompile_headers(${target} PRIVATE ${TOBRINO_PRECOMPILED})
  target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# One layer of the game: the current folder as a library whose headers are included from src/. Further
# arguments go to tobrino_sources.
function(tobrino_layer target)
  add_library(${target} STATIC)
  tobrino_sources(${target} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt)
endfunction()
