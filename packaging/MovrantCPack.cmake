# The Debian package of the installed program: `make package` at the top, or
# `cpack -G DEB` in a build folder. It installs under /usr (see
# MovrantInstallDirs.cmake) and is named movrant_<version>_<arch>.deb.
include(${CMAKE_CURRENT_LIST_DIR}/MovrantInstallDirs.cmake)

set(MOVRANT_PACKAGE_MAINTAINER "Movrant developers <movrant@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME movrant)
set(CPACK_PACKAGE_VENDOR "Movrant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "currency converter for the euro changeover")
set(CPACK_PACKAGE_DESCRIPTION
    "Movrant converts an amount into 24 currencies at once: the eleven\n"
    "currencies that the euro replaced, eleven others, the US dollar and the\n"
    "euro itself. Two editable rate sets, one per euro and one per US dollar,\n"
    "results with no, one or two decimals, and tooltips and a magnifier for\n"
    "reading them.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/movrant/movrant")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOVRANT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")

# Dependencies. The Qt libraries the program links come from dpkg-shlibdeps
# where dpkg-dev is there (with the versions the build saw), else from the
# list below; the X11 platform plugin is loaded at run time, so no tool sees
# it and it is always named.
set(movrant_qt_libraries libqt6core6 libqt6concurrent6 libqt6gui6 libqt6widgets6 libqt6network6
    libqt6multimedia6 libqt6svg6)
set(movrant_runtime_plugins qt6-qpa-plugins)
find_program(MOVRANT_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(movrant_depends)
if(MOVRANT_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    foreach(library IN LISTS movrant_qt_libraries)
        list(APPEND movrant_depends "${library} (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
    endforeach()
endif()
foreach(plugin IN LISTS movrant_runtime_plugins)
    list(APPEND movrant_depends "${plugin} (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
endforeach()
list(JOIN movrant_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The program's own translations are built in; Qt's (its standard buttons and
# edit menus in the user's language) come with qt6-translations-l10n. On a
# Wayland desktop the window runs natively with Qt's Wayland plugins
# (qt6-wayland), else through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
