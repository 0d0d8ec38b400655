# The platform libraries of the browser build, built for WebAssembly by scripts/web-libs under one prefix
# (LUMDRV_WEB_LIBS), gathered behind the same interface target as the desktop's. The browser itself stands
# in for the OpenGL loader and FLTK: src/platform/web/include holds their few declarations the platform
# layer still sees.
set(LUMDRV_WEB_LIBS "" CACHE PATH "Install prefix of the libraries built for the browser")
if(NOT IS_DIRECTORY "${LUMDRV_WEB_LIBS}")
  message(FATAL_ERROR "LUMDRV_WEB_LIBS must name the prefix scripts/web-libs printed")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${LUMDRV_WEB_LIBS})
find_package(SDL2 REQUIRED CONFIG PATHS ${LUMDRV_WEB_LIBS}/lib/cmake/SDL2 NO_DEFAULT_PATH)

add_library(lumdrv_platform_deps INTERFACE)
foreach(library SDL2_image spng gif sndfile mpg123 mp3lame z)
  find_library(LUMDRV_WEB_${library} NAMES ${library} PATHS ${LUMDRV_WEB_LIBS}/lib NO_DEFAULT_PATH REQUIRED)
  target_link_libraries(lumdrv_platform_deps INTERFACE ${LUMDRV_WEB_${library}})
endforeach()
target_link_libraries(lumdrv_platform_deps INTERFACE SDL2::SDL2-static)
# Seen by every target, as the desktop's libraries' headers are from the system's include folder.
include_directories(SYSTEM ${LUMDRV_WEB_LIBS}/include ${LUMDRV_WEB_LIBS}/include/SDL2
                    ${CMAKE_SOURCE_DIR}/src/platform/web/include)
target_compile_definitions(lumdrv_platform_deps INTERFACE SPNG_STATIC)

# The game's errors are exceptions, caught where the desktop program catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
