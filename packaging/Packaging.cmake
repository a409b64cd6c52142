# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging: the programs, and on Linux the desktop file, the icons and the AppStream entry, all named
# by the one application id; the version comes from project() alone.
include(GNUInstallDirs)

install(TARGETS tolvo tolvo-ini RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
    install(TARGETS tolvo-console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(NOT WIN32)
    set(TOLVO_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TOLVO_APP_ID}.desktop)
    set(TOLVO_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TOLVO_APP_ID}.metainfo.xml)
    set(TOLVO_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/tolvo.desktop.in ${TOLVO_DESKTOP_FILE} @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/tolvo.metainfo.xml.in ${TOLVO_METAINFO_FILE} @ONLY)

    # The icons are drawn by the program's own code at build time, so they cannot drift from the window icon.
    add_custom_command(OUTPUT ${TOLVO_ICON_DIR}/scalable/apps/${TOLVO_APP_ID}.svg
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${TOLVO_ICON_DIR}
        COMMAND tolvo-icons ${TOLVO_ICON_DIR}
        DEPENDS tolvo-icons
        COMMENT "Drawing the desktop icons")
    add_custom_target(tolvo_desktop_icons ALL DEPENDS ${TOLVO_ICON_DIR}/scalable/apps/${TOLVO_APP_ID}.svg)

    install(FILES ${TOLVO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TOLVO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${TOLVO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

    # Manual pages written by hand: both programs' --help is summarised, not copied, and generating them would run
    # the freshly built programs, which a cross build cannot. Debian wants them, and the changelog, compressed.
    set(TOLVO_DOC_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc)
    set(compressed)
    foreach(page tolvo.1 tolvo-ini.1 changelog)
        set(source ${CMAKE_CURRENT_LIST_DIR}/${page})
        if(page STREQUAL "changelog")
            set(source ${CMAKE_CURRENT_LIST_DIR}/changelog.in)
        endif()
        configure_file(${source} ${TOLVO_DOC_DIR}/${page} @ONLY)
        add_custom_command(OUTPUT ${TOLVO_DOC_DIR}/${page}.gz
            COMMAND ${CMAKE_COMMAND} -DIN=${TOLVO_DOC_DIR}/${page} -DOUT=${TOLVO_DOC_DIR}/${page}.gz
                    -P ${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake
            DEPENDS ${TOLVO_DOC_DIR}/${page} ${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)
        list(APPEND compressed ${TOLVO_DOC_DIR}/${page}.gz)
    endforeach()
    add_custom_target(tolvo_docs ALL DEPENDS ${compressed})
    install(FILES ${TOLVO_DOC_DIR}/tolvo.1.gz ${TOLVO_DOC_DIR}/tolvo-ini.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${TOLVO_DOC_DIR}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvo)
endif()

if(WIN32)
    # A folder that runs on a Windows machine with nothing installed: the programs, the mingw runtime, Qt and
    # QtKeychain, the platform and style plugins (found beside the program), and a README.txt.
    install(FILES ${TOLVO_MINGW_RUNTIME_DLLS}
        ${TOLVO_QT_BIN_DIR}/Qt6Core.dll ${TOLVO_QT_BIN_DIR}/Qt6Gui.dll ${TOLVO_QT_BIN_DIR}/Qt6Widgets.dll
        ${TOLVO_QT_BIN_DIR}/libqt6keychain.dll
        DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TOLVO_QT_PLUGIN_DIR}/platforms/qwindows.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
    if(EXISTS ${TOLVO_QT_PLUGIN_DIR}/styles/qwindowsvistastyle.dll)
        install(FILES ${TOLVO_QT_PLUGIN_DIR}/styles/qwindowsvistastyle.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/README.txt @ONLY
        NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/README.txt DESTINATION .)
    # Debian's mingw runtime and the programs carry debugging symbols: a third of the package's size.
    install(CODE "
        file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\"
                                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.exe\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${binaries})")
endif()

set(CPACK_PACKAGE_NAME tolvo)
set(CPACK_PACKAGE_VENDOR "The ${TOLVO_TITLE} team")
set(CPACK_PACKAGE_CONTACT "team@tolvo.example.org")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The ${TOLVO_TITLE} team <team@tolvo.example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Starts Varnok with stored options and edits its settings file")
# Debian shows the description as it stands: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tolvo builds the command line that starts the game Varnok: the level, the"
    "player and server options and the engine's switches. Every option is"
    "remembered, and the game starts from the window or, for dedicated servers,"
    "from a script (tolvo --launch). It also edits the game's own settings file:"
    "the game types, the bot roster, the favourite servers and the deathmatch map"
    "cycle. tolvo-ini reads and writes INI values for scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tolvo.example.org/")
if(WIN32)
    # tolvo-VERSION-windows-x64.zip and tolvo-VERSION-setup.exe (the name is chosen per generator in
    # WindowsPackageNames.cmake).
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY ${TOLVO_TITLE})
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${TOLVO_TITLE})
    set(CPACK_NSIS_DISPLAY_NAME "${TOLVO_TITLE} ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME ${TOLVO_TITLE})
    set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
    # Our own installer script (packaging/windows/NSIS.template.in): 64-bit, per user or per machine, the
    # program's icon on the installer, its shortcuts and its Apps & features entry.
    set(CPACK_TOLVO_ICON ${CMAKE_CURRENT_LIST_DIR}/windows/tolvo.ico)
    list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
    set(CPACK_STRIP_FILES OFF) # the cross strip is not the one CPack would call
else()
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section is for packages with a game in /usr/games, and Tolvo is a tool beside one.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, file dialogs) in the user's language; the program works in English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
