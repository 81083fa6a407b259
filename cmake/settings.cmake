# Compiler settings shared by every target, and the two functions that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(BRINELUCK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(BRINELUCK_FUZZ "Instrument everything for libFuzzer and build tools/fuzz; needs Clang" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside the standard library once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
  # Asio uses fences, which ThreadSanitizer does not model and GCC then warns about.
  if(BRINELUCK_SANITIZE STREQUAL "thread")
    add_compile_options(-Wno-tsan)
  endif()
endif()
if(BRINELUCK_SANITIZE)
  add_compile_options(-fsanitize=${BRINELUCK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BRINELUCK_SANITIZE})
endif()
if(BRINELUCK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache work with precompiled headers and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(BRINELUCK_COMMON_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_compile_definitions(common_headers PRIVATE FMT_SHARED)
target_precompile_headers(common_headers PRIVATE ${BRINELUCK_COMMON_HEADERS})

# A static library of every source below `folder`, except a main.cpp.
function(brineluck_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A program in bin/: brineluck_program(name SOURCES ... LIBRARIES ...).
function(brineluck_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} fmt::fmt)
  target_compile_definitions(${name} PRIVATE BRINELUCK_VERSION="${PROJECT_VERSION}")
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
