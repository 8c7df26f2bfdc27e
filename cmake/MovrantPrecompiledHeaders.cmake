# Precompiled Qt headers, shared: every target that compiles against Qt
# Widgets reuses one precompiled header of the Qt Core, Gui and Widgets
# classes the tree includes most, every other target of Qt Core one of Qt
# Core's classes. Each is compiled once, in a library of its own, instead of
# parsing the same Qt headers again for each of the tree's files.
#
# The compiler takes a precompiled header only where the flags and the
# macros that its headers read are the same; within one build they are (the
# per-target macros, QT_*_LIB, QT_TESTCASE_BUILDDIR and the tree's own, are
# read by none of these headers). QtTest is left out for that reason: it
# reads QT_TESTCASE_BUILDDIR, which differs from folder to folder. Where a
# header cannot be used, -Winvalid-pch says so (an error in the ci preset).
#
# Included at the end of the top CMakeLists.txt, after every target.

option(MOVRANT_PRECOMPILED_HEADERS "Share precompiled Qt headers between the targets" ON)

set(movrant_pch_core_headers
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList>
    <QLocale> <QObject> <QPointer> <QSet> <QString> <QStringList> <QTemporaryDir> <QTimer>
    <QUrl>)
set(movrant_pch_widgets_headers
    ${movrant_pch_core_headers}
    <QAction> <QApplication> <QColor> <QEvent> <QFont> <QFontMetrics> <QFrame> <QIcon> <QImage>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QMessageBox> <QPainter> <QPalette>
    <QPixmap> <QPushButton> <QScreen> <QToolButton> <QWidget>)

# movrant_linked_qt(TARGET OUT): the Qt modules among what TARGET compiles
# against, through the tree's libraries it links (names as Qt6::Widgets).
function(movrant_linked_qt target out)
    set(found)
    set(queue ${target})
    set(seen)
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::")
            list(APPEND found ${current})
        endif()
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported AND NOT current MATCHES "^Qt6::")
            continue()
        endif()
        # The target's own links, then what the libraries pass on; links
        # that pass on nothing to compile with ($<LINK_ONLY:...>) are left.
        if(current STREQUAL target AND NOT imported)
            get_target_property(links ${current} LINK_LIBRARIES)
        else()
            get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        endif()
        foreach(link IN LISTS links)
            if(link AND NOT link MATCHES "^\\$<")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# movrant_targets_below(FOLDER OUT): every target made in FOLDER and below.
function(movrant_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS folders)
        movrant_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

if(MOVRANT_PRECOMPILED_HEADERS)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/movrant_pch.cpp
         CONTENT "// The file that the shared precompiled Qt headers are made with.\n")
    add_library(movrant_pch_core STATIC ${PROJECT_BINARY_DIR}/generated/movrant_pch.cpp)
    target_link_libraries(movrant_pch_core PRIVATE Qt6::Core)
    target_precompile_headers(movrant_pch_core PRIVATE ${movrant_pch_core_headers})
    add_library(movrant_pch_widgets STATIC ${PROJECT_BINARY_DIR}/generated/movrant_pch.cpp)
    target_link_libraries(movrant_pch_widgets PRIVATE Qt6::Widgets)
    target_precompile_headers(movrant_pch_widgets PRIVATE ${movrant_pch_widgets_headers})

    get_property(movrant_shared_options DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
    movrant_targets_below(${PROJECT_SOURCE_DIR} movrant_targets)
    foreach(target IN LISTS movrant_targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$"
           OR target MATCHES "^movrant_pch_")
            continue()
        endif()
        # Flags of its own (the fuzz targets' sanitizers) would not match.
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(NOT "${options}" STREQUAL "${movrant_shared_options}")
            continue()
        endif()
        movrant_linked_qt(${target} modules)
        if("Qt6::Widgets" IN_LIST modules)
            target_precompile_headers(${target} REUSE_FROM movrant_pch_widgets)
        elseif("Qt6::Core" IN_LIST modules AND NOT "Qt6::Gui" IN_LIST modules)
            target_precompile_headers(${target} REUSE_FROM movrant_pch_core)
        endif()
    endforeach()
endif()
