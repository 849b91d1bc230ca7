# The Debian package, made by CPack from the install rules above (scripts/package.sh):
# build/quenwick_VERSION_ARCH.deb, installed under /usr. Its library dependencies come
# from dpkg-shlibdeps; what the program loads without linking it (the Qt platform
# plugins, FluidSynth, the fonts of its font roles, a General MIDI sound font) is named
# here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quenwick developers <quenwick@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference browser for the Game Boy Pokemon games")
# CPack puts the summary first and indents these lines; an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quenwick shows the species, moves, items and places of the first two
generations of the Game Boy Pokemon games (Red and Blue, Yellow, Gold and
Silver, Crystal), with a stat calculator, a catch-ratio calculator and a
finder of the breeding chains that pass an egg move on.

The package holds the program, its default data archives and the dataset
they are built from, quenwick-mkdata to rebuild them and quenwick-chains
to search breeding chains from a terminal.")
# Not "games": Debian keeps that section for games, installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quenwick.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FluidSynth is opened at run time (its package is named after its SONAME:
# libfluidsynth.so.3 is in libfluidsynth3).
string(REGEX REPLACE "^(lib.+)\\.so\\.([0-9]+)$" "\\1\\2" QUENWICK_FLUIDSYNTH_PACKAGE
  ${QUENWICK_FLUIDSYNTH_SONAME})
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-dejavu-core, fonts-noto-mono, ${QUENWICK_FLUIDSYNTH_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
