# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows build needs beside its own programs: the mingw runtime DLLs (found through the compiler), the Qt and
# QtKeychain DLLs and plugins (from the Qt for Windows). Used to run the tests under Wine and to package the programs.
set(TOLVO_MINGW_RUNTIME_DLLS)
set(TOLVO_MINGW_RUNTIME_DIRS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" REALPATH)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND TOLVO_MINGW_RUNTIME_DLLS "${path}")
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND TOLVO_MINGW_RUNTIME_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES TOLVO_MINGW_RUNTIME_DIRS)

# The Qt for Windows' own folder, from where its Core library lies.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core LOCATION)
endif()
get_filename_component(TOLVO_QT_BIN_DIR "${qt_core_dll}" DIRECTORY)
get_filename_component(TOLVO_QT_PLUGIN_DIR "${TOLVO_QT_BIN_DIR}/../plugins" ABSOLUTE)
if(NOT TOLVO_WINDOWS_SDK_DIR)
    get_filename_component(TOLVO_WINDOWS_SDK_DIR "${TOLVO_QT_BIN_DIR}/.." ABSOLUTE)
endif()
