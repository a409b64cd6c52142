# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of src/ and tests/ as clang-format (the project's .clang-format) would write it.
# Arguments: -DSOURCE_DIR= -DCLANG_FORMAT= (empty when it is not installed)
if(NOT CLANG_FORMAT)
    message("SKIP: clang-format is not installed (sudo apt-get install clang-format)")
    return()
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false
    ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
if(NOT rc EQUAL 0)
    # Name each file once; clang-format -i FILE shows the change.
    string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error" hits "${text}")
    set(differ)
    foreach(hit ${hits})
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${hit}")
        list(APPEND differ ${file})
    endforeach()
    list(REMOVE_DUPLICATES differ)
    list(JOIN differ "\n  " names)
    message(FATAL_ERROR "clang-format would change these files (clang-format -i FILE):\n  ${names}")
endif()
