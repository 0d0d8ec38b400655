# cmake -DSOURCE=... -DDEST=... -P CopyIfAbsent.cmake: copies SOURCE to DEST unless DEST exists.
if(NOT EXISTS "${DEST}")
  get_filename_component(dir "${DEST}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}" "${DEST}")
endif()
