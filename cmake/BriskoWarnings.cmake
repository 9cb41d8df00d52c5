# One place for the compiler flags that every target shares: strict warnings
# (errors with BRISKO_WARNINGS_AS_ERRORS), and the sanitizers when
# BRISKO_SANITIZE is on. Every target links brisko_build_flags.
add_library(brisko_build_flags INTERFACE)
target_compile_options(brisko_build_flags INTERFACE -Wall -Wextra -Wpedantic)
if(BRISKO_WARNINGS_AS_ERRORS)
    target_compile_options(brisko_build_flags INTERFACE -Werror)
endif()

if(BRISKO_SANITIZE)
    target_compile_options(brisko_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(brisko_build_flags INTERFACE -fsanitize=address,undefined)
endif()
