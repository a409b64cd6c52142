# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack once per generator: the zip and the installer have names of their own.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "tolvo-${CPACK_PACKAGE_VERSION}-windows-x64")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "tolvo-${CPACK_PACKAGE_VERSION}-setup")
endif()
