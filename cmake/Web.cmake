# The page: lumdrv.js and lumdrv.wasm with the built-in machine's files packed beside them (lumdrv.data,
# unpacked at / before the game starts, where the game looks for its program folder), and index.html.
# LUMDRV_WEB_DATA names the folder to pack: a program folder of the desktop build without its program.
# LUMDRV_WEB_USER_DATA, a user's machine folder, is unpacked where the game looks for the user's machines.
set(LUMDRV_WEB_DATA "" CACHE PATH "The machine files the page carries")
set(LUMDRV_WEB_USER_DATA "" CACHE PATH "The user's machines the page carries")
foreach(folder LUMDRV_WEB_DATA LUMDRV_WEB_USER_DATA)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} must name a folder of machine files to pack")
  endif()
endforeach()

# Emscripten's audio needs two of its library functions that this version leaves out.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json [=[["$autoResumeAudioContext","$dynCall"]]=])

set_target_properties(lumdrv PROPERTIES SUFFIX ".js")
target_link_options(lumdrv PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The game's frame loop runs unchanged: waiting for the next frame hands control back to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=128MB
  # The page learns when the game ends (its exit key, an unknown machine) and shows why.
  -sEXIT_RUNTIME
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
  "SHELL:--preload-file ${LUMDRV_WEB_DATA}@/"
  "SHELL:--preload-file ${LUMDRV_WEB_USER_DATA}@/home/web_user/.local/share/lumdrv")
set_property(TARGET lumdrv APPEND PROPERTY LINK_DEPENDS ${LUMDRV_WEB_DATA} ${LUMDRV_WEB_USER_DATA})
configure_file(src/platform/web/index.html ${LUMDRV_DIST_DIR}/index.html COPYONLY)
