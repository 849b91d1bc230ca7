# The tests see only the faces of the program's font roles (src/ui/Style.h): a
# fontconfig file of their own lists a folder holding just those font files, so no
# other installed font can make a test pass or fail. The files come from the Debian
# packages named below, which scripts/install-deps.sh installs.
set(QUENWICK_FONT_PACKAGES fonts-dejavu-core fonts-noto-mono)
set(QUENWICK_FONT_FILES
  dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf
  noto/NotoSansMono-Regular.ttf noto/NotoSansMono-Bold.ttf)
set(QUENWICK_FONT_SEARCH_DIR "/usr/share/fonts/truetype" CACHE PATH
    "Folder holding the dejavu/ and noto/ font folders the tests use")

set(QUENWICK_TEST_FONT_DIR "${CMAKE_BINARY_DIR}/test-fonts")
file(REMOVE_RECURSE "${QUENWICK_TEST_FONT_DIR}/files")
file(MAKE_DIRECTORY "${QUENWICK_TEST_FONT_DIR}/files")
foreach(font IN LISTS QUENWICK_FONT_FILES)
  set(path "${QUENWICK_FONT_SEARCH_DIR}/${font}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The tests need ${path}: install ${QUENWICK_FONT_PACKAGES} "
                        "(sh scripts/install-deps.sh)")
  endif()
  get_filename_component(name "${font}" NAME)
  file(CREATE_LINK "${path}" "${QUENWICK_TEST_FONT_DIR}/files/${name}" SYMBOLIC COPY_ON_ERROR)
endforeach()

# Slight hinting and antialiasing, as Debian's own fontconfig sets them, so that the
# metrics the tests measure are those of a desktop.
set(QUENWICK_TEST_FONTCONFIG "${QUENWICK_TEST_FONT_DIR}/fonts.conf")
file(WRITE "${QUENWICK_TEST_FONTCONFIG}" "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>${QUENWICK_TEST_FONT_DIR}/files</dir>
  <cachedir>${QUENWICK_TEST_FONT_DIR}/cache</cachedir>
  <match target=\"pattern\">
    <edit name=\"hinting\" mode=\"append\"><bool>true</bool></edit>
    <edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>
    <edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>
  </match>
</fontconfig>
")
