# The web build: the game compiled by emscripten, linked with the libraries that tools/web-libraries.sh
# builds from Debian's sources, and fed with the files that the native build baked, since the baker
# runs on the build machine.

set(TOBRINO_BAKED "${PROJECT_SOURCE_DIR}/build/release" CACHE PATH "The native build whose baked files the web build takes")
set(TOBRINO_WEB_LIBRARIES "" CACHE PATH "The folder of the libraries that tools/web-libraries.sh builds")
if(NOT EXISTS "${TOBRINO_WEB_LIBRARIES}/built")
  message(FATAL_ERROR "The web build's libraries are missing: tools/web-libraries.sh builds them")
endif()
# A new set of libraries, behind the same link, configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TOBRINO_WEB_LIBRARIES}/built")

# Exceptions are caught, as on the desktop; emscripten only throws them unless told.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# No threads: a browser gives them only to a page that is cross-origin isolated, which a plain static
# host is not. The embedded files, the stack and the start-up's data need more than the first 16 MB of
# memory, and the pictures and music of a world come while the game runs, so it grows. WebGL 1 is OpenGL ES 2.
add_link_options(-sINITIAL_MEMORY=64MB -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1)

# Beside the program, for the site to serve: the game's licence and the notices of what the program is made
# with, the fonts and the sound font of the baked files, the libraries and emscripten's runtime.
include(cmake/Notices.cmake)
set(notices ${PROJECT_BINARY_DIR}/licences)
file(REMOVE_RECURSE ${notices})
file(GLOB library_notices ${TOBRINO_WEB_LIBRARIES}/share/doc/licences/*.txt)
file(COPY ${library_notices} DESTINATION ${notices})
foreach(package ${TOBRINO_BAKED_FROM} emscripten)
  file(COPY_FILE /usr/share/doc/${package}/copyright ${notices}/${package}.txt)
endforeach()
file(COPY_FILE ${PROJECT_SOURCE_DIR}/LICENSE ${notices}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
