# The page: lumdrv.js and lumdrv.wasm with the built-in machine's files packed beside them (lumdrv.data,
# unpacked at / before the game starts, where the game looks for its program folder), and index.html.
# LUMDRV_WEB_DATA names the folder to pack: a program folder of the desktop build without its program.
set(LUMDRV_WEB_DATA "" CACHE PATH "The machine files the page carries")
if(NOT IS_DIRECTORY "${LUMDRV_WEB_DATA}")
  message(FATAL_ERROR "LUMDRV_WEB_DATA must name the folder of the machine files to pack")
endif()

# Emscripten's audio needs two of its library functions that this version leaves out.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json [=[["$autoResumeAudioContext","$dynCall"]]=])

set_target_properties(lumdrv PROPERTIES SUFFIX ".js")
target_link_options(lumdrv PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The game's frame loop runs unchanged: waiting for the next frame hands control back to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=128MB
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
  --preload-file ${LUMDRV_WEB_DATA}@/)
set_property(TARGET lumdrv APPEND PROPERTY LINK_DEPENDS ${LUMDRV_WEB_DATA})
configure_file(src/platform/web/index.html ${LUMDRV_DIST_DIR}/index.html COPYONLY)
