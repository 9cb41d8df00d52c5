# Run as: cmake -DLUPDATE=<lupdate> -DLRELEASE=<lrelease> -DSOURCE_DIR=<ui folder>
#               -DWORK_DIR=<scratch folder> "-DTS_FILES=<a.ts;b.ts>" -P CheckTranslations.cmake
#
# Every text the windows show must be translated in every language: a copy
# of each .ts file is brought up to date with the sources (lupdate), so that
# a text added to the code but missing from the file shows up as unfinished,
# and lrelease must then report every text finished and none left out.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(
        COMMAND ${LUPDATE} -no-obsolete -locations none ${SOURCE_DIR} -ts ${copy}
        RESULT_VARIABLE lupdate_result OUTPUT_VARIABLE lupdate_output ERROR_VARIABLE lupdate_output)
    if(NOT lupdate_result EQUAL 0)
        string(APPEND failures "${name}: lupdate failed:\n${lupdate_output}\n")
        continue()
    endif()
    execute_process(
        COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/${name}.qm
        RESULT_VARIABLE lrelease_result OUTPUT_VARIABLE lrelease_output ERROR_VARIABLE lrelease_output)
    message(STATUS "${name}: ${lrelease_output}")
    if(NOT lrelease_result EQUAL 0)
        string(APPEND failures "${name}: lrelease failed:\n${lrelease_output}\n")
    elseif(NOT lrelease_output MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR CMAKE_MATCH_1 EQUAL 0)
        string(APPEND failures "${name}: unfinished translations:\n${lrelease_output}\n")
    elseif(lrelease_output MATCHES "[Ii]gnored|untranslated")
        string(APPEND failures "${name}: texts left out:\n${lrelease_output}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
