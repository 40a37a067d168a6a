# The browser edition: the game as WebAssembly beside our own page, in one folder that any static web
# server can serve. data.dat and the modules are preloaded into the root of the in-memory file
# system, which is the game's working folder.
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)

set(preload)
foreach(f ${GAME_FILE_NAMES})
  list(APPEND preload "SHELL:--preload-file ${KRALOVANKA_GAME_FILES}/${f}@/${f}")
endforeach()

# SDL built outside Emscripten's ports calls these from its JavaScript. Named in a file: a "$" on the
# command line does not survive CMake's link script.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

set_target_properties(kralovanka PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR} SUFFIX .js)
target_link_options(kralovanka PRIVATE
  # The game's loops block (they wait for input, rest pauses); Asyncify lets them yield to the browser.
  -sASYNCIFY
  -sALLOW_MEMORY_GROWTH=1
  # The page starts the game from its button; the run's end shows the closing page.
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=1
  "-sEXPORTED_RUNTIME_METHODS=[callMain]"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  # The save folder in IndexedDB, read before the game starts.
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/save_folder.js"
  ${preload})
set_property(TARGET kralovanka APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/save_folder.js)
foreach(f ${GAME_FILE_NAMES})
  set_property(TARGET kralovanka APPEND PROPERTY LINK_DEPENDS ${KRALOVANKA_GAME_FILES}/${f})
endforeach()

# Our page and the game's icon for it.
add_custom_command(OUTPUT ${SITE_DIR}/index.html ${SITE_DIR}/kralovanka.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/index.html ${SITE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${KRALOVANKA_GAME_FILES}/kralovanka.png ${SITE_DIR}/kralovanka.png
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/index.html ${KRALOVANKA_GAME_FILES}/kralovanka.png
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${SITE_DIR}/index.html ${SITE_DIR}/kralovanka.png)
