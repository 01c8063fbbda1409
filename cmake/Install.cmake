# cmake --install <build> --prefix <dir>: the game, its assets where it looks for them beside
# the binary (see AssetPaths.h), and the desktop's launcher and icon.
install(TARGETS digvault RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/digvault/assets
  PATTERN desktop EXCLUDE
  PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/digvault.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/digvault.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The top-list server and its systemd unit, which names the binary where this install puts it
# (written at install time, so `--prefix` and DESTDIR both hold).
install(TARGETS digvault-toplist RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "
  set(DV_TOPLIST_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(unit \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/digvault-toplist.service\")
  message(STATUS \"Installing: \${unit}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/server/systemd/digvault-toplist.service.in\" \"\${unit}\" @ONLY)
")
