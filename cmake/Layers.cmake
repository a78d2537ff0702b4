# The include check of the layers: a target that every layer library depends
# on, so it runs before any of them compiles and fails the build when a file
# of one layer includes a layer above it (see cmake/CheckLayers.cmake).
#
#     tt2_layer_check(<layer>...)    bottom to top
function(tt2_layer_check)
    set(files)
    foreach(layer IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.h
             ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    list(JOIN ARGN "," layers)
    set(stamp ${CMAKE_BINARY_DIR}/layer-check.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DLAYERS=${layers}"
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the layers' includes"
        VERBATIM)
    add_custom_target(tt2_layer_check DEPENDS ${stamp})
endfunction()
