# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Writes DESTDIR/guide.LANGUAGE.md, the guide in LANGUAGE, with po4a from SOURCE_DIR's
# docs/guide.md and po/guide/LANGUAGE.po as CONFIG (po/guide/po4a.cfg) says. po4a leaves out a
# translation that covers less of the guide than CONFIG's threshold; the English guide then takes
# its place, so that a guide half in one language and half in another is never shown.
set(out "${DESTDIR}/guide.${LANGUAGE}.md")
file(REMOVE "${out}")
execute_process(
    COMMAND "${PO4A}" --no-update --translate-only "guide.${LANGUAGE}.md"
        --srcdir "${SOURCE_DIR}" --destdir "${DESTDIR}" "${CONFIG}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "po4a could not translate the guide into ${LANGUAGE}:\n${report}")
endif()
if(NOT EXISTS "${out}")
    string(STRIP "${report}" report)
    message(WARNING "${report}\nThe English guide stands in for the ${LANGUAGE} one.")
    file(COPY_FILE "${SOURCE_DIR}/docs/guide.md" "${out}")
endif()
