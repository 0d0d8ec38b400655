# The platform libraries, gathered behind one interface target that only the platform layer (and the tests
# and benchmarks that look at it from inside) link.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(GIFLIB REQUIRED IMPORTED_TARGET libgif)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_package(ZLIB REQUIRED)
set(FLTK_SKIP_FLUID ON)
find_package(FLTK REQUIRED MODULE)
find_package(Threads REQUIRED)
find_package(X11 REQUIRED)

add_library(lumdrv_platform_deps INTERFACE)
target_link_libraries(lumdrv_platform_deps INTERFACE
  SDL2::SDL2 PkgConfig::EPOXY PkgConfig::SDL2_IMAGE PkgConfig::SPNG PkgConfig::GIFLIB PkgConfig::SDL2_TTF
  PkgConfig::SNDFILE
  ZLIB::ZLIB ${FLTK_LIBRARIES} X11::X11 Threads::Threads)
target_include_directories(lumdrv_platform_deps INTERFACE ${FLTK_INCLUDE_DIR})
