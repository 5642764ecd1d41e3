# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `format-check` fails when any C++ file differs from what .clang-format asks for; `format`
# rewrites them so that they follow it.
file(GLOB_RECURSE cxx_files CONFIGURE_DEPENDS
    LIST_DIRECTORIES false
    RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
    ${PROJECT_SOURCE_DIR}/logic/*.cpp ${PROJECT_SOURCE_DIR}/logic/*.h
    ${PROJECT_SOURCE_DIR}/services/*.cpp ${PROJECT_SOURCE_DIR}/services/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h)
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format-check
        COMMAND ${CLANG_FORMAT} --dry-run -Werror ${cxx_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the format of ${PROJECT_NAME}'s C++ files"
        VERBATIM)
    add_custom_target(format
        COMMAND ${CLANG_FORMAT} -i ${cxx_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Formatting ${PROJECT_NAME}'s C++ files"
        VERBATIM)
else()
    foreach(target format-check format)
        add_custom_target(${target}
            COMMAND ${CMAKE_COMMAND} -E echo "${target} needs clang-format (scripts/install-deps format)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
    endforeach()
endif()
