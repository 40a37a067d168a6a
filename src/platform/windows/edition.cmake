# The Windows edition: the game and the replay tool as static .exe files, packed with data.dat, the
# modules and a README into kralovanka-windows.zip, which a player unpacks and plays from.
set(GAME_FILES ${GAME_FILE_NAMES} kralovanka.png)

# SDL's flags make a windowed program; the replay tool writes to its console.
target_link_options(kralovanka-replay PRIVATE -mconsole)

# Each program carries the game's icon (the .ico the native build draws beside data.dat), its
# version and the manifest, compiled by windres.
enable_language(RC)
set(ICON ${KRALOVANKA_GAME_FILES}/kralovanka.ico)
set(MANIFEST ${CMAKE_BINARY_DIR}/kralovanka.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kralovanka.manifest ${MANIFEST} @ONLY)
foreach(PROGRAM kralovanka kralovanka-replay)
  if(PROGRAM STREQUAL kralovanka)
    set(DESCRIPTION "KRALOVANKA, pohádková adventura")
    set(DESCRIPTION_EN "KRALOVANKA, a fairy-tale adventure")
  else()
    set(DESCRIPTION "KRALOVANKA podle skriptu, bez okna (pro hlášení chyb)")
    set(DESCRIPTION_EN "KRALOVANKA from a script, without a window (for bug reports)")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/program.rc.in ${CMAKE_BINARY_DIR}/${PROGRAM}.rc @ONLY)
  target_sources(${PROGRAM} PRIVATE ${CMAKE_BINARY_DIR}/${PROGRAM}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${PROGRAM}.rc PROPERTIES OBJECT_DEPENDS "${ICON};${MANIFEST}")
endforeach()

# Windows' own line ends, for Notepad.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.en.txt ${CMAKE_BINARY_DIR}/README.en.txt @ONLY NEWLINE_STYLE CRLF)
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/kralovanka)
set(ZIP ${CMAKE_BINARY_DIR}/kralovanka-windows.zip)
set(packed)
foreach(f ${GAME_FILES})
  list(APPEND packed ${KRALOVANKA_GAME_FILES}/${f})
endforeach()
add_custom_command(OUTPUT ${ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kralovanka> $<TARGET_FILE:kralovanka-replay> ${packed}
          ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/README.en.txt ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip kralovanka
  DEPENDS kralovanka kralovanka-replay ${packed} ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/README.en.txt
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing kralovanka-windows.zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${ZIP})
