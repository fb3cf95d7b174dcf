# The browser build finds SDL2 and adplug's OPL emulator where scripts/build-web-deps.sh built them
# from Debian's source packages, under the same target names pkg-config gives the desktop build.
set(VELANTRIX_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "SDL2 and adplug built for the web (scripts/build-web-deps.sh)")
if(NOT EXISTS "${VELANTRIX_WEB_DEPS}/lib/libSDL2.a" OR NOT EXISTS "${VELANTRIX_WEB_DEPS}/lib/libadplug-opl.a")
  message(FATAL_ERROR "SDL2 and adplug for the web are missing in ${VELANTRIX_WEB_DEPS}: run bash scripts/build-web-deps.sh")
endif()
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${VELANTRIX_WEB_DEPS}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${VELANTRIX_WEB_DEPS}/lib/libSDL2.a")
add_library(PkgConfig::ADPLUG INTERFACE IMPORTED)
target_include_directories(PkgConfig::ADPLUG INTERFACE "${VELANTRIX_WEB_DEPS}/include")
target_link_libraries(PkgConfig::ADPLUG INTERFACE "${VELANTRIX_WEB_DEPS}/lib/libadplug-opl.a")
set(SDL2_FOUND TRUE)
set(ADPLUG_FOUND TRUE)

# The single-header image reader and writer (libstb-dev) sit in /usr/include, which the
# WebAssembly sysroot does not search; a copy of just those two headers is searched instead.
foreach(h stb_image.h stb_image_write.h)
  configure_file(/usr/include/stb/${h} ${CMAKE_BINARY_DIR}/stb-include/stb/${h} COPYONLY)
endforeach()
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/stb-include)
