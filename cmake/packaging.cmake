# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Debian package ships and how it is built: the hardening flags, the Maintainer field,
# the strip and CPack. Included before the targets, so that the flags reach all of them.

option(VELMORA_HARDENING "Build release types with the hardening flags of Debian's dpkg-buildflags" ON)
set(VELMORA_MAINTAINER "The Velmora developers <maintainers@velmora.invalid>"
    CACHE STRING "Name and address in the Debian package's Maintainer field")

# A sanitizer or fuzz build is never what ships.
if(VELMORA_HARDENING AND NOT VELMORA_SANITIZE)
    # Debian 12's hardening=+all set: PIE, stack protector, FORTIFY_SOURCE, RELRO and BIND_NOW.
    # FORTIFY_SOURCE needs an optimised build, so Debug builds keep their plain flags.
    set(release_types $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options("$<${release_types}:-fstack-protector-strong;-D_FORTIFY_SOURCE=2>"
        "$<${release_types}:-Wformat;-Werror=format-security>")
    add_link_options("$<${release_types}:LINKER:-z,relro;LINKER:-z,now>")
endif()

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Take the N-th root of a number and prove the answer")
set(CPACK_PACKAGE_DESCRIPTION [[
Velmora is a small desktop calculator laid out as a written formula: type
the root index N and a number into the radical sign, press Calculate, and
it shows the N-th root. Proof raises the root back to the power N so the
answer can be compared with the number it came from.

The boxes take digits and one decimal point only, so a typing slip never
turns into a wrong answer, and a clear message replaces any result beyond
the range of the calculator.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# Runs at the end of the top folder, once every install rule is known, so that the strip comes
# after the program's own rule: the compilers' version notes are of no use in the installed
# program.
function(velmora_package)
    if(TARGET velmora)
        install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\"
            COMMAND_ERROR_IS_FATAL ANY)")
    endif()
    include(CPack)
endfunction()
cmake_language(DEFER CALL velmora_package)
