# Installation: the program and its tools in bin/, the default archives (built by
# quenwick-mkdata at build time) and the dataset in share/quenwick/, the desktop entry,
# the icon and the man pages where desktops and man find them.
include(GNUInstallDirs)

set(QUENWICK_ARCHIVE_DIR ${CMAKE_BINARY_DIR}/archives)
set(QUENWICK_ARCHIVES
  ${QUENWICK_ARCHIVE_DIR}/Data.rar
  ${QUENWICK_ARCHIVE_DIR}/RomImages.rar
  ${QUENWICK_ARCHIVE_DIR}/CrystalAnim.rar
  ${QUENWICK_ARCHIVE_DIR}/quenwick.png)
file(GLOB QUENWICK_DATASET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dataset/*)
add_custom_command(
  OUTPUT ${QUENWICK_ARCHIVES}
  COMMAND quenwick-mkdata ${QUENWICK_ARCHIVE_DIR} ${CMAKE_SOURCE_DIR}/dataset
  DEPENDS quenwick-mkdata ${QUENWICK_DATASET_FILES}
  COMMENT "Building the default archives"
  VERBATIM)
add_custom_target(quenwick-archives ALL DEPENDS ${QUENWICK_ARCHIVES})

install(TARGETS quenwick quenwick-mkdata RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quenwick-chains)
  install(TARGETS quenwick-chains RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${QUENWICK_ARCHIVE_DIR}/Data.rar ${QUENWICK_ARCHIVE_DIR}/RomImages.rar
              ${QUENWICK_ARCHIVE_DIR}/CrystalAnim.rar
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quenwick)
# The dataset beside them, so that an installed quenwick-mkdata can rebuild the archives.
install(FILES ${QUENWICK_DATASET_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quenwick/dataset)

install(FILES ${CMAKE_SOURCE_DIR}/dist/quenwick.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUENWICK_ARCHIVE_DIR}/quenwick.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

install(FILES ${CMAKE_SOURCE_DIR}/dist/org.example.quenwick.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages and the changelog compressed as Debian installs them (gzip -n: no name or
# time in the header, so the bytes depend on the text alone).
set(QUENWICK_GZIPPED)
foreach(command quenwick quenwick-mkdata quenwick-chains)
  if(TARGET ${command} AND EXISTS ${CMAKE_SOURCE_DIR}/dist/man/${command}.1)
    set(gz ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
    add_custom_command(OUTPUT ${gz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/dist/man/${command}.1 ${gz}
      DEPENDS ${CMAKE_SOURCE_DIR}/dist/man/${command}.1 VERBATIM)
    list(APPEND QUENWICK_GZIPPED ${gz})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
set(gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/dist/debian/changelog ${gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/debian/changelog VERBATIM)
list(APPEND QUENWICK_GZIPPED ${gz})
add_custom_target(quenwick-gzipped ALL DEPENDS ${QUENWICK_GZIPPED})
install(FILES ${CMAKE_SOURCE_DIR}/dist/debian/copyright ${gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenwick)

if(QUENWICK_BUILD_TESTS)
  # The installed commands run with nothing of the source tree in their environment.
  set(QUENWICK_INSTALL_TEST_ENV "QT_QPA_PLATFORM=offscreen" "LC_ALL=C" "LANG=C"
      "FONTCONFIG_FILE=${QUENWICK_TEST_FONTCONFIG}")
  add_test(NAME Install.IntoAScratchPrefixAndStartThere
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Install.IntoAScratchPrefixAndStartThere PROPERTIES
    ENVIRONMENT "${QUENWICK_INSTALL_TEST_ENV}" TIMEOUT 300)
  add_test(NAME Commands.AnswerHelpAndVersionAndRefuseUnknownOptions
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/commands_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Commands.AnswerHelpAndVersionAndRefuseUnknownOptions PROPERTIES
    ENVIRONMENT "${QUENWICK_INSTALL_TEST_ENV}" TIMEOUT 300)
  add_test(NAME Archives.ComeOutTheSameOnEveryRun
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/reproducible_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Archives.ComeOutTheSameOnEveryRun PROPERTIES
    ENVIRONMENT "${QUENWICK_INSTALL_TEST_ENV}" TIMEOUT 300)
endif()
