# Installs the game as desktop software: the executable, its launcher, the
# icon at every size in the hicolor theme, AppStream metainfo, the manual page
# and the package documents. The game's data stays inside the executable.
#
#     cmake --install build --prefix ~/.local
#
# Under the /usr prefix (the Debian package) the executable goes to games/.
include(GNUInstallDirs)

# One name for the launcher, the icon and the metainfo.
set(TT2_APP_ID net.holmvard.ThicketTales2)
set(TT2_HOMEPAGE https://holmvard.net/thicket-tales-2)
set(TT2_LICENSE LicenseRef-holmvard)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(TT2_GAMES_DIR games)
else()
    set(TT2_GAMES_DIR ${CMAKE_INSTALL_BINDIR})
endif()
set(dist ${CMAKE_SOURCE_DIR}/dist)
set(dist_out ${CMAKE_BINARY_DIR}/dist)

install(TARGETS thicket-tales-2 RUNTIME DESTINATION ${TT2_GAMES_DIR})

# The launcher names the executable by its full path, which is known only when
# installing (cmake --install --prefix, or the package's /usr).
install(CODE "
    set(TT2_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TT2_GAMES_DIR}/thicket-tales-2\")
    set(TT2_APP_ID ${TT2_APP_ID})
    configure_file(${dist}/launcher.desktop.in ${dist_out}/${TT2_APP_ID}.desktop @ONLY)
")
install(FILES ${dist_out}/${TT2_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size IN ITEMS 16 32 48 64 128 256 512)
    install(FILES ${dist}/icons/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TT2_APP_ID}.png)
endforeach()

configure_file(${dist}/metainfo.xml.in ${dist_out}/${TT2_APP_ID}.metainfo.xml @ONLY)
install(FILES ${dist_out}/${TT2_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, as man and
# Debian expect them.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(pair IN ITEMS "thicket-tales-2.6;thicket-tales-2.6.gz" "changelog;changelog.gz")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${dist_out}/${target}
                       COMMAND ${GZIP} -9n -c ${dist}/${source} > ${dist_out}/${target}
                       DEPENDS ${dist}/${source} VERBATIM)
    list(APPEND compressed ${dist_out}/${target})
endforeach()
add_custom_target(dist_documents ALL DEPENDS ${compressed})
install(FILES ${dist_out}/thicket-tales-2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist_out}/changelog.gz ${dist}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/thicket-tales-2)
