# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Fails unless msgfmt finds PO well-formed (-c: its header, its placeholders as the English
# has them, by each entry's format flag) with every entry translated and none fuzzy.
execute_process(COMMAND ${MSGFMT} --check --check-format --statistics -o /dev/null ${PO}
    RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_VARIABLE report)
message("${report}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt refuses ${PO}")
endif()
if(report MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${PO} is not complete")
endif()
