# Where `cmake --install` puts the program, relative to the install prefix.
#
#   <prefix>/lib/movrant/movrant        the program, with sound.wav beside it
#   <prefix>/bin/movrant                a relative link to it
#   <prefix>/share/movrant/help/        the help book
#   <prefix>/share/applications/        the desktop entry
#   <prefix>/share/metainfo/            the AppStream metainfo
#   <prefix>/share/icons/hicolor/scalable/apps/movrant.svg
#
# The program reads its click sound from its own folder and finds the help
# book through MOVRANT_INSTALL_HELP_FROM_PROGRAM, the data folder relative to
# the program's folder (a relative path, so the tree can move as a whole, as
# a package's extracted root does). Each folder that needs these includes
# this file: plain variables live in the including folder's scope.
include(GNUInstallDirs)

# A private folder rather than CMAKE_INSTALL_LIBDIR: the program is not a
# library, and with a /usr prefix on Debian LIBDIR is the multiarch folder.
set(MOVRANT_INSTALL_PROGRAMDIR "lib/movrant" CACHE STRING
    "Folder of the installed program and its click sound, relative to the prefix")
set(MOVRANT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/movrant" CACHE STRING
    "Folder of the installed help book (help/), relative to the prefix")

# Both made absolute under one prefix, then related to each other.
foreach(dir PROGRAMDIR DATADIR)
    if(IS_ABSOLUTE "${MOVRANT_INSTALL_${dir}}")
        set(movrant_full_${dir} "${MOVRANT_INSTALL_${dir}}")
    else()
        set(movrant_full_${dir} "${CMAKE_INSTALL_PREFIX}/${MOVRANT_INSTALL_${dir}}")
    endif()
endforeach()
file(RELATIVE_PATH MOVRANT_INSTALL_HELP_FROM_PROGRAM
     "${movrant_full_PROGRAMDIR}" "${movrant_full_DATADIR}")
if(MOVRANT_INSTALL_HELP_FROM_PROGRAM STREQUAL "")
    set(MOVRANT_INSTALL_HELP_FROM_PROGRAM ".")
endif()

# The link in bin/ to the program.
file(RELATIVE_PATH MOVRANT_INSTALL_LINK_TARGET
     "${CMAKE_INSTALL_FULL_BINDIR}" "${movrant_full_PROGRAMDIR}/movrant")

# The AppStream component id; the metainfo file is named after it.
set(MOVRANT_APPSTREAM_ID "io.github.movrant.Movrant")
