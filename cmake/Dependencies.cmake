# Every library comes from the system; tools/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED sdl2 SDL2_image SDL2_ttf glesv2 openal)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
