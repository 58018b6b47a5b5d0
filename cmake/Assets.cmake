# Lays the assets out in share/brimhold beside bin/, where the programs look for them.
# Authored folders are linked rather than copied, so an edit shows at the next start.
set(BRIMHOLD_ASSET_DIR ${PROJECT_BINARY_DIR}/share/brimhold)
set(BRIMHOLD_AUTHORED_FOLDERS Data Models Pages Rigs Scenes Sprites Templates)

file(MAKE_DIRECTORY ${BRIMHOLD_ASSET_DIR})
foreach(folder IN LISTS BRIMHOLD_AUTHORED_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${BRIMHOLD_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

find_file(BRIMHOLD_FONT Manrope-ExtraBold.ttf PATHS /usr/share/fonts/truetype/manrope REQUIRED)
configure_file(${BRIMHOLD_FONT} ${BRIMHOLD_ASSET_DIR}/Fonts/Text.ttf COPYONLY)

# The baker stands apart from the engine and the game, so that changing them never bakes anything again.
brimhold_sources(baking_sources tools/soundbaker)
list(FILTER baking_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(soundbaking STATIC ${baking_sources})
target_include_directories(soundbaking PUBLIC tools)
target_link_libraries(soundbaking PRIVATE yaml-cpp)
target_compile_options(soundbaking PRIVATE -O2)
add_executable(soundbaker tools/soundbaker/main.cpp)
target_link_libraries(soundbaker PRIVATE soundbaking)

# Each file in a folder of assets/Sounds becomes the WAV of its name.
function(brimhold_bake_sounds)
    set(instruments ${PROJECT_SOURCE_DIR}/assets/Sounds/Instruments.yaml)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sounds/*/*.yaml)
    file(GLOB leftovers ${BRIMHOLD_ASSET_DIR}/Sounds/*.wav)
    file(MAKE_DIRECTORY ${BRIMHOLD_ASSET_DIR}/Sounds)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(clip ${BRIMHOLD_ASSET_DIR}/Sounds/${name}.wav)
        add_custom_command(OUTPUT ${clip} COMMAND soundbaker ${instruments} ${source} ${clip}
            DEPENDS soundbaker ${instruments} ${source} COMMENT "Baking ${name}" VERBATIM)
        list(APPEND clips ${clip})
        list(REMOVE_ITEM leftovers ${clip})
    endforeach()
    if(leftovers)
        file(REMOVE ${leftovers})
    endif()
    add_custom_target(sounds ALL DEPENDS ${clips})
endfunction()
brimhold_bake_sounds()
