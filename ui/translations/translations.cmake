# The program's translations: one .ts file per language, kept in the
# repository. lrelease turns them into .qm files, which are compiled into the
# program under :/i18n; the target BriskoUiStart_lupdate brings the .ts files
# up to date with the texts in the sources. The languages are those of
# BRISKO_LANGUAGES (the top CMakeLists.txt).
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(BRISKO_TRANSLATIONS ${BRISKO_LANGUAGES})
list(TRANSFORM BRISKO_TRANSLATIONS PREPEND ${PROJECT_SOURCE_DIR}/ui/translations/brisko_)
list(TRANSFORM BRISKO_TRANSLATIONS APPEND .ts)
set_property(GLOBAL PROPERTY BRISKO_TRANSLATIONS ${BRISKO_TRANSLATIONS})

file(GLOB_RECURSE BRISKO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h)
qt_add_lupdate(BriskoUiStart
    TS_FILES ${BRISKO_TRANSLATIONS}
    SOURCES ${BRISKO_TRANSLATED_SOURCES}
    OPTIONS -no-obsolete -locations none)
qt_add_lrelease(BriskoUiStart
    TS_FILES ${BRISKO_TRANSLATIONS}
    QM_FILES_OUTPUT_VARIABLE brisko_qm_files)

# The .qm files as a resource of the static library itself (registered by
# Q_INIT_RESOURCE in interface_language.cpp), so that every program linking
# it, the tests among them, finds them.
set(brisko_qm_entries "")
foreach(qm IN LISTS brisko_qm_files)
    get_filename_component(qm_name ${qm} NAME)
    string(APPEND brisko_qm_entries "    <file alias=\"${qm_name}\">${qm}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/brisko_translations.qrc
    CONTENT "<RCC>\n<qresource prefix=\"/i18n\">\n${brisko_qm_entries}</qresource>\n</RCC>\n")
qt_add_resources(brisko_translation_sources ${CMAKE_CURRENT_BINARY_DIR}/brisko_translations.qrc)
target_sources(BriskoUiStart PRIVATE ${brisko_translation_sources})
