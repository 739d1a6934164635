# How layers, test programs and benchmarks are declared.

# One precompiled header of library headers, shared by every target. It holds none of ours, so it is built once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

function(brassmoor_use_precompiled_header target)
    target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Sets `out` to every .cpp file below the given folders.
function(brassmoor_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# brassmoor_layer(name FOLDERS ... USES ...)
# Layers are object libraries: components register themselves, and an archive would drop those only XML names.
function(brassmoor_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    brassmoor_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    # Objects do not pass through a chain of layers by themselves, so each layer hands its own to the program.
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    brassmoor_use_precompiled_header(${name})
endfunction()

# A program made of every .cpp file below FOLDERS, which may include from tests/ and tools/.
function(brassmoor_checking_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    brassmoor_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    brassmoor_use_precompiled_header(${name})
endfunction()

# brassmoor_tests(name FOLDERS ... USES ... [LABEL label])
# A label lets `ctest -L label` run the program's tests alone.
function(brassmoor_tests name)
    cmake_parse_arguments(ARG "" "LABEL" "" ${ARGN})
    brassmoor_checking_program(${name} ${ARG_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    set(properties)
    if(ARG_LABEL)
        set(properties PROPERTIES LABELS ${ARG_LABEL})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         ${properties})
endfunction()

# brassmoor_benchmarks(name FOLDERS ... USES ...)
function(brassmoor_benchmarks name)
    brassmoor_checking_program(${name} ${ARGN} benchmark::benchmark_main)
endfunction()

# brassmoor_program(name main USES ...)
function(brassmoor_program name main)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    brassmoor_use_precompiled_header(${name})
endfunction()
