# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a C++ source holding activite01.activite ... activite12.activite as byte arrays (UTF-8,
# as stored).
set(body "// Generated from src/activities/douze/*.activite; do not edit.\n#include <string_view>\nnamespace activities::detail {\n")
set(table "")
foreach(n RANGE 1 12)
  if(n LESS 10)
    set(nn "0${n}")
  else()
    set(nn "${n}")
  endif()
  set(file "${SOURCE_DIR}/activite${nn}.activite")
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char activite${nn}[] = {${bytes}0};\n")
  string(APPEND table "    std::string_view(reinterpret_cast<const char*>(activite${nn}), ${size}),\n")
endforeach()
string(APPEND body "extern const std::string_view activityFiles[12] = {\n${table}};\n}  // namespace activities::detail\n")
file(WRITE "${OUTPUT}" "${body}")
