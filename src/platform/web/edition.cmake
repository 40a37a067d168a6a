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

# Built for size: the download is what a player waits for, and nothing the game does is near the
# browser's speed (bench/web_figures.sh measures the music's rendering). The setting of the whole
# folder, so that every object file is compiled so.
foreach(lang C CXX)
  string(REGEX REPLACE "-O[0-9sz]" "-Oz" CMAKE_${lang}_FLAGS_RELEASE "${CMAKE_${lang}_FLAGS_RELEASE}")
endforeach()

set_target_properties(kralovanka PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR} SUFFIX .js)
target_link_options(kralovanka PRIVATE
  -Oz
  # The game's loops block (they wait for input, rest pauses); Asyncify lets them yield to the browser.
  # The libraries never wait (the window's waits are ours, in window_host.cpp and folders.cpp), so
  # they are not instrumented, though their indirect calls make Asyncify think they might.
  -sASYNCIFY
  "-sASYNCIFY_REMOVE=['std::*','SDL_*','GLES2_*','Emscripten_*','libxmp_*','xmp_*']"
  -sALLOW_MEMORY_GROWTH=1
  # The page starts the game from its button; the run's end shows the closing page.
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=1
  "-sEXPORTED_RUNTIME_METHODS=[callMain]"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  # The save folder in IndexedDB, read before the game starts.
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/save_folder.js"
  # The kept game copied into IndexedDB once more as the page is left.
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/kept_game.js"
  # Touch: taps on the game, and a page that keeps still under the fingers.
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/touch.js"
  # The save taken out of the page into a file, and a file brought in for the game to judge.
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/save_transfer.js"
  ${preload})
set_property(TARGET kralovanka APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/save_folder.js
  ${CMAKE_CURRENT_LIST_DIR}/kept_game.js ${CMAKE_CURRENT_LIST_DIR}/touch.js ${CMAKE_CURRENT_LIST_DIR}/save_transfer.js)
foreach(f ${GAME_FILE_NAMES})
  set_property(TARGET kralovanka APPEND PROPERTY LINK_DEPENDS ${KRALOVANKA_GAME_FILES}/${f})
endforeach()

# The rest of the site: our page, the icons, the web manifest, the service worker, and each file
# compressed beside itself.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
set(KRALOVANKA_LARGE_ICON ${KRALOVANKA_GAME_FILES}/../icons/256x256/apps/kralovanka.png CACHE FILEPATH
  "The game's icon at 256x256, from the native build's icon theme")
set(site_sources ${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_CURRENT_LIST_DIR}/sw.js
  ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest ${CMAKE_CURRENT_LIST_DIR}/texts.en.json
  ${CMAKE_CURRENT_LIST_DIR}/site.cmake
  ${KRALOVANKA_GAME_FILES}/kralovanka.png ${KRALOVANKA_LARGE_ICON})
add_custom_command(OUTPUT ${SITE_DIR}/index.html ${SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DPAGE_DIR=${CMAKE_CURRENT_LIST_DIR}
          -DICON=${KRALOVANKA_GAME_FILES}/kralovanka.png -DLARGE_ICON=${KRALOVANKA_LARGE_ICON}
          -DGZIP=${GZIP} -DBROTLI=${BROTLI} -P ${CMAKE_CURRENT_LIST_DIR}/site.cmake
  DEPENDS kralovanka ${site_sources}
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${SITE_DIR}/index.html ${SITE_DIR}/sw.js)
