# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that the package fixture built: its name and version, computed dependencies, the installed paths,
# and that the unpacked tree passes AppStream's own check (which also looks for the desktop file it names).
# Arguments: -DPACKAGE_DIR= -DVERSION= -DAPP_ID=
file(GLOB debs "${PACKAGE_DIR}/tolvo_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${PACKAGE_DIR}, found: ${debs}")
endif()

function(run out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${rc}):\n${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

run(fields dpkg-deb -f ${debs} Package Version Depends)
foreach(expected "Package: tolvo\n" "Version: ${VERSION}\n" "libqt6widgets6" "libqt6core6")
    string(FIND "${fields}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "control fields lack '${expected}':\n${fields}")
    endif()
endforeach()

run(listing dpkg-deb -c ${debs})
set(paths
    ./usr/bin/tolvo
    ./usr/bin/tolvo-ini
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ./usr/share/man/man1/tolvo.1.gz
    ./usr/share/man/man1/tolvo-ini.1.gz
    ./usr/share/doc/tolvo/copyright
    ./usr/share/doc/tolvo/changelog.gz
    ./usr/share/tolvo/translations/tolvo_de.qm
    ./usr/share/tolvo/translations/tolvo_ru.qm)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND paths ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path ${paths})
    string(FIND "${listing}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${listing}")
    endif()
endforeach()

set(tree "${PACKAGE_DIR}/unpacked")
file(REMOVE_RECURSE "${tree}")
run(ignored dpkg-deb -x ${debs} ${tree})
run(ignored appstreamcli validate-tree --no-net ${tree})
run(ignored desktop-file-validate ${tree}/usr/share/applications/${APP_ID}.desktop)
