find_package(PkgConfig REQUIRED)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 egl libpng libunibreak)
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

foreach(library CLI11 CURL fmt Freetype GTest nlohmann_json OpenSSL pugixml SQLite3)
  find_package(${library} REQUIRED)
endforeach()
