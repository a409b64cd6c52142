# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs' icon is committed (a cross build cannot run tolvo-icons): it must be what tolvo-icons draws
# now, so that it cannot drift from the window icon. Run with -DICONS=tolvo-icons -DOUT=folder -DCOMMITTED=tolvo.ico.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${ICONS} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tolvo-icons failed: ${status}")
endif()
file(SHA256 ${OUT}/tolvo.ico drawn)
file(SHA256 ${COMMITTED} committed)
if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "${COMMITTED} is not what tolvo-icons draws now: copy ${OUT}/tolvo.ico over it")
endif()
