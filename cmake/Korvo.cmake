# korvo_library(<name> SOURCES ... [DEPS ...])
# One static library per source folder; headers are included as "engine/task/Task.h" from src/.
function(korvo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# korvo_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest program registered with CTest, test by test. The timeout only ends a test that hangs:
# it is set for a sanitizer build on a loaded machine (a test waits on frames or conditions, each
# with its own ceiling, never on the clock).
function(korvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvo_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# korvo_masterdata_test(<name> SOURCES ...)
# A test program over the sample master-data database with the real builder and content server:
# it reads the build's outputs, named by compile definitions.
function(korvo_masterdata_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  korvo_test(${name} SOURCES ${ARG_SOURCES}
    DEPS masterdata korvo_masterdata_builder korvo_localserver korvo_testsupport_http httplib::httplib)
  target_compile_definitions(${name} PRIVATE
    KORVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KORVO_MASTERDATA_SCHEMA_SQL="${MASTERDATA_SCHEMA_SQL}"
    KORVO_MASTERDATA_DATABASE="${MASTERDATA_DATABASE}"
    KORVO_MASTERDATA_PASSWORD="${KORVO_MASTERDATA_PASSWORD}"
    KORVO_SERVER_BINARY="$<TARGET_FILE:korvo-server>")
  add_dependencies(${name} masterdata_database korvo-server)
endfunction()
