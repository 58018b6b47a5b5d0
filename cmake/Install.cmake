# `cmake --install` lays out bin/ and share/brimhold as the build does, so the game runs from any prefix.
install(TARGETS brimhold DESTINATION bin)

list(TRANSFORM BRIMHOLD_AUTHORED_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE authored_folders)
install(DIRECTORY ${authored_folders} ${BRIMHOLD_ASSET_DIR}/Fonts ${BRIMHOLD_ASSET_DIR}/Sounds DESTINATION share/brimhold)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/brimhold.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Sprites/Icons/App.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME brimhold.svg)
