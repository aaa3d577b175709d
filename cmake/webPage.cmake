# The web page: the program built with Qt for WebAssembly, Qt's loader, a page of our own and
# the program's icon, put together in one folder to be served as it is.
set(KVARBIT_PAGE_DIR ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the page's files are put together")
set(KVARBIT_PAGE_ICON "" CACHE FILEPATH
  "The program's icon as a 32 x 32 PNG file, as a desktop build's kvarbit-icons draws it")
if(NOT EXISTS "${KVARBIT_PAGE_ICON}")
  message(FATAL_ERROR "KVARBIT_PAGE_ICON must name the program's icon as a PNG file")
endif()

# The faces the windows draw with, Debian's own files (fonts-dejavu-core): DejaVu Sans for
# the user-interface font and the truth tables, its oblique for the About window's title,
# DejaVu Serif for the controls and the web address.
set(pageFonts DejaVuSans.ttf DejaVuSans-Oblique.ttf DejaVuSerif.ttf)
list(TRANSFORM pageFonts PREPEND /usr/share/fonts/truetype/dejavu/)
qt_add_resources(kvarbit pageFonts PREFIX /pageFonts BASE /usr/share/fonts/truetype/dejavu FILES ${pageFonts})

# kvarbit_page(TARGET PROGRAM FOLDER [ALL]): a target that puts the program's page together in
# the folder: the page, Qt's loader, the program's script and WebAssembly, the icon.
function(kvarbit_page target program folder)
  set(PAGE_PROGRAM ${program})
  configure_file(data/web/index.html.in ${program}/index.html @ONLY)
  add_custom_target(${target} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/${program}/index.html
      ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js
      $<TARGET_FILE_DIR:${program}>/${program}.js $<TARGET_FILE_DIR:${program}>/${program}.wasm ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${KVARBIT_PAGE_ICON} ${folder}/kvarbit.png
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${program}/index.html
    VERBATIM)
  add_dependencies(${target} ${program})
endfunction()

kvarbit_page(page kvarbit ${KVARBIT_PAGE_DIR} ALL)

# The yardstick for the page's start-up: the bare Qt window of the benchmarks in a page made
# the same way (scripts/test-web builds it).
add_subdirectory(bench/bare)
kvarbit_page(barePage bare_window ${CMAKE_BINARY_DIR}/bare)
