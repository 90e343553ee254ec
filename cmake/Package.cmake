# The Debian package: `cmake --build <build> --target package` makes
# tessavane_<version>_amd64.deb from the install rules (program, menu entry,
# icon, AppStream file, manual, man page, copyright and changelog). The
# libraries it needs are read from the program itself (dpkg-shlibdeps), so
# apt installs them.
set(TV_PACKAGE_MAINTAINER "TessaVane maintainers <maintainers@tessavane.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

# Debian's documentation folder holds the copyright file and a compressed
# changelog; made at configure time so the install rules can name them.
set(TV_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessavane)
# The date honours SOURCE_DATE_EPOCH, for reproducible builds.
string(TIMESTAMP TV_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
find_program(TV_GZIP gzip REQUIRED)
# -n leaves the name and time out, so the same text always gives the same bytes.
execute_process(COMMAND ${TV_GZIP} -9nf ${PROJECT_BINARY_DIR}/package/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${TV_PACKAGE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessavane)
set(CPACK_PACKAGE_VENDOR "TessaVane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships binaries without symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bulk renamer for files and folders")
# CPack puts the summary in front of this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "TessaVane gives many files or folders new names in one go: prefixes,
suffixes, running numbers, search and replace, removed characters, a new
extension or case, or new attributes. It can make renamed copies instead,
simulate a run first, keep a history of every rename and undo the last
pass. Numbered batch settings run unattended from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so shlibdeps cannot see them:
# Wayland desktops (GNOME, KDE) start the program as a Wayland client, which
# needs Qt's Wayland plugin; without it Qt falls back to X11 through Xwayland
# (blurry on scaled screens). CPack adds the libraries' packages after it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
