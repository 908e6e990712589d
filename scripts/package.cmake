# The Debian package: `cpack -G DEB` in the build directory makes qixer_<version>_<arch>.deb
# of what cmake --install puts under /usr, stripped. Depends names the programs that do the
# work and, through dpkg-shlibdeps, the packages of every library the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qixer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "qixer maintainers <qixer@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen, keyboard-driven front end for zip and unzip")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "full-screen, keyboard-driven front end for zip and unzip
Options are switched on in letter-keyed menus, the command line grows as you go, and F10
runs it. A file browser, a ZIP lister and a converter from other archive formats come with
it, and the DOS-style programs PKZIP, PKUNZIP, ZIP2EXE, LHA, PKUNPAK and UNPACK, which do
their work with Info-ZIP zip and unzip, lhasa, nomarch and libarchive.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "zip, unzip, lhasa, nomarch")
# man reads the manual pages; lp queues what PKUNZIP and PRINT print.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
# The package holds only what is built already (run.sh's target qix_program), not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
