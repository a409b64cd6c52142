# SPDX-License-Identifier: GPL-3.0-or-later
# gzip -9n IN > OUT: the files Debian wants compressed, without a name or time stamp inside, so builds repeat.
# Arguments: -DIN= -DOUT=
execute_process(COMMAND gzip -9nc ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "gzip ${IN} failed (${rc})")
endif()
