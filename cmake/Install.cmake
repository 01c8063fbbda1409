# cmake --install <build> --prefix <dir>: the game, its assets where it looks for them beside
# the binary (see AssetPaths.h), and the desktop's launcher and icon.
install(TARGETS digvault RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/digvault/assets
  PATTERN desktop EXCLUDE
  PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/digvault.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/digvault.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
