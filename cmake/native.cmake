# Native build: the portable core, its GoogleTest tests, fuzz targets and
# benchmarks.

option(TN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TN_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(TN_BENCH "Build the benchmarks" OFF)

set(tn_instrument)
if(TN_SANITIZE)
    set(tn_instrument -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TN_FUZZ)
    set(tn_instrument -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options(${tn_instrument})
# tn_core was created before this file was included, so it does not take
# the directory's options; the core is what the sanitizers must see.
target_compile_options(tn_core PRIVATE ${tn_instrument})

set(posix_patterns)
foreach(dir IN LISTS TN_SUBSYSTEMS)
    list(APPEND posix_patterns ${dir}/posix/*.cpp)
endforeach()
tn_glob(TN_POSIX_SOURCES ${posix_patterns})
add_library(tn_posix STATIC ${TN_POSIX_SOURCES} tests/support/temp_dir.cpp)
target_link_libraries(tn_posix PUBLIC tn_core)

# The first-run samples, written from their description by our own writer.
add_library(tn_sample STATIC sample/sample_description.cpp)
target_link_libraries(tn_sample PUBLIC tn_core)
add_executable(tn_sample_writer sample/sample_writer.cpp)
target_link_libraries(tn_sample_writer PRIVATE tn_sample)

enable_testing()

if(NOT TN_FUZZ AND NOT TN_BENCH)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TN_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

    tn_glob(TN_CORE_TESTS tests/core/*_test.cpp)
    add_executable(core_tests ${TN_CORE_TESTS})
    target_link_libraries(core_tests PRIVATE tn_posix tn_sample gtest_main)
    target_compile_definitions(core_tests PRIVATE TN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    include(GoogleTest)
    gtest_discover_tests(core_tests DISCOVERY_TIMEOUT 60)

    # How `make run` lays out its run folder and what it builds.
    foreach(script IN ITEMS run_folder_test run_targets_test)
        add_test(NAME release.${script} COMMAND python3 -m unittest -v ${script}
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/release)
        set_tests_properties(release.${script} PROPERTIES ENVIRONMENT TN_SOURCE_DIR=${CMAKE_SOURCE_DIR} TIMEOUT 300)
    endforeach()

    # Every include against the folder graph in README.md.
    add_test(NAME include_graph COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/check-includes.py ${CMAKE_SOURCE_DIR})
    # The include check's own rules, on small trees of its own.
    add_test(NAME include_graph.rules COMMAND python3 -m unittest -v check_includes_test
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/tools)
    set_tests_properties(include_graph.rules PROPERTIES ENVIRONMENT TN_SOURCE_DIR=${CMAKE_SOURCE_DIR})
endif()

if(TN_FUZZ)
    tn_glob(TN_FUZZERS tests/fuzz/*_fuzz.cpp)
    foreach(src IN LISTS TN_FUZZERS)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE tn_posix)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()

if(TN_BENCH)
    find_package(benchmark REQUIRED)
    tn_glob(TN_BENCHES bench/*_bench.cpp)
    foreach(src IN LISTS TN_BENCHES)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE tn_posix benchmark::benchmark)
    endforeach()
endif()
