# What an installed Kvarbit brings on a free desktop besides its programs: the desktop entry,
# the AppStream metadata, the manual pages (English, and Russian under ru/) and the Debian
# documents, each named or filled in from the build's settings.
set(KVARBIT_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${KVARBIT_APPLICATION_ID}.desktop)
set(KVARBIT_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/${KVARBIT_APPLICATION_ID}.metainfo.xml)
set(KVARBIT_MAN_PAGES kvarbit.1 kvarbit-pictures.1)
set(KVARBIT_RUSSIAN_MAN_PAGES ru/kvarbit.1 ru/kvarbit-pictures.1)
configure_file(kvarbit.desktop.in ${KVARBIT_DESKTOP_FILE} @ONLY)
# The developer's own reverse domain name: the application's without its last part.
string(REGEX REPLACE "\\.[^.]*$" "" KVARBIT_DEVELOPER_ID ${KVARBIT_APPLICATION_ID})
configure_file(kvarbit.metainfo.xml.in ${KVARBIT_METAINFO_FILE} @ONLY)

# The release date as a changelog wants it: "Wed, 16 Dec 2026 12:00:00 +0000".
execute_process(COMMAND date -u -R -d "${KVARBIT_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE KVARBIT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)

# Manual pages and the changelog are installed compressed, without a time stamp or a name
# in the header (-n), so that the same sources give the same package.
set(compressed)
foreach(page ${KVARBIT_MAN_PAGES} ${KVARBIT_RUSSIAN_MAN_PAGES})
  configure_file(man/${page}.in ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
endforeach()
foreach(file ${KVARBIT_MAN_PAGES} ${KVARBIT_RUSSIAN_MAN_PAGES} changelog)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/${file} > ${file}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
    VERBATIM)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(compressedDocs ALL DEPENDS ${compressed})

install(FILES ${KVARBIT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${KVARBIT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kvarbit.1.gz ${CMAKE_CURRENT_BINARY_DIR}/kvarbit-pictures.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where man finds them for a Russian locale, and for `man -L ru`.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ru/kvarbit.1.gz ${CMAKE_CURRENT_BINARY_DIR}/ru/kvarbit-pictures.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
# Under the package's name, where Debian looks for them, not the capitalised project's.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kvarbit)
