# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# A translation that lags far behind the guide is not shipped: here the guide has grown by a
# second half that no one has translated yet (the guide again in capitals), so the German
# translation covers half of it, below po4a's threshold. Building it must leave the grown English
# guide in the German one's place, and not fail. Works in a copy of the sources under WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/source/docs" "${WORK}/source/po/guide" "${WORK}/out")
file(READ "${SOURCE_DIR}/docs/guide.md" guide)
string(TOUPPER "${guide}" added)
file(WRITE "${WORK}/source/docs/guide.md" "${guide}\n${added}")
file(COPY_FILE "${SOURCE_DIR}/po/guide/po4a.cfg" "${WORK}/source/po/guide/po4a.cfg")
file(COPY_FILE "${SOURCE_DIR}/po/guide/de.po" "${WORK}/source/po/guide/de.po")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DPO4A=${PO4A} -DCONFIG=${WORK}/source/po/guide/po4a.cfg
        -DSOURCE_DIR=${WORK}/source -DDESTDIR=${WORK}/out -DLANGUAGE=de
        -P "${SOURCE_DIR}/cmake/TranslateGuide.cmake"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "translating the grown guide failed")
endif()
file(READ "${WORK}/source/docs/guide.md" english)
file(READ "${WORK}/out/guide.de.md" made)
if(NOT made STREQUAL english)
    message(FATAL_ERROR "guide.de.md is not the English guide, though its translation lags")
endif()
