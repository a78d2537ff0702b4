# Reads every header and source file of the layers under ROOT and fails when
# one includes a folder of a layer above its own, a folder that is no layer,
# or a library header that belongs to another layer. Prints each offending
# line as file:line so an editor can jump to it.
#
#     cmake -DROOT=<dir> -DLAYERS=platform,framework,... -P CheckLayers.cmake
#
# LAYERS lists the folders bottom to top; a file may include its own layer
# and those below it.
cmake_policy(VERSION 3.25)
if(NOT DEFINED ROOT OR NOT DEFINED LAYERS)
    message(FATAL_ERROR "CheckLayers: give -DROOT=<dir> and -DLAYERS=<bottom,...,top>")
endif()
string(REPLACE "," ";" layers "${LAYERS}")

# Library headers and the one layer that may include them: the platform layer
# wraps SDL2 and the decoders, the framework's text code wraps ICU.
set(library_headers "SDL[^/]*\\.h|png\\.h|jpeglib\\.h|vorbis/|ogg/|zlib\\.h" "unicode/")
set(library_layers platform framework)

set(faults "")
set(index 0)
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
    list(SORT files)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        file(READ ${ROOT}/${file} text)
        foreach(line IN LISTS lines)
            # The line number, for the message: the line breaks before it, plus one.
            string(FIND "${text}" "${line}" offset)
            string(SUBSTRING "${text}" 0 ${offset} before)
            string(REGEX MATCHALL "\n" breaks "${before}")
            list(LENGTH breaks at)
            math(EXPR at "${at} + 1")
            if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
                set(target ${CMAKE_MATCH_1})
                list(FIND layers ${target} target_index)
                if(target_index LESS 0)
                    string(APPEND faults "${file}:${at}: ${layer} includes \"${target}/\", "
                           "which is no layer\n")
                elseif(target_index GREATER index)
                    string(APPEND faults "${file}:${at}: ${layer} includes ${target}, a layer "
                           "above it (order: ${LAYERS})\n")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
                set(header ${CMAKE_MATCH_1})
                foreach(pattern owner IN ZIP_LISTS library_headers library_layers)
                    if(header MATCHES "^(${pattern})" AND NOT layer STREQUAL owner)
                        string(APPEND faults "${file}:${at}: ${layer} includes <${header}>, "
                               "which only ${owner} may use\n")
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()

if(faults)
    # Printed as they are (an error message would be re-wrapped), then the stop.
    message(NOTICE "Includes against the layer order:\n${faults}")
    message(FATAL_ERROR "The layers' include check failed.")
endif()
