# oribast_library(<folder-target> [DEPS targets...])
# One static library per source folder, from every .cpp in it.
function(oribast_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources} ${resources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # The bars, their gestures and the drop rules call each other across graphics, interaction and
  # dragdrop; a symbol first needed on the second pass over that cycle needs a third.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# oribast_test(<name> [DEPS targets...])
# One test executable per test folder, from every .cpp in it, registered with CTest.
find_library(ORIBAST_SQLITE_ODBC_DRIVER NAMES sqlite3odbc
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/odbc /usr/lib/odbc /usr/lib64/odbc NO_DEFAULT_PATH)
if(NOT ORIBAST_SQLITE_ODBC_DRIVER)
  set(ORIBAST_SQLITE_ODBC_DRIVER libsqlite3odbc.so)
endif()

# QT_APPLICATION: the run gets one QApplication (widget tests).
# USER_FOLDERS: the run keeps its settings and database in one temporary folder.
function(oribast_test name)
  cmake_parse_arguments(ARG "QT_APPLICATION;USER_FOLDERS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_QT_APPLICATION)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/QtApplication.cpp)
  endif()
  if(ARG_USER_FOLDERS)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/UserFoldersEnvironment.cpp)
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/KeepDriverLoaded.cpp)
  target_compile_definitions(${name} PRIVATE ORIBAST_SQLITE_ODBC_DRIVER="${ORIBAST_SQLITE_ODBC_DRIVER}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} oribast_testsupport GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# oribast_test_on_broker(<test> <broker> [FILTER pattern])
# Runs a test executable once more (only the tests the gtest filter picks, where one is given) with
# ORIBAST_TEST_BROKER=<broker>, which the test support reads to reach the working database another
# way. A run whose database cannot be reached exits with 77 and counts as skipped.
function(oribast_test_on_broker name broker)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(args)
  if(ARG_FILTER)
    set(args --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${name}_${broker} COMMAND ${name} ${args})
  get_test_property(${name} ENVIRONMENT environment)
  set_tests_properties(${name}_${broker} PROPERTIES
    ENVIRONMENT "${environment};ORIBAST_TEST_BROKER=${broker}" SKIP_RETURN_CODE 77)
endfunction()

# The working database through the SQLite ODBC driver as a named data source, so that the broker's
# two paths are both tested.
function(oribast_test_through_odbc name)
  oribast_test_on_broker(${name} odbc ${ARGN})
endfunction()

# The working database on the PostgreSQL server that the libpq variables of the environment name
# (the test script starts one of its own where it can), through PostgreSQL's ODBC driver.
function(oribast_test_on_postgresql name)
  oribast_test_on_broker(${name} postgresql ${ARGN})
endfunction()
