# The texts' catalogues: translations/languages lists the languages, one a line; each has its Qt
# catalogue translations/labirinti_CODE.ts, made into a .qm by lrelease and built into the program
# under :/i18n. The Italian words are the source (src/levels/texts_it.cpp); labirinti_it.ts holds
# only their plural forms. `cmake --build --preset release --target update_translations` runs
# lupdate: a new or changed Italian text reaches every catalogue, unfinished until translated.

set(LABIRINTI_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(LABIRINTI_TEXT_SOURCES ${PROJECT_SOURCE_DIR}/src/levels/texts_it.cpp)

file(STRINGS ${LABIRINTI_TRANSLATIONS_DIR}/languages language_lines REGEX "^[^#]" ENCODING UTF-8)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LABIRINTI_TRANSLATIONS_DIR}/languages)
set(language_list "")
set(LABIRINTI_LANGUAGE_CODES "")
foreach(line IN LISTS language_lines)
  if(NOT line MATCHES "^([A-Z][A-Za-z]*)[ \t]+([a-z][a-z_A-Z]*)[ \t]+([^ \t]+)[ \t]+(ltr|rtl)[ \t]+([^\"\\]+)$")
    message(FATAL_ERROR "translations/languages: each line is 'Name code voice ltr|rtl own name', not '${line}'")
  endif()
  set(right_to_left false)
  if(CMAKE_MATCH_4 STREQUAL "rtl")
    set(right_to_left true)
  endif()
  string(APPEND language_list "LABIRINTI_LANGUAGE(${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\", ${right_to_left}, \"${CMAKE_MATCH_5}\")\n")
  list(APPEND LABIRINTI_LANGUAGE_CODES ${CMAKE_MATCH_2})
endforeach()
list(GET LABIRINTI_LANGUAGE_CODES 0 first_code)
if(NOT first_code STREQUAL "it")
  message(FATAL_ERROR "translations/languages: Italian, the source, is the first line")
endif()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/levels/languages.inc CONTENT "${language_list}")

# Qt's own tools (Debian: qt6-l10n-tools), before any older ones on the PATH.
find_program(LABIRINTI_LUPDATE NAMES lupdate lupdate-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin
             NO_DEFAULT_PATH)
find_program(LABIRINTI_LUPDATE NAMES lupdate-qt6 lupdate REQUIRED)
find_program(LABIRINTI_LRELEASE NAMES lrelease lrelease-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin
             NO_DEFAULT_PATH)
find_program(LABIRINTI_LRELEASE NAMES lrelease-qt6 lrelease REQUIRED)

# lupdate's command for one catalogue: the source language's keeps only the plural forms.
function(labirinti_lupdate_command code out)
  set(ts ${LABIRINTI_TRANSLATIONS_DIR}/labirinti_${code}.ts)
  set(only "")
  if(code STREQUAL "it")
    set(only -pluralonly)
  endif()
  set(${out} ${LABIRINTI_LUPDATE} -silent -locations none ${only} -source-language it -target-language ${code}
      ${LABIRINTI_TEXT_SOURCES} -ts ${ts} PARENT_SCOPE)
endfunction()

set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(LABIRINTI_QM_FILES "")
set(update_commands "")
foreach(code IN LISTS LABIRINTI_LANGUAGE_CODES)
  set(ts ${LABIRINTI_TRANSLATIONS_DIR}/labirinti_${code}.ts)
  labirinti_lupdate_command(${code} lupdate_command)
  # A language just added to the list starts with a catalogue of every text, unfinished.
  if(NOT EXISTS ${ts})
    execute_process(COMMAND ${lupdate_command} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  list(APPEND update_commands COMMAND ${lupdate_command})
  set(qm ${qm_dir}/labirinti_${code}.qm)
  add_custom_command(OUTPUT ${qm}
                     COMMAND ${LABIRINTI_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
                     DEPENDS ${ts} VERBATIM)
  list(APPEND LABIRINTI_QM_FILES ${qm})
endforeach()
add_custom_target(update_translations ${update_commands}
                  COMMENT "lupdate: the Italian texts into every catalogue in translations/" VERBATIM)
