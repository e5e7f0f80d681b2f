# The standard headers that nearly every file needs are parsed once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(wk_common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_compile_definitions(wk_common_headers PRIVATE FMT_SHARED)
target_precompile_headers(wk_common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <typeindex> <unordered_map> <vector> <fmt/format.h>)

# add_layer(NAME FOLDERS under src/... [EXCEPT folder] [USES public libraries...] [HIDES private libraries...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCEPT" "FOLDERS;USES;HIDES")
    list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/src/${layer_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    if(NOT PkgConfig::SDL IN_LIST layer_USES)
        target_precompile_headers(${name} REUSE_FROM wk_common_headers)
    endif()
endfunction()
