# Windows build: tacknote.exe, notetrigger.exe and the Windows-side tests,
# run by CTest under Wine (the cross-compiling emulator).

enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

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

add_executable(tacknote WIN32 shell/win/winmain.cpp resources/tacknote.rc)
target_link_libraries(tacknote PRIVATE tn_win)
target_include_directories(tacknote PRIVATE resources)

# The trigger links with nothing of the main program.
add_executable(notetrigger WIN32 trigger/notetrigger.cpp)
target_link_libraries(notetrigger PRIVATE user32)
target_include_directories(notetrigger PRIVATE ${CMAKE_SOURCE_DIR})

# Windows-side tests.
enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TN_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

tn_glob(TN_WIN_UNIT_TESTS tests/win/unit/*_test.cpp tests/win/unit/support/*.cpp)
add_executable(win_unit_tests ${TN_WIN_UNIT_TESTS} tests/win/kit/kit.cpp tests/win/kit/memo_files.cpp tests/win/kit/pixels.cpp
               resources/tacknote.rc)
target_link_libraries(win_unit_tests PRIVATE tn_win gtest_main)
target_include_directories(win_unit_tests PRIVATE resources tests/win/kit tests/win/unit/support)
target_compile_definitions(win_unit_tests PRIVATE TN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(win_unit_tests PRIVATE -mconsole)
gtest_add_tests(TARGET win_unit_tests TEST_LIST win_unit_list)
set_tests_properties(${win_unit_list} PROPERTIES TIMEOUT 120)

tn_glob(TN_E2E_KIT tests/win/kit/*.cpp)
tn_glob(TN_E2E_TESTS tests/win/e2e/*_test.cpp)
add_executable(e2e_tests ${TN_E2E_TESTS} ${TN_E2E_KIT})
target_link_libraries(e2e_tests PRIVATE tn_core gtest_main ${TN_WIN_LIBS})
target_include_directories(e2e_tests PRIVATE resources tests/win/kit)
target_compile_definitions(e2e_tests PRIVATE TN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(e2e_tests PRIVATE -mconsole)
add_dependencies(e2e_tests tacknote notetrigger tn_menu_probe)

# The hook through which the end-to-end tests read the program's menus as
# they open (a menu can only be read inside its own process).
add_library(tn_menu_probe SHARED tests/win/kit/probe/menu_probe.cpp)
target_link_libraries(tn_menu_probe PRIVATE user32)
set_target_properties(tn_menu_probe PROPERTIES PREFIX "")
gtest_add_tests(TARGET e2e_tests TEST_LIST e2e_list)
# One Tacknote runs at a time per Wine prefix (the single-instance mutex).
set_tests_properties(${e2e_list} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)

# Windows-side benchmarks, run under Wine by `make bench`.
tn_glob(TN_WIN_BENCHES bench/win/*_bench.cpp)
foreach(src IN LISTS TN_WIN_BENCHES)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} tests/win/kit/memo_files.cpp resources/tacknote.rc)
    target_link_libraries(${name} PRIVATE tn_win)
    target_include_directories(${name} PRIVATE resources tests/win/kit)
    target_link_options(${name} PRIVATE -mconsole)
    add_dependencies(${name} tacknote)
endforeach()
