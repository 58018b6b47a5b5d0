# How all of our code is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# One seed must give one run on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises the first three inside the standard library; the last is for designated initialisers.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread -Wno-missing-field-initializers)
    add_compile_options(-fpch-preprocess)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

option(BRIMHOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BRIMHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # A check on every pointer use triples the programs' size, and the address sanitizer finds nearly all that it would.
    add_compile_options(-fno-sanitize=null,alignment,pointer-overflow,object-size)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # Each test is a process of its own, and relocating the sanitizers' tables would be most of its time.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The library headers that nearly every file includes.
set(BRIMHOLD_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <vector> <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `variable` to the C++ sources in and below the folders given.
function(brimhold_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
