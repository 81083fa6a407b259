# The system's libraries. scripts/packages.txt names the Debian packages that provide them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# Loaded by name once needed, so that a program which links them does not load them, and all that they need, on
# its way to the first frame: only their headers count here.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
add_library(late_loaded_headers INTERFACE)
target_include_directories(late_loaded_headers SYSTEM INTERFACE ${SDL_MIXER_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(IMGUI REQUIRED imgui)

# The Android bridge needs only JNI's headers; no program links a JVM.
find_path(JAVA_HOME include/jni.h HINTS /usr/lib/jvm/default-java ENV JAVA_HOME REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)

# SDL's flags redefine feature macros, which would shut out the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
