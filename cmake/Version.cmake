# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The program's version, from project(VERSION) alone: BOWSHOT_VERSION is PROJECT_VERSION for the
# release's own commit (tagged vPROJECT_VERSION) or outside a git checkout (a release tarball),
# and PROJECT_VERSION+gitYYYYMMDD.HASH for any other commit, so that a snapshot sorts after the
# release it follows (dpkg and apt compare 0.1 < 0.1+git20261214.abc1234). The date is the
# commit's, in UTC, so that two builds of one commit agree. A packager may set BOWSHOT_VERSION
# (debian/rules gives its changelog's upstream version): it must be PROJECT_VERSION or start
# with PROJECT_VERSION+, else configuring fails, so that the changelog cannot drift.
# The version is worked out when CMake configures, not at every commit: reconfigure (or build in
# a fresh folder, as scripts/package.sh does) for a new one.

function(bowshot_git_version out)
    set(${out} "" PARENT_SCOPE)
    find_package(Git QUIET)
    if(NOT GIT_FOUND OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
        return()
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} tag --points-at HEAD --list v${PROJECT_VERSION}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE tag OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed
        ERROR_QUIET)
    if(failed)
        return()
    endif()
    if(tag STREQUAL "v${PROJECT_VERSION}")
        set(${out} ${PROJECT_VERSION} PARENT_SCOPE)
        return()
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0
            ${GIT_EXECUTABLE} log -1 --date=format-local:%Y%m%d --format=%cd.%h --abbrev=7
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed
        ERROR_QUIET)
    if(NOT failed AND stamp MATCHES "^[0-9]+\\.[0-9a-f]+$")
        set(${out} "${PROJECT_VERSION}+git${stamp}" PARENT_SCOPE)
    endif()
endfunction()

set(BOWSHOT_VERSION "" CACHE STRING
    "The program's version (empty: PROJECT_VERSION, with +gitDATE.HASH after a release)")
if(BOWSHOT_VERSION)
    if(NOT BOWSHOT_VERSION STREQUAL PROJECT_VERSION
            AND NOT BOWSHOT_VERSION MATCHES "^${PROJECT_VERSION}\\+[0-9A-Za-z.~+]+$")
        message(FATAL_ERROR "BOWSHOT_VERSION ${BOWSHOT_VERSION} is not project(VERSION "
            "${PROJECT_VERSION}) nor a snapshot of it (${PROJECT_VERSION}+...): "
            "update debian/changelog or the top-level CMakeLists.txt")
    endif()
    set(bowshot_version ${BOWSHOT_VERSION})
else()
    bowshot_git_version(bowshot_version)
    if(NOT bowshot_version)
        set(bowshot_version ${PROJECT_VERSION})
    endif()
endif()
# BOWSHOT_VERSION_FULL is what the program says and the package is called.
set(BOWSHOT_VERSION_FULL ${bowshot_version})
message(STATUS "bowshot version ${BOWSHOT_VERSION_FULL}")
