# The Debian package of the install rules: `cpack --config build/CPackConfig.cmake
# -G DEB` or `cmake --build build --target package`, either way into build/.
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "The Quorvex developers")
set(CPACK_PACKAGE_CONTACT "The Quorvex developers <maintainers@quorvex.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorvex.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "posting statistics per poster from web forum index pages")
# Lines of at most 80 characters; an empty line parts two paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvex is for people who moderate or study web forums. Paste a forum's"
  "index pages into it and it counts the posts and views of every poster and"
  "their share of the forum's: a post list ordered by posts or by views, two"
  "popularity lists, an all-data screen that ranks every poster in six"
  "categories, a plain-text rankings report and an HTML table of the list."
  ""
  "The command quorvex prints the same lists and the report for scripts,"
  "without a display.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_GENERATOR DEB)
# The debug information stays in the build folder, not in the package.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries both programs link, with their versions, come from
# dpkg-shlibdeps (among them libgumbo1, the HTML parser that reads saved pages
# for `quorvex text`); the window program links the web engine itself, whose
# libraries bring its helper process (libqt6webenginecore6-bin) and data.
# What Qt loads by name at run time it cannot see: the X11 platform plugin
# ships with libqt6gui6, but a Wayland session without XWayland needs the
# Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# A source package leaves out the build folders and the repository itself.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/[.]git$" "/build/" "/build-[^/]*/")

include(CPack)
