# oribast_source_files(<out> <folder>...)
# Every file matching the patterns under the folders, sub-folders included, except those under a
# sub-folder with a CMakeLists.txt of its own: that sub-folder is a target of its own.
function(oribast_source_files out)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PATTERNS" ${ARGN})
  set(found)
  foreach(folder IN LISTS ARG_FOLDERS)
    set(globs)
    foreach(pattern IN LISTS ARG_PATTERNS)
      list(APPEND globs ${folder}/${pattern})
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list_file IN LISTS own_lists)
      get_filename_component(own_folder ${list_file} DIRECTORY)
      list(FILTER files EXCLUDE REGEX "^${own_folder}/")
    endforeach()
    list(APPEND found ${files})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# oribast_library(<target> [FOLDERS folders...] [DEPS targets...] [PRIVATE_DEPS targets...])
# One static library from every .cpp and .qrc under its folder and the FOLDERS (relative to src/),
# sub-folders included. The folders are recorded on the target for the layering checks.
function(oribast_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND folders ${PROJECT_SOURCE_DIR}/src/${folder})
  endforeach()
  oribast_source_files(sources FOLDERS ${folders} PATTERNS *.cpp *.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  oribast_layering_owner(${name} ${folders})
endfunction()

# oribast_layering_owner(<target> <folders>...)
# The target owns the folders: a file under them belongs to it, unless a nearer folder is owned.
function(oribast_layering_owner name)
  set_property(TARGET ${name} APPEND PROPERTY ORIBAST_FOLDERS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ORIBAST_LAYERED_TARGETS ${name})
endfunction()

# oribast_test(<name> [DEPS targets...] [EXCLUDE sub-folders...])
# One test executable per test folder, from every .cpp under it, registered with CTest. Sub-folders
# with a CMakeLists.txt of their own are left out, as are the EXCLUDE sub-folders, whose sources the
# folder builds into other targets.
find_library(ORIBAST_SQLITE_ODBC_DRIVER NAMES sqlite3odbc
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/odbc /usr/lib/odbc /usr/lib64/odbc NO_DEFAULT_PATH)
if(NOT ORIBAST_SQLITE_ODBC_DRIVER)
  set(ORIBAST_SQLITE_ODBC_DRIVER libsqlite3odbc.so)
endif()

# QT_APPLICATION: the run gets one QApplication (widget tests).
# USER_FOLDERS: the run keeps its settings and database in one temporary folder.
function(oribast_test name)
  cmake_parse_arguments(ARG "QT_APPLICATION;USER_FOLDERS" "" "DEPS;EXCLUDE" ${ARGN})
  oribast_source_files(sources FOLDERS ${CMAKE_CURRENT_SOURCE_DIR} PATTERNS *.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(ARG_QT_APPLICATION)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/QtApplication.cpp)
  endif()
  if(ARG_USER_FOLDERS)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/UserFoldersEnvironment.cpp)
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/KeepDriverLoaded.cpp)
  target_compile_definitions(${name} PRIVATE ORIBAST_SQLITE_ODBC_DRIVER="${ORIBAST_SQLITE_ODBC_DRIVER}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} oribast_testsupport GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  oribast_layering_owner(${name} ${CMAKE_CURRENT_SOURCE_DIR})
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
