# Installs the program folder as one unit under lib/lumdrv, with a link in bin/, a menu entry and an icon,
# and packs it as a Debian package.
include(GNUInstallDirs)

set(LUMDRV_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lumdrv)
install(TARGETS lumdrv RUNTIME DESTINATION ${LUMDRV_INSTALL_DIR})
# The generated machine; the settings a developer changed in build/dist stay out, the default goes in.
install(DIRECTORY ${LUMDRV_DIST_DIR}/ DESTINATION ${LUMDRV_INSTALL_DIR} USE_SOURCE_PERMISSIONS
        REGEX "/dist/lumdrv$" EXCLUDE REGEX "/dist/lumdrv\\.cfg$" EXCLUDE PATTERN ".stamp*" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/lumdrv.cfg DESTINATION ${LUMDRV_INSTALL_DIR})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"../${LUMDRV_INSTALL_DIR}/lumdrv\" \"\${bin}/lumdrv\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/data/lumdrv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMDRV_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME lumdrv.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumdrv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lumen Drive: a 1960s electro-mechanical driving machine in 3D")
set(CPACK_PACKAGE_CONTACT "Lumen Drive developers <lumdrv@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
