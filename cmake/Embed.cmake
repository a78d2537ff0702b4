# Links files into one program. Each file becomes a symbol pair in a generated
# assembly file (.incbin) and one row of a generated table that the platform
# layer searches by relative path. Every program that links the game library
# calls it once, naming only the folders it opens; with no folder the table is
# empty, so a tool that reads plain files carries none of the game's data.
#
#     tt2_embed(<target> [folder...])
function(tt2_embed target)
    set(gen_dir ${CMAKE_BINARY_DIR}/embedded/${target})
    file(MAKE_DIRECTORY ${gen_dir})
    set(files)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
             ${CMAKE_SOURCE_DIR}/${folder}/*)
        list(FILTER found EXCLUDE REGEX "\\.md$")
        list(APPEND files ${found})
    endforeach()
    list(SORT files)

    set(asm "    .section .rodata\n")
    set(table "#include \"platform/EmbeddedTable.h\"\n\nextern \"C\" {\n")
    set(rows "")
    set(deps "")
    set(index 0)
    set(bytes 0)
    foreach(rel IN LISTS files)
        set(abs ${CMAKE_SOURCE_DIR}/${rel})
        list(APPEND deps ${abs})
        file(SIZE ${abs} size)
        math(EXPR bytes "${bytes} + ${size}")
        string(APPEND asm "    .global tt2_emb_${index}_begin\n    .global tt2_emb_${index}_end\n"
               "    .balign 16\ntt2_emb_${index}_begin:\n    .incbin \"${abs}\"\n"
               "tt2_emb_${index}_end:\n    .byte 0\n")
        string(APPEND table "extern const unsigned char tt2_emb_${index}_begin[];\n"
               "extern const unsigned char tt2_emb_${index}_end[];\n")
        string(APPEND rows "    {\"${rel}\", tt2_emb_${index}_begin, tt2_emb_${index}_end},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    string(APPEND asm "    .section .note.GNU-stack,\"\",@progbits\n")
    string(APPEND table "}\n\nnamespace platform {\nconst EmbeddedEntry kEmbeddedEntries[] = {\n"
           "${rows}    {nullptr, nullptr, nullptr}};\n"
           "const int kEmbeddedCount = ${index};\n}\n")

    file(CONFIGURE OUTPUT ${gen_dir}/embedded_data.S CONTENT "${asm}" @ONLY)
    file(CONFIGURE OUTPUT ${gen_dir}/embedded_table.cpp CONTENT "${table}" @ONLY)
    set_source_files_properties(${gen_dir}/embedded_data.S PROPERTIES OBJECT_DEPENDS "${deps}")
    target_sources(${target} PRIVATE ${gen_dir}/embedded_data.S ${gen_dir}/embedded_table.cpp)
    # How many bytes of files the program carries, for the size checks.
    set_property(TARGET ${target} PROPERTY TT2_EMBEDDED_BYTES ${bytes})
endfunction()
