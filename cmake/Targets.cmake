# The three kinds of target: layers, programs and test suites.

function(sources_in result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(standard_headers <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# Components register themselves and nothing refers to them, so a layer is always linked whole.
function(add_layer name)
  cmake_parse_arguments(arg "" ABOVE FOLDERS ${ARGN})
  sources_in(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC src tools)
  target_link_libraries(${name} PUBLIC ${arg_ABOVE})
  target_precompile_headers(${name} PRIVATE ${standard_headers})
  set_property(GLOBAL APPEND PROPERTY layers ${name})
endfunction()

function(link_layer target layer)
  get_property(layers GLOBAL PROPERTY layers)
  target_link_libraries(${target} PRIVATE ${layer})
  foreach(each ${layers})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${each} WHOLE_ARCHIVE)
  endforeach()
  if(TARGET package-assets)
    add_dependencies(${target} package-assets)
  endif()
endfunction()

function(add_program name)
  cmake_parse_arguments(arg "" "LAYER;MAIN" "" ${ARGN})
  file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
  if(main)
    add_executable(${name} ${main})
    link_layer(${name} ${arg_LAYER})
    target_link_libraries(${name} PRIVATE CLI11::CLI11)
  endif()
endfunction()

# A suite links only its own layer and those below, which is what keeps the layers in order.
function(add_tests name)
  cmake_parse_arguments(arg "" LAYER FOLDERS ${ARGN})
  list(TRANSFORM arg_FOLDERS PREPEND tests/)
  sources_in(sources ${arg_FOLDERS} tests/support)
  add_executable(${name} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  link_layer(${name} ${arg_LAYER})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE GTest::gmock_main PkgConfig::httplib)
  target_precompile_headers(${name} PRIVATE ${standard_headers} <gmock/gmock.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900)
endfunction()

include(GoogleTest)
