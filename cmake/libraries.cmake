# Third-party libraries. Their Debian packages are listed in scripts/debian-packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS DBus Gui Widgets)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(late_ffmpeg REQUIRED libavfilter libavdevice) # Not linked: see platform/late_library.h.
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sphinx REQUIRED IMPORTED_TARGET pocketsphinx sphinxbase)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)

# Debian's file for sphinxbase names an include folder that its package does not have.
list(REMOVE_ITEM sphinx_INCLUDE_DIRS /usr/include/sphinxbase)
set_target_properties(PkgConfig::sphinx PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${sphinx_INCLUDE_DIRS}")
find_path(SPEECH_MODEL_FOLDER cmudict-en-us.dict PATH_SUFFIXES share/pocketsphinx/model/en-us REQUIRED)

# These come without a pkg-config file.
add_library(spelling_rules INTERFACE)
target_link_libraries(spelling_rules INTERFACE flite_cmulex flite)

find_path(OPENCV_INCLUDE_FOLDER opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_path(CASCADE_FOLDER haarcascade_eye.xml PATH_SUFFIXES share/opencv4/haarcascades REQUIRED)
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_FOLDER})
target_link_libraries(opencv INTERFACE opencv_objdetect opencv_imgproc opencv_core)
