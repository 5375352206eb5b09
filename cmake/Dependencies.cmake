# Third-party libraries, all from Debian packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(date REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)

# Libraries any folder may use in its headers.
add_library(tr_public_libs INTERFACE)
target_link_libraries(tr_public_libs INTERFACE Threads::Threads fmt::fmt spdlog::spdlog glm::glm)
target_compile_definitions(tr_public_libs INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL SPDLOG_FMT_EXTERNAL)

# What platform/ builds on, private to it (and to the tests of platform/): game folders reach these
# only through platform/.
add_library(tr_platform_libs INTERFACE)
target_include_directories(tr_platform_libs SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tr_platform_libs INTERFACE
  SQLite::SQLite3 pugixml::pugixml nlohmann_json::nlohmann_json CURL::libcurl date::date PkgConfig::BULLET
  ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})

# What render/ draws with, private to it.
add_library(tr_window_libs INTERFACE)
target_link_libraries(tr_window_libs INTERFACE SDL2::SDL2 PkgConfig::EPOXY PkgConfig::SDL2_MIXER PkgConfig::FREETYPE
  PkgConfig::HARFBUZZ PkgConfig::LIBPNG)
