# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the .deb that the package fixture built: no errors and no warnings. Arguments: -DPACKAGE_DIR=
# -DVERSION= -DLINTIAN=
file(GLOB debs "${PACKAGE_DIR}/tolvo_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${PACKAGE_DIR}, found: ${debs}")
endif()
# --no-cfg: the user's own lintian profile must not hide or add tags.
execute_process(COMMAND ${LINTIAN} --no-cfg --fail-on error,warning ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian reports (${rc}):\n${text}")
endif()
