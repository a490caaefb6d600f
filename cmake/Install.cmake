# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Trivelle like a desktop program (binary, menu entry, icons, AppStream metadata) and
# packs it as a Debian package: cpack -G DEB in the build folder (packaging/build-deb.sh).
include(GNUInstallDirs)

set(TRIVELLE_APP_ID org.trivelle.Trivelle)

# Who the package names as its maintainer; a build for others must give a real address.
set(TRIVELLE_MAINTAINER "" CACHE STRING "The package's maintainer, \"Name <address>\"")
set(TRIVELLE_PLACEHOLDER_MAINTAINER "Trivelle <trivelle@localhost>")
if(TRIVELLE_MAINTAINER)
  set(maintainer "${TRIVELLE_MAINTAINER}")
else()
  set(maintainer "${TRIVELLE_PLACEHOLDER_MAINTAINER}")
endif()

if(TARGET trivelle)
  install(TARGETS trivelle figure-lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Debian's documentation of the package: copyright, changelog and the two manual pages, the
  # compressed ones as dpkg wants them (gzip -9n: no name, no time stamp).
  find_program(TRIVELLE_GZIP gzip REQUIRED)
  find_program(TRIVELLE_HELP2MAN help2man REQUIRED)
  set(package_docs ${PROJECT_BINARY_DIR}/package-docs)
  set(TRIVELLE_MAINTAINER_LINE "${maintainer}")
  set(changelog_in ${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in)
  configure_file(${changelog_in} ${package_docs}/changelog @ONLY)
  add_custom_command(
    OUTPUT ${package_docs}/changelog.gz
    COMMAND ${TRIVELLE_GZIP} -9nf ${package_docs}/changelog -c > ${package_docs}/changelog.gz
    DEPENDS ${package_docs}/changelog
    VERBATIM)
  add_custom_command(
    OUTPUT ${package_docs}/figure-lab.1.gz
    # The release's date rather than today's, so that the page is the same at every build.
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1798718400
            ${TRIVELLE_HELP2MAN} --no-info --version-string=${PROJECT_VERSION} --section=1
            "--manual=User Commands" --include=${PROJECT_SOURCE_DIR}/packaging/man/figure-lab.h2m
            --output=${package_docs}/figure-lab.1 $<TARGET_FILE:figure-lab>
    COMMAND ${TRIVELLE_GZIP} -9nf ${package_docs}/figure-lab.1
    DEPENDS figure-lab ${PROJECT_SOURCE_DIR}/packaging/man/figure-lab.h2m
    VERBATIM)
  add_custom_command(
    OUTPUT ${package_docs}/trivelle.1.gz
    COMMAND ${TRIVELLE_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/man/trivelle.1
            > ${package_docs}/trivelle.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/trivelle.1
    VERBATIM)
  add_custom_target(trivelle_package_docs ALL
    DEPENDS ${package_docs}/changelog.gz ${package_docs}/figure-lab.1.gz
            ${package_docs}/trivelle.1.gz)
  install(FILES ${package_docs}/trivelle.1.gz ${package_docs}/figure-lab.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${package_docs}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trivelle)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of activity files, so that a file manager opens them with the program; Debian's
# shared-mime-info updates its database when the package puts this in place.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TRIVELLE_APP_ID}.xml)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/src/icons/trivelle-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TRIVELLE_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/icons/trivelle.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TRIVELLE_APP_ID}.svg)

# The metadata must pass the desktop's own validators, and the install must put every file in place.
find_program(TRIVELLE_APPSTREAMCLI appstreamcli)
if(TRIVELLE_APPSTREAMCLI)
  add_test(NAME packaging.metainfo_valid
           COMMAND ${TRIVELLE_APPSTREAMCLI} validate --no-net
                   ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.metainfo.xml)
endif()
find_program(TRIVELLE_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(TRIVELLE_DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging.desktop_entry_valid
           COMMAND ${TRIVELLE_DESKTOP_FILE_VALIDATE}
                   ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.desktop)
endif()
find_program(TRIVELLE_XMLLINT xmllint)
if(TRIVELLE_XMLLINT)
  add_test(NAME packaging.mime_type_well_formed
           COMMAND ${TRIVELLE_XMLLINT} --noout
                   ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.mime.xml)
endif()
if(TARGET trivelle)
  add_test(NAME packaging.install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DAPP_ID=${TRIVELLE_APP_ID}
                   -P ${PROJECT_SOURCE_DIR}/packaging/CheckInstall.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trivelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Trivelle")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercices de géométrie plane pour les élèves")
# Lines within 80 columns, as Debian's tools show them; CPack indents them and marks the blank
# line between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Douze activités en français sur des figures que l'élève déforme à la souris :"
  "milieu d'un segment, perpendiculaire et parallèle, hauteurs d'un triangle,"
  "médiatrices, symétrie axiale. Un dessin juste est complété par la"
  "construction exacte, et la conclusion s'affiche. Un enseignant peut ouvrir à"
  "leur place ses propres activités, écrites en fichiers texte (.activite)."
  ""
  "Le paquet contient aussi figure-lab, qui fait tourner une figure en ligne de"
  "commande, pour qui écrit ou vérifie une figure.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the fonts stand in for "Comic Sans MS" and the design's
# other families (platform/Fonts.cpp).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core")
include(CPack)
