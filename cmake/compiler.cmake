if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${ULVO_WERROR})

# Fused multiply-adds round differently, and floats must agree between x86-64 and ARM.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

if(ULVO_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${ULVO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The sanitizers' checks make GCC see uninitialised reads that cannot happen, in the standard
    # library's own templates among others.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${ULVO_SANITIZE})
endif()

option(ULVO_FUZZ "Build the fuzz targets for libFuzzer, which takes clang" OFF)
if(ULVO_FUZZ)
    # RapidJSON's stack adds to a null pointer, which clang reports; tests/fuzz/ubsan.supp passes
    # over that one place, and a suppression only works on a check that may go on.
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-recover=pointer-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
