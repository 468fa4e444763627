# quorel_layer(<name> [TYPE <library type>] USES <targets...>) makes the target quorel_<name> from src/<name>.
#
# src/ itself is on no include path. Each layer gets a folder that holds a single link to its sources, so
# "config/model/palette.h" is found only by the targets that use that layer, and an include that points upward
# does not compile. A path through ".." would get round that, so `make lint` refuses it.
function(quorel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "TYPE" "USES")
    if(NOT layer_TYPE)
        set(layer_TYPE STATIC)
    endif()

    set(include_root "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${include_root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${include_root}/${name}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    add_library(quorel_${name} ${layer_TYPE} ${sources})
    if(BUILD_TESTING)
        quorel_compile_headers(${name})
    endif()
    target_include_directories(quorel_${name} PUBLIC "${include_root}" "${PROJECT_SOURCE_DIR}/include")
    target_link_libraries(quorel_${name} PUBLIC ${layer_USES})
    # Log records name their source file; keep the builder's folders out of them.
    target_compile_options(quorel_${name} PRIVATE "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
endfunction()

# A header that only higher layers include would otherwise never be held to its own layer's include path.
function(quorel_compile_headers name)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src"
        "${PROJECT_SOURCE_DIR}/src/${name}/*.h")
    list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
    list(JOIN headers "" includes)
    set(source "${PROJECT_BINARY_DIR}/layers/${name}_headers.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${includes}")
    target_sources(quorel_${name} PRIVATE "${source}")
endfunction()
