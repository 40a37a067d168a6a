# Run by the build (cmake -P) once the program is linked: writes the rest of the site beside it.
# The page learns the sizes of the files it loads; the service worker gets the version (a hash of
# every file of the site) and the list to keep; each file that compresses gets a .gz and a .br beside
# it for a server that sends those as they are.
# Variables: SITE_DIR, PAGE_DIR (this folder), ICON, LARGE_ICON, GZIP, BROTLI.
file(COPY_FILE ${ICON} ${SITE_DIR}/kralovanka.png)
file(COPY_FILE ${LARGE_ICON} ${SITE_DIR}/kralovanka-256.png)
file(COPY_FILE ${PAGE_DIR}/manifest.webmanifest ${SITE_DIR}/manifest.webmanifest)

set(sizes)
foreach(f kralovanka.wasm kralovanka.js kralovanka.data)
  file(SIZE ${SITE_DIR}/${f} size)
  list(APPEND sizes "\"${f}\": ${size}")
endforeach()
list(JOIN sizes ", " sizes)
file(READ ${PAGE_DIR}/index.html page)
string(REPLACE "@SITE_FILE_SIZES@" "{ ${sizes} }" page "${page}")
# The page's English, from the texts the tests spell-check.
file(READ ${PAGE_DIR}/texts.en.json english)
string(STRIP "${english}" english)
string(REPLACE "@SITE_TEXTS_EN@" "${english}" page "${page}")
file(WRITE ${SITE_DIR}/index.html "${page}")
# The English page's manifest: its words from the same texts, and it starts in English.
file(READ ${PAGE_DIR}/manifest.webmanifest manifest)
string(JSON tagline GET "${english}" tagline)
string(JSON manifest SET "${manifest}" description "\"${tagline}\"")
string(JSON manifest SET "${manifest}" lang "\"en\"")
string(JSON manifest SET "${manifest}" start_url "\"./?lang=en\"")
file(WRITE ${SITE_DIR}/manifest.en.webmanifest "${manifest}\n")

set(kept index.html kralovanka.js kralovanka.wasm kralovanka.data kralovanka.png kralovanka-256.png
  manifest.webmanifest manifest.en.webmanifest)
set(hashes)
foreach(f ${kept})
  file(SHA256 ${SITE_DIR}/${f} hash)
  string(APPEND hashes "${hash} ${f}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
set(names "\"./\"")
foreach(f ${kept})
  string(APPEND names ", \"${f}\"")
endforeach()
file(READ ${PAGE_DIR}/sw.js worker)
string(REPLACE "@SITE_VERSION@" "kralovanka-${version}" worker "${worker}")
string(REPLACE "@SITE_FILES@" "[${names}]" worker "${worker}")
file(WRITE ${SITE_DIR}/sw.js "${worker}")

foreach(f index.html kralovanka.js kralovanka.wasm kralovanka.data manifest.webmanifest manifest.en.webmanifest sw.js)
  execute_process(COMMAND ${GZIP} -9 -n -c ${SITE_DIR}/${f} OUTPUT_FILE ${SITE_DIR}/${f}.gz COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -f -o ${SITE_DIR}/${f}.br ${SITE_DIR}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
