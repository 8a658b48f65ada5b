# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A tree the Debian package is made from (KAVRIM_PACKAGE_TREE) is built hardened as Debian
# builds its own packages, everything in it, with the flags dpkg-buildflags gives on the
# machine that builds it: fortified libc calls, a strong stack protector, format checks, and
# a relocation table bound at start and then made read-only (full RELRO). Executables are
# position-independent as Debian's compiler makes them by default (dpkg-buildflags adds a
# flag only where it does not). The build type keeps choosing the optimisation and the debug
# information, and the folder names stay in them as they are.
#
# Only an optimised tree without the sanitizers is one: fortified calls need the optimiser,
# and the sanitizers check those calls themselves.
if(KAVRIM_SANITIZE OR KAVRIM_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(KAVRIM_PACKAGE_TREE OFF)
  return()
endif()
set(KAVRIM_PACKAGE_TREE ON)

find_program(KAVRIM_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KAVRIM_DPKG_BUILDFLAGS)
  message(STATUS "No dpkg-buildflags (dpkg-dev): built without Debian's hardening")
  return()
endif()

function(kavrim_debian_flags variable)
  set(flags)
  foreach(kind ${ARGN})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
              ${KAVRIM_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE kind_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(kind_flags UNIX_COMMAND "${kind_flags}")
    list(APPEND flags ${kind_flags})
  endforeach()
  list(FILTER flags EXCLUDE REGEX "^-[Og]")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

kavrim_debian_flags(compile_flags CPPFLAGS CXXFLAGS)
kavrim_debian_flags(link_flags LDFLAGS)
string(REPLACE ";" " " shown "${compile_flags};${link_flags}")
message(STATUS "Debian's hardening: ${shown}")
add_compile_options(${compile_flags})
add_link_options(${link_flags})
