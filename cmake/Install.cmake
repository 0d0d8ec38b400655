# Installs the program folder as one unit under lib/lumdrv, with links in games/ and bin/, a menu entry, an
# icon, the software-centre metadata, the manual page and the guides, and packs it as a Debian package.
include(GNUInstallDirs)

set(LUMDRV_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lumdrv)
install(TARGETS lumdrv RUNTIME DESTINATION ${LUMDRV_INSTALL_DIR})
# The generated machine; the settings a developer changed in build/dist stay out, the default goes in.
install(DIRECTORY ${LUMDRV_DIST_DIR}/ DESTINATION ${LUMDRV_INSTALL_DIR} USE_SOURCE_PERMISSIONS
        REGEX "/dist/lumdrv$" EXCLUDE REGEX "/dist/lumdrv\\.cfg$" EXCLUDE REGEX "/dist/lumdrv\\.ini$" EXCLUDE
        PATTERN ".stamp*" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/lumdrv.cfg DESTINATION ${LUMDRV_INSTALL_DIR})
# The mark of an installed program: its settings are read from and saved to each user's configuration
# folder, root's included, and the installed ones are only read.
file(WRITE ${CMAKE_BINARY_DIR}/lumdrv.installed
     "Installed: the settings are each user's own, in $XDG_CONFIG_HOME/lumdrv (~/.config/lumdrv).\n")
install(FILES ${CMAKE_BINARY_DIR}/lumdrv.installed DESTINATION ${LUMDRV_INSTALL_DIR})
# The program is started through a link: in games/, where Debian's games live, and in bin/ for an install
# by hand. The package leaves bin/ out (it holds only the default component).
function(lumdrv_link_program folder component)
  install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\")
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK \"../${LUMDRV_INSTALL_DIR}/lumdrv\" \"\${folder}/lumdrv\" SYMBOLIC)
  " COMPONENT ${component})
endfunction()
lumdrv_link_program(games Unspecified)
lumdrv_link_program(${CMAKE_INSTALL_BINDIR} bin_link)
install(FILES ${CMAKE_SOURCE_DIR}/data/lumdrv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMDRV_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME lumdrv.png)
install(FILES ${CMAKE_SOURCE_DIR}/data/org.lumendrive.lumdrv.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the package's changelog, compressed as Debian keeps them (no time stamp in the gzip
# header, so that the same sources give the same package).
configure_file(${CMAKE_SOURCE_DIR}/data/lumdrv.6.in ${CMAKE_BINARY_DIR}/lumdrv.6 @ONLY)
set(LUMDRV_GZIPPED ${CMAKE_BINARY_DIR}/lumdrv.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${LUMDRV_GZIPPED}
  COMMAND sh -c "gzip -9nc lumdrv.6 >lumdrv.6.gz && gzip -9nc '${CMAKE_SOURCE_DIR}/data/debian/changelog' >changelog.gz"
  DEPENDS ${CMAKE_BINARY_DIR}/lumdrv.6 ${CMAKE_SOURCE_DIR}/data/debian/changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
add_custom_target(gzipped_documents ALL DEPENDS ${LUMDRV_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/lumdrv.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README and the guide to making machines, for players and machine makers.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/making-machines.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumdrv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Everything but the link in bin/, as one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "coin-operated electro-mechanical driving machine of the 1960s in 3D
Lumen Drive shows a driving machine's cabinet with its lit backglass, the
turning sign on top and the steering wheel, and plays the machine's game on
them. Insert a coin and the camera glides to the instruction card; press start
and it moves to the player's seat for a five-second ride: steer while the
backglass picture jumps at random, ever more slowly, until it stops with a
bell.
.
Other machines made in the same layout play by name or from a game launcher.
The keys, resolution, texture quality, sound and mouse are set in a settings
dialog (lumdrv -cfg).")
set(CPACK_PACKAGE_CONTACT "Lumen Drive <no-reply@lumendrive.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lumendrive.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font of the notices and key hints drawn over the game.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The package's program is stripped; its debug symbols stay beside the build in lumdrv.debug, which
# matches it by build id ("gdb -s build/lumdrv.debug /usr/games/lumdrv").
set(CPACK_STRIP_FILES ON)
add_custom_command(TARGET lumdrv POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:lumdrv> ${CMAKE_BINARY_DIR}/lumdrv.debug VERBATIM)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
