# Small helpers shared by every folder's CMakeLists.txt.

# hf_require_folder(DIR): DIR (below the source root) must hold a CMakeLists.txt.
function(hf_require_folder dir)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "hingefight: the folder ${dir} (or its CMakeLists.txt) is missing")
  endif()
endfunction()

# hf_library(NAME SOURCES... [DEPS libs...]): a static library of the game or the engine.
function(hf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hf_test(NAME SOURCES... [DEPS libs...]): one GoogleTest program; each test case is its own CTest
# test so that `ctest -j` spreads them over the cores.
function(hf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Every test runs through env with the same environment: no window, no sound device, and the
  # temporary folder under the build tree (tests/support), so nothing lands in the system's. (The
  # ENVIRONMENT property of discovered tests takes one variable only.)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TMPDIR=${HF_TEST_TEMP_ROOT}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
