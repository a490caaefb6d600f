# Installs Trivelle like a desktop program (binary, menu entry, icons, AppStream metadata) and
# packs it as a Debian package: cpack -G DEB in the build folder (packaging/build-deb.sh).
include(GNUInstallDirs)

set(TRIVELLE_APP_ID org.trivelle.Trivelle)

if(TARGET trivelle)
  install(TARGETS trivelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRIVELLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
set(CPACK_PACKAGE_DESCRIPTION
    "Douze activités en français sur des figures que l'élève déforme à la souris : milieu d'un \
segment, perpendiculaire et parallèle, hauteurs d'un triangle, médiatrices, symétrie axiale.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Trivelle <trivelle@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the font stands in for "Comic Sans MS".
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue")
include(CPack)
