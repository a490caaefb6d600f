# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs PROGRAM with no display to reach; it must end with status 1 and one French line on
# standard error, and write nothing on standard output.
set(environment --unset=WAYLAND_DISPLAY --unset=DISPLAY)
if(PLATFORM STREQUAL "unset")
  list(APPEND environment --unset=QT_QPA_PLATFORM)
else()
  list(APPEND environment QT_QPA_PLATFORM=${PLATFORM})
endif()
if(DISPLAY_CASE STREQUAL "absent")
  # A display number no server listens on.
  list(APPEND environment DISPLAY=:4917)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
set(expected "trivelle : aucun affichage graphique n'a été trouvé, la fenêtre ne peut pas s'ouvrir.\n")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "status ${status}, expected 1; standard error:\n${err}")
endif()
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "standard error was:\n${err}\nexpected:\n${expected}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output was:\n${out}")
endif()
