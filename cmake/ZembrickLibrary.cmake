# zembrick_add_library(<target> SOURCES <files...> [LINKS <targets...>])
# One static library per folder. Its headers are reached as "<folder>/<header>" through a link
# tree of its own in the build folder, never through the source root: a library sees only the
# headers of itself and of what it links, so including a higher layer does not compile.
function(zembrick_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} zembrick_flags)
endfunction()
