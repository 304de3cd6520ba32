# Third-party libraries. Their Debian packages are listed in scripts/debian-packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)

pkg_check_modules(toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(avfilter REQUIRED IMPORTED_TARGET libavfilter)
pkg_check_modules(avdevice REQUIRED IMPORTED_TARGET libavdevice)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sphinx REQUIRED IMPORTED_TARGET pocketsphinx sphinxbase)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)

# Debian's file for sphinxbase names an include folder that its package does not have.
list(REMOVE_ITEM sphinx_INCLUDE_DIRS /usr/include/sphinxbase)
set_target_properties(PkgConfig::sphinx PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${sphinx_INCLUDE_DIRS}")
