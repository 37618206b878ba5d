# The game in other languages. Each zembrolt_<code>.ts of this folder is made
# into zembrolt_<code>.qm by Qt's lrelease when the game is built (nothing made
# is kept in the sources), into translations/ of the build folder, beside the
# help pages of the languages (readme_<code>.htm); the game looks for them in
# translations/ of its data folder, where the install puts them too. Qt's own
# texts (the Yes and No of a box, the file dialogs) come from Qt's qtbase_<code>.qm:
# on Linux the system's (Debian's qt6-translations-l10n), while the Windows game
# folder carries those of its languages, taken from the same package (a .qm is
# the same file on every system).
# Every language is whole: a language with nothing translated fails its tests
# like any other fault. While the translators of a new language are at work,
# ON lets the tests pass over it until its first text is translated.
option(ZEMBROLT_SKIP_UNTRANSLATED "Tests pass over a language with no text translated yet" OFF)
find_program(ZEMBROLT_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin
             REQUIRED)
file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/zembrolt_*.ts)
file(GLOB help_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/readme_*.htm)
set(translations_folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${translations_folder})
set(translation_files)
foreach(source ${translation_sources})
  get_filename_component(stem ${source} NAME_WE)
  set(made ${translations_folder}/${stem}.qm)
  add_custom_command(OUTPUT ${made}
    COMMAND ${ZEMBROLT_LRELEASE} -silent ${source} -qm ${made}
    DEPENDS ${source}
    COMMENT "Making ${stem}.qm")
  list(APPEND translation_files ${made})
endforeach()
# The help pages go beside the translations; the Windows game folder also gets
# Qt's own translations of its languages there.
set(translation_copies ${help_pages})
if(WIN32)
  foreach(source ${translation_sources})
    get_filename_component(stem ${source} NAME_WE)
    string(REPLACE "zembrolt_" "/usr/share/qt6/translations/qtbase_" qtfile ${stem})
    if(EXISTS ${qtfile}.qm)
      list(APPEND translation_copies ${qtfile}.qm)
    endif()
  endforeach()
endif()
foreach(file ${translation_copies})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${translations_folder}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${translations_folder}/${name}
    DEPENDS ${file})
  list(APPEND translation_files ${translations_folder}/${name})
endforeach()
add_custom_target(translations ALL DEPENDS ${translation_files})

if(WIN32)
  install(FILES ${translation_files} DESTINATION translations)
  install(FILES /usr/share/doc/qt6-translations-l10n/copyright DESTINATION licenses/qttranslations
          RENAME copyright.txt)
else()
  install(FILES ${translation_files} DESTINATION ${ZEMBROLT_DATADIR}/translations)
endif()
