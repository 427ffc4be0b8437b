# The packer, and the target that turns assets/ into package/ with it (see docs/assets.md).
find_package(PNG REQUIRED)
find_package(Threads REQUIRED)
find_file(BODY_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto REQUIRED)
find_file(NUMBER_FONT NAMES SmileySans-Oblique.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/smiley-sans REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

# It shares the package's format with the engine but does not link it, so work on the engine never rebuilds it.
sources_in(packer_sources tools/pack)
add_executable(supermarket-pack tools/pack/main.cpp ${packer_sources}
  src/engine/assets/Files.cpp src/engine/assets/Manifest.cpp src/engine/core/Strings.cpp)
target_compile_definitions(supermarket-pack PRIVATE MARKET_SOUND_FONT="${SOUND_FONT}")
target_include_directories(supermarket-pack PRIVATE src tools)
target_link_libraries(supermarket-pack PRIVATE
  fmt::fmt nlohmann_json::nlohmann_json OpenSSL::Crypto PkgConfig::zstd PNG::PNG pugixml::pugixml Threads::Threads)
# Every build waits for it, so it runs at full speed whatever the build type.
target_compile_options(supermarket-pack PRIVATE -O2 -fno-sanitize=all)

set(package_folder ${CMAKE_BINARY_DIR}/package)
configure_file(${BODY_FONT} ${package_folder}/fonts/body.ttc COPYONLY)
configure_file(${NUMBER_FONT} ${package_folder}/fonts/number.ttf COPYONLY)

add_custom_target(package-assets ALL
  COMMAND supermarket-pack ${CMAKE_SOURCE_DIR}/assets ${package_folder} ${CMAKE_BINARY_DIR}/pack-cache
  COMMENT "Packing assets")
