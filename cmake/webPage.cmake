# The web page: the program built with Qt for WebAssembly, Qt's loader, a page of our own, the
# app manifest and the program's icons, the service worker that keeps them for later visits,
# and a compressed copy of each, put together in one folder to be served as it is.
set(KVARBIT_PAGE_DIR ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the page's files are put together")
set(KVARBIT_ICONS_TOOL "" CACHE FILEPATH "A desktop build's kvarbit-icons, which draws the page's icons")
if(NOT EXISTS "${KVARBIT_ICONS_TOOL}")
  message(FATAL_ERROR "KVARBIT_ICONS_TOOL must name a desktop build's kvarbit-icons")
endif()
# Debian's, whatever python3 comes first in the path: the scripts use its fontTools.
set(python /usr/bin/python3)

# The faces the windows draw with, Debian's own files (fonts-dejavu-core): DejaVu Sans for
# the user-interface font and the truth tables, its oblique for the About window's title,
# DejaVu Serif for the controls and the web address. Each is cut down to the characters of
# data/web/pageCharacters.txt (tests/app/tst_pageCharacters checks that every text the windows
# draw is among them): the whole Latin and Russian alphabets, as FreeType's auto-hinter measures
# a script by its letters, whichever the texts use, and a font without them would be hinted
# otherwise than the desktop's. The resources are not compressed, as the server compresses the
# whole program better.
set(pageCharacters ${PROJECT_SOURCE_DIR}/data/web/pageCharacters.txt)
set(pageFonts "")
foreach(face DejaVuSans DejaVuSans-Oblique DejaVuSerif)
  set(cut ${CMAKE_BINARY_DIR}/pageFonts/${face}.ttf)
  add_custom_command(OUTPUT ${cut}
    COMMAND ${python} ${PROJECT_SOURCE_DIR}/data/web/cutFont.py /usr/share/fonts/truetype/dejavu/${face}.ttf
            ${pageCharacters} ${cut}
    DEPENDS ${pageCharacters} ${PROJECT_SOURCE_DIR}/data/web/cutFont.py
    VERBATIM)
  list(APPEND pageFonts ${cut})
endforeach()
qt_add_resources(kvarbit pageFonts PREFIX /pageFonts BASE ${CMAKE_BINARY_DIR}/pageFonts FILES ${pageFonts}
  OPTIONS -no-compress)

# kvarbit_page(TARGET PROGRAM FOLDER [ALL]): a target that puts the program's page together in
# the folder: the page, Qt's loader, the program's script and WebAssembly, the manifest and
# icons, then the service worker and the compressed copies (data/web/finishPage.py). The
# program is linked for size: Binaryen's wasm-opt optimises the whole WebAssembly at -Oz.
function(kvarbit_page target program folder)
  target_link_options(${program} PRIVATE -Oz)
  set(PAGE_PROGRAM ${program})
  configure_file(data/web/index.html.in ${program}/index.html @ONLY)
  set(web ${PROJECT_SOURCE_DIR}/data/web)
  add_custom_target(${target} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/${program}/index.html
      ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js
      $<TARGET_FILE_DIR:${program}>/${program}.js $<TARGET_FILE_DIR:${program}>/${program}.wasm
      ${web}/manifest.webmanifest ${folder}
    COMMAND ${KVARBIT_ICONS_TOOL} --page ${folder}
    COMMAND ${python} ${web}/finishPage.py ${folder} ${web}/serviceWorker.js.in
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${program}/index.html ${web}/manifest.webmanifest
      ${web}/serviceWorker.js.in ${web}/finishPage.py
    VERBATIM)
  add_dependencies(${target} ${program})
endfunction()

kvarbit_page(page kvarbit ${KVARBIT_PAGE_DIR} ALL)

# The yardstick for the page's start-up: the bare Qt window of the benchmarks in a page made
# the same way (scripts/test-web builds it).
add_subdirectory(bench/bare)
qt_add_resources(bare_window barePageFonts PREFIX /pageFonts BASE ${CMAKE_BINARY_DIR}/pageFonts FILES ${pageFonts}
  OPTIONS -no-compress)
kvarbit_page(barePage bare_window ${CMAKE_BINARY_DIR}/bare)
