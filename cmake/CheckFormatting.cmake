# Run as: cmake -DSOURCE_DIR=<checkout> -P CheckFormatting.cmake
#
# Every C++ file of the project must read as clang-format writes it with the
# project's .clang-format. The files are those git knows of, committed or not
# yet (what .gitignore leaves out, such as build folders, is not the
# project's); outside a git checkout, every .cpp and .h outside build/.
# The check needs clang-format 14, which scripts/setup.sh installs: other
# versions lay out some code differently, so they would find faults in
# formatted files or pass unformatted ones.
cmake_minimum_required(VERSION 3.25)

find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format 14 is not installed (scripts/setup.sh installs it).")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
    message(FATAL_ERROR "The formatting is that of clang-format 14; ${CLANG_FORMAT} is ${version}")
endif()

set(listed "")
set(from_git FALSE)
find_program(GIT NAMES git)
if(GIT)
    execute_process(
        COMMAND ${GIT} -C ${SOURCE_DIR} ls-files --cached --others --exclude-standard -- *.cpp *.h
        RESULT_VARIABLE git_result OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_result EQUAL 0)
        set(from_git TRUE)
        string(REPLACE "\n" ";" listed "${listed}")
    endif()
endif()
if(NOT from_git)
    file(GLOB_RECURSE listed RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
    list(FILTER listed EXCLUDE REGEX "^(build|obj-[^/]*)/")
endif()

# A file deleted but not yet committed as deleted is still listed.
set(files "")
foreach(file IN LISTS listed)
    if(NOT file STREQUAL "" AND EXISTS ${SOURCE_DIR}/${file})
        list(APPEND files ${file})
    endif()
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No C++ files found in ${SOURCE_DIR}.")
endif()

execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE format_result ERROR_VARIABLE format_output)
if(NOT format_result EQUAL 0)
    string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" faults "${format_output}")
    set(unformatted "")
    foreach(fault IN LISTS faults)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${fault}")
        list(APPEND unformatted ${file})
    endforeach()
    list(REMOVE_DUPLICATES unformatted)
    list(JOIN unformatted " " unformatted)
    message("${format_output}")
    message(FATAL_ERROR "Not formatted as .clang-format says; format them with:\n"
                        "  clang-format -i ${unformatted}")
endif()
message(STATUS "${count} C++ files formatted as .clang-format says.")
