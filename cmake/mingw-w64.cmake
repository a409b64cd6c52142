# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows from Debian with mingw-w64 (posix threads): `make windows`, or
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake [-DTOLVO_WINDOWS_SDK=...]
# TOLVO_WINDOWS_SDK names the Qt + QtKeychain for Windows: its tarball (unpacked into the build folder) or an unpacked
# windows-sdk folder. docs/windows.md says how to rebuild it. moc and rcc come from Debian's own Qt of the same version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOLVO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLVO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVO_MINGW}-windres)

# try_compile() reads this file again in a folder of its own: it gets the folder already found.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLVO_WINDOWS_SDK_DIR)

if(NOT TOLVO_WINDOWS_SDK_DIR)
    if(NOT TOLVO_WINDOWS_SDK AND DEFINED ENV{TOLVO_WINDOWS_SDK})
        set(TOLVO_WINDOWS_SDK $ENV{TOLVO_WINDOWS_SDK})
    endif()
    if(NOT TOLVO_WINDOWS_SDK)
        get_filename_component(TOLVO_WINDOWS_SDK
            "${CMAKE_CURRENT_LIST_DIR}/../../shared/toolchains/qt6.4.2-qtkeychain0.13.2-x86_64-w64-mingw32.tar.xz"
            ABSOLUTE)
    endif()
    set(TOLVO_WINDOWS_SDK "${TOLVO_WINDOWS_SDK}" CACHE FILEPATH "Qt for Windows: its tarball or its unpacked folder")
    if(IS_DIRECTORY "${TOLVO_WINDOWS_SDK}/lib/cmake/Qt6")
        set(sdk_dir "${TOLVO_WINDOWS_SDK}")
    elseif(IS_DIRECTORY "${TOLVO_WINDOWS_SDK}/windows-sdk/lib/cmake/Qt6")
        set(sdk_dir "${TOLVO_WINDOWS_SDK}/windows-sdk")
    elseif(EXISTS "${TOLVO_WINDOWS_SDK}" AND NOT IS_DIRECTORY "${TOLVO_WINDOWS_SDK}")
        set(sdk_dir "${CMAKE_BINARY_DIR}/windows-sdk")
        set(stamp "${sdk_dir}/.unpacked-from")
        file(TIMESTAMP "${TOLVO_WINDOWS_SDK}" sdk_time "%s" UTC)
        set(wanted "${TOLVO_WINDOWS_SDK} ${sdk_time}")
        set(have "")
        if(EXISTS "${stamp}")
            file(READ "${stamp}" have)
        endif()
        if(NOT have STREQUAL wanted)
            message(STATUS "Unpacking ${TOLVO_WINDOWS_SDK}")
            file(REMOVE_RECURSE "${sdk_dir}")
            file(ARCHIVE_EXTRACT INPUT "${TOLVO_WINDOWS_SDK}" DESTINATION "${CMAKE_BINARY_DIR}")
            if(NOT IS_DIRECTORY "${sdk_dir}/lib/cmake/Qt6")
                message(FATAL_ERROR "${TOLVO_WINDOWS_SDK} holds no windows-sdk/ folder with Qt 6 in it.")
            endif()
            file(WRITE "${stamp}" "${wanted}")
        endif()
    else()
        message(FATAL_ERROR "No Qt for Windows at TOLVO_WINDOWS_SDK=${TOLVO_WINDOWS_SDK}.\n"
            "Point TOLVO_WINDOWS_SDK at the tarball qt6.4.2-qtkeychain0.13.2-x86_64-w64-mingw32.tar.xz or at its "
            "unpacked windows-sdk folder, or rebuild it from Debian's Qt source as docs/windows.md describes "
            "(about 15 minutes on two cores).")
    endif()
    set(TOLVO_WINDOWS_SDK_DIR "${sdk_dir}" CACHE PATH "The unpacked Qt for Windows" FORCE)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVO_MINGW} ${TOLVO_WINDOWS_SDK_DIR})
set(CMAKE_PREFIX_PATH ${TOLVO_WINDOWS_SDK_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "Debian's Qt, for moc and rcc")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Debian's Qt's CMake packages")
