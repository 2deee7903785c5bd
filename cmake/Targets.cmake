# Functions that declare the project's libraries and programs in one way.

# Every .cpp file below the given folders, so that a new file needs no line in a build file.
function(kestrun_glob_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(kestrun_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM kestrun_common)
endfunction()

# A program, which finds resources/ beside itself.
function(kestrun_add_program name)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM kestrun_common)
  add_dependencies(${name} resources)
endfunction()

set(KESTRUN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# What every target may use, and the precompiled header that they share.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "\n")
add_library(kestrun_common STATIC "${PROJECT_BINARY_DIR}/Empty.cpp")
target_include_directories(kestrun_common PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(kestrun_common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(kestrun_common PRIVATE ${KESTRUN_COMMON_HEADERS})
