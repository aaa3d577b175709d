# The Debian package, made by `cpack -G DEB` in the build folder: kvarbit_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME kvarbit)
set(CPACK_PACKAGE_VENDOR "The Kvarbit team")
set(CPACK_PACKAGE_CONTACT "${KVARBIT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching aid for digital logic: gates, adders and a latch")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KVARBIT_WEB_URL}")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_PACKAGE_DESCRIPTION "Kvarbit shows the seven basic logic gates (AND, OR, XOR, NOT, NAND, NOR and
XNOR), two half adders, a full adder and a set-reset latch of two NOR gates,
each as a circuit picture with its truth table. Students flip the inputs and
watch every signal change: a box on each wire shows its value.

The windows are in Russian. The package also holds kvarbit-pictures, which
writes the circuit pictures and whole windows as PNG, SVG or PDF files, and
the manual pages in English and in Russian.")
# The libraries' packages come from dpkg-shlibdeps. Qt's X11 platform plugin is only
# recommended by Qt's own package, and the windows name the DejaVu faces.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")

include(CPack)
