# Lays the assets out in share/brimhold beside bin/, where the programs look for them.
# Authored folders are linked rather than copied, so an edit shows at the next start.
set(BRIMHOLD_ASSET_DIR ${PROJECT_BINARY_DIR}/share/brimhold)
set(BRIMHOLD_AUTHORED_FOLDERS Data Models Rigs Scenes Sprites Templates)

file(MAKE_DIRECTORY ${BRIMHOLD_ASSET_DIR})
foreach(folder IN LISTS BRIMHOLD_AUTHORED_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${BRIMHOLD_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

find_file(BRIMHOLD_FONT Manrope-ExtraBold.ttf PATHS /usr/share/fonts/truetype/manrope REQUIRED)
configure_file(${BRIMHOLD_FONT} ${BRIMHOLD_ASSET_DIR}/Fonts/Text.ttf COPYONLY)
