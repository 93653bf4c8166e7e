# Windows build: tacknote.exe, notetrigger.exe and the Windows-side tests,
# run by CTest under Wine (the cross-compiling emulator).

enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
include(cmake/version.cmake)

add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)

set(TN_WIN_LIBS ole32 oleaut32 uuid comctl32 comdlg32 shell32 shlwapi winmm
    imm32 htmlhelp gdi32 user32 advapi32 winspool)

set(win_patterns framework/*.cpp)
foreach(dir IN LISTS TN_SUBSYSTEMS)
    list(APPEND win_patterns ${dir}/win/*.cpp)
endforeach()
tn_glob(TN_WIN_SOURCES ${win_patterns})
list(FILTER TN_WIN_SOURCES EXCLUDE REGEX "/winmain\\.cpp$")

add_library(tn_win STATIC ${TN_WIN_SOURCES})
target_link_libraries(tn_win PUBLIC tn_core ${TN_WIN_LIBS})
# tn_version.h and the manifests, for the resource scripts.
target_include_directories(tn_win PUBLIC ${TN_GENERATED_DIR})

# windres reports no dependencies of its own: the resource scripts are built
# again when a script they include, the ids, the art or the version written
# by the build (which goes into every resource that shows it) changes.
file(GLOB TN_RESOURCE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc ${CMAKE_SOURCE_DIR}/resources/*.h
     ${CMAKE_SOURCE_DIR}/resources/art/*)
list(APPEND TN_RESOURCE_INPUTS ${TN_GENERATED_DIR}/tn_version.h ${TN_GENERATED_DIR}/tacknote.manifest
     ${TN_GENERATED_DIR}/notetrigger.manifest)
set_source_files_properties(resources/tacknote.rc resources/tacknote_info.rc resources/notetrigger_info.rc
                            PROPERTIES OBJECT_DEPENDS "${TN_RESOURCE_INPUTS}")

# Only the two programs carry the manifest and the version resource.
add_executable(tacknote WIN32 shell/win/winmain.cpp resources/tacknote.rc resources/tacknote_info.rc)
target_link_libraries(tacknote PRIVATE tn_win)
target_include_directories(tacknote PRIVATE resources)

# The trigger links with nothing of the main program.
add_executable(notetrigger WIN32 trigger/notetrigger.cpp resources/notetrigger_info.rc)
target_link_libraries(notetrigger PRIVATE user32)
target_include_directories(notetrigger PRIVATE ${CMAKE_SOURCE_DIR}/resources ${TN_GENERATED_DIR})

# The help file beside the program, compiled from the pages in help/; the
# build lists what the compiled file holds in help/Tacknote.chm.txt. The
# same pages go beside it as plain HTML, help/index.htm first, for a
# browser where the help window shows nothing (Wine without Gecko).
find_program(TN_CHMCMD chmcmd REQUIRED)
find_program(TN_CHMLS chmls REQUIRED)
file(GLOB TN_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*)
set(TN_HELP_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Tacknote.chm)
set(TN_HELP_LISTING ${CMAKE_BINARY_DIR}/help/Tacknote.chm.txt)
set(TN_HELP_PAGES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help)
add_custom_command(
    OUTPUT ${TN_HELP_FILE} ${TN_HELP_LISTING} ${TN_HELP_PAGES}/index.htm
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/help/build-help.sh ${CMAKE_SOURCE_DIR}/help ${CMAKE_BINARY_DIR}/help/stage
            ${TN_HELP_FILE} ${TN_HELP_LISTING}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/help/plain-pages.py ${CMAKE_BINARY_DIR}/help/stage ${TN_HELP_PAGES}
    DEPENDS ${TN_HELP_SOURCES} ${CMAKE_SOURCE_DIR}/scripts/help/build-help.sh
            ${CMAKE_SOURCE_DIR}/scripts/help/chm_timestamps.py ${CMAKE_SOURCE_DIR}/scripts/help/plain-pages.py
    COMMENT "Compiling the help file Tacknote.chm and its plain pages"
    VERBATIM)
add_custom_target(helpfile ALL DEPENDS ${TN_HELP_FILE} ${TN_HELP_LISTING} ${TN_HELP_PAGES}/index.htm)

# Windows-side tests.
enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TN_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

tn_glob(TN_WIN_UNIT_TESTS tests/win/unit/*_test.cpp tests/win/unit/support/*.cpp)
add_executable(win_unit_tests ${TN_WIN_UNIT_TESTS} tests/win/kit/kit.cpp tests/win/kit/top_windows.cpp tests/win/kit/waits.cpp tests/win/kit/memo_files.cpp tests/win/kit/pixels.cpp
               tests/win/kit/screenshots.cpp tests/win/kit/file_dialog.cpp tests/win/kit/dialog_kit.cpp
               tests/win/kit/wide_strings.cpp
               tests/win/kit/data_fixtures.cpp resources/tacknote.rc)
target_link_libraries(win_unit_tests PRIVATE tn_win gtest_main)
target_include_directories(win_unit_tests PRIVATE resources tests/win/kit tests/win/unit/support)
target_compile_definitions(win_unit_tests PRIVATE TN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(win_unit_tests PRIVATE -mconsole)
add_dependencies(win_unit_tests helpfile)
gtest_add_tests(TARGET win_unit_tests TEST_LIST win_unit_list)
set_tests_properties(${win_unit_list} PROPERTIES TIMEOUT 120)

tn_glob(TN_E2E_KIT tests/win/kit/*.cpp)
add_library(tn_e2e_kit STATIC ${TN_E2E_KIT})
target_link_libraries(tn_e2e_kit PUBLIC tn_core gtest ${TN_WIN_LIBS})
target_include_directories(tn_e2e_kit PUBLIC resources tests/win/kit)
target_compile_definitions(tn_e2e_kit PUBLIC TN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

tn_glob(TN_E2E_TESTS tests/win/e2e/*_test.cpp)
add_executable(e2e_tests ${TN_E2E_TESTS})
target_link_libraries(e2e_tests PRIVATE tn_e2e_kit gtest_main psapi)
target_link_options(e2e_tests PRIVATE -mconsole)
add_dependencies(e2e_tests tacknote notetrigger tn_menu_probe tn_window_refusal tn_file_holder tn_peer)

# Another program holding files open, as backup and virus-scan tools do.
add_executable(tn_file_holder tests/win/kit/holder/file_holder.cpp)
target_link_options(tn_file_holder PRIVATE -mconsole)

# The test's hands on "the other PC", inside a Wine prefix of its own.
add_executable(tn_peer tests/win/kit/peer/peer_pc.cpp tests/win/kit/packed_dib.cpp)
target_include_directories(tn_peer PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/tests/win/kit)
target_link_options(tn_peer PRIVATE -mconsole)

# A save on a full disk, with the data folder on a small tmpfs that the
# script mounts (as root; skipped otherwise).
add_executable(full_disk_tests tests/win/disk/full_disk_test.cpp)
target_link_libraries(full_disk_tests PRIVATE tn_e2e_kit gtest_main)
target_link_options(full_disk_tests PRIVATE -mconsole)
add_dependencies(full_disk_tests tacknote)
add_test(NAME FullDiskTest.ASaveOnAFullDiskSaysSoAndLeavesTheOldFile
         COMMAND ${CMAKE_SOURCE_DIR}/tests/win/disk/run_full_disk.sh $<TARGET_FILE:full_disk_tests>
                 $<TARGET_FILE:tacknote>)
set_tests_properties(FullDiskTest.ASaveOnAFullDiskSaysSoAndLeavesTheOldFile PROPERTIES RUN_SERIAL TRUE TIMEOUT 300
                     SKIP_RETURN_CODE 77)

# A data folder that takes no file, on a read-only bind mount that the
# script makes (as root; skipped otherwise).
add_executable(read_only_folder_tests tests/win/disk/read_only_folder_test.cpp)
target_link_libraries(read_only_folder_tests PRIVATE tn_e2e_kit gtest_main)
target_link_options(read_only_folder_tests PRIVATE -mconsole)
add_dependencies(read_only_folder_tests tacknote)
add_test(NAME ReadOnlyFolderTest COMMAND ${CMAKE_SOURCE_DIR}/tests/win/disk/run_read_only_folder.sh
                                         $<TARGET_FILE:read_only_folder_tests>)
set_tests_properties(ReadOnlyFolderTest PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 SKIP_RETURN_CODE 77)

# The hook through which the end-to-end tests read the program's menus as
# they open (a menu can only be read inside its own process).
add_library(tn_menu_probe SHARED tests/win/kit/probe/menu_probe.cpp)
target_link_libraries(tn_menu_probe PRIVATE user32 imm32)
set_target_properties(tn_menu_probe PROPERTIES PREFIX "")
# The hook through which they make the system refuse a memo window.
add_library(tn_window_refusal SHARED tests/win/kit/probe/window_refusal.cpp)
target_link_libraries(tn_window_refusal PRIVATE user32)
target_include_directories(tn_window_refusal PRIVATE resources)
set_target_properties(tn_window_refusal PROPERTIES PREFIX "")
gtest_add_tests(TARGET e2e_tests TEST_LIST e2e_list)
# One Tacknote runs at a time per Wine prefix (the single-instance mutex).
set_tests_properties(${e2e_list} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
# The input method's tests: a Wine program connects to the input method
# named by XMODIFIERS in the Unix environment it inherits, which a test
# cannot change for the programs it starts (Wine hands them its own
# process's, not the Windows environment's).
set(ime_list ${e2e_list})
list(FILTER ime_list INCLUDE REGEX "^InputMethodTest\\.")
set_tests_properties(${ime_list} PROPERTIES ENVIRONMENT "XMODIFIERS=@im=ibus")

# The release: the help file's contents, the zip of `make dist`, and the
# program started from that zip unpacked into a fresh folder.
set(TN_RELEASE_ENV TN_SOURCE_DIR=${CMAKE_SOURCE_DIR} TN_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    TN_HELP_FILE=${TN_HELP_FILE} TN_HELP_LISTING=${TN_HELP_LISTING} TN_HELP_PAGES=${TN_HELP_PAGES})
add_test(NAME release.HelpFile COMMAND python3 -m unittest -v help_test
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/release)
add_test(NAME release.DistZip COMMAND python3 -m unittest -v dist_test
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/release)
add_test(NAME release.ProgramInfo COMMAND python3 -m unittest -v program_info_test
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/release)
tn_glob(TN_RELEASE_TESTS tests/win/release/*_test.cpp)
add_executable(release_tests ${TN_RELEASE_TESTS})
target_link_libraries(release_tests PRIVATE tn_e2e_kit gtest_main)
target_link_options(release_tests PRIVATE -mconsole)
add_dependencies(release_tests tacknote notetrigger helpfile)
add_test(NAME release.UnzippedRuns
         COMMAND ${CMAKE_SOURCE_DIR}/tests/release/run_unzipped.sh ${CMAKE_BINARY_DIR}/release-test
                 $<TARGET_FILE:release_tests>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/release)
set_tests_properties(release.HelpFile release.DistZip release.ProgramInfo release.UnzippedRuns PROPERTIES ENVIRONMENT "${TN_RELEASE_ENV}"
                     TIMEOUT 300)
set_tests_properties(release.UnzippedRuns PROPERTIES RUN_SERIAL TRUE)

# Windows-side benchmarks, run under Wine by `make bench`, and the floor
# program they measure the memo program against.
add_executable(floor_popups WIN32 bench/win/floor_popups.cpp)
target_link_libraries(floor_popups PRIVATE shell32 ole32 uuid)
tn_glob(TN_WIN_BENCHES bench/win/*_bench.cpp)
foreach(src IN LISTS TN_WIN_BENCHES)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} bench/win/bench_kit.cpp tests/win/kit/memo_files.cpp tests/win/kit/top_windows.cpp
                   resources/tacknote.rc)
    target_link_libraries(${name} PRIVATE tn_win)
    target_include_directories(${name} PRIVATE resources tests/win/kit)
    target_link_options(${name} PRIVATE -mconsole)
    add_dependencies(${name} tacknote floor_popups)
endforeach()
