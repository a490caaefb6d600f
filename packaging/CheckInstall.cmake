# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build tree into a scratch prefix and checks that a desktop finds everything where
# it looks: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    bin/trivelle
    bin/figure-lab
    share/man/man1/trivelle.1.gz
    share/man/man1/figure-lab.1.gz
    share/doc/trivelle/copyright
    share/doc/trivelle/changelog.gz
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/icons/hicolor/16x16/apps/${APP_ID}.png
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The menu entry must name the installed command and icon, or the desktop shows neither, and the
# activity files' type, or a double click on one opens something else.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop entry)
foreach(key "Exec=trivelle %f" "Icon=${APP_ID}" "MimeType=application/x-trivelle-activite;")
  if(NOT key IN_LIST entry)
    message(FATAL_ERROR "${APP_ID}.desktop lacks ${key}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
