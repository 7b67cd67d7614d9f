# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Fails when i18nspector finds an error (a line "E: ...") in PO; its warnings are shown.
execute_process(COMMAND ${I18NSPECTOR} ${PO}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE problems)
message("${report}${problems}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "i18nspector could not check ${PO}")
endif()
if(report MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "i18nspector finds errors in ${PO}")
endif()
