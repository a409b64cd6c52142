# Installing and packaging: the programs, and on Linux the desktop file, the icons and the AppStream entry, all named
# by the one application id; the version comes from project() alone.
include(GNUInstallDirs)

install(TARGETS tolvo tolvo-ini RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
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
endif()

set(CPACK_PACKAGE_NAME tolvo)
set(CPACK_PACKAGE_VENDOR "The ${TOLVO_TITLE} team")
set(CPACK_PACKAGE_CONTACT "team@tolvo.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Starts Varnok with stored options and edits its settings file")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tolvo.example.org/")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
