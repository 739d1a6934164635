# Compiler, linker and cache settings shared by every target.

option(BRASSMOOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)
# Leaving fields out of a designated initialiser is deliberate; g++ 12 raises the other two inside its own library.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)
# A fused multiply-add rounds differently, and the same seed must give the same save on every machine.
add_compile_options(-ffp-contract=off)

if(BRASSMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths compiled into the objects (failed checks, the sanitizers' reports, debug lines) are relative to the checkout,
# so that an object that the shared cache made for another checkout names the file of the one that runs it. Tests
# run from the checkout's top folder, where such a path leads to the right file.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# The cache keeps its guard against headers changed while a file compiles (a merge or checkout beside a running build):
# without it an object compiled from the old header is filed under the new one, and every later build of any checkout
# that shares the cache links it, with the old layout of whatever that header declares.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
endif()
