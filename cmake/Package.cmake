# The Debian package: cpack in the build folder (or ./build.sh deb) writes
# thicket-tales-2_<version>_<arch>.deb, installing under /usr with the
# dependencies that dpkg-shlibdeps finds for the executable. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr (./build.sh deb does) so that the game goes to
# /usr/games, where Debian keeps games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thicket-tales-2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Holmvard)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Holmvard <thicket-tales-2@holmvard.net>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TT2_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "picture-cross puzzles in a night forest
Thicket Tales 2 is a picture-cross (nonogram) puzzle game. The numbers beside
each row and above each column tell how many cells in a row belong to the
hidden picture; fill the grid by logic alone until the picture is complete.

It holds 60 monochrome levels and 100 colour levels, which are solved one
colour layer at a time, keeps the progress of up to eight players and reads
levels of the player's own from plain text files.")
include(CPack)
