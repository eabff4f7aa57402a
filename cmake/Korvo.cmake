# korvo_library(<name> SOURCES ... [DEPS ...])
# One library per source folder, static (shared with KORVO_SHARED_LIBS); headers are included as
# "engine/task/Task.h" from src/.
function(korvo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    if(KORVO_SHARED_LIBS)
      add_library(${name} SHARED ${ARG_SOURCES})
    else()
      add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# korvo_test(<name> SOURCES ... [DEPS ...] [COST <n>] [SHARD_FACTOR <k>])
# A GoogleTest program registered with CTest: test by test, or, with KORVO_TEST_SHARDS at N > 0, as
# N CTest tests <name>/<i>, GoogleTest's shards of the program, each running its share of the
# tests in one process (what `make test` does: a sanitized process's start costs about as much as
# a short test). The timeout only ends a test that hangs: it is set for a sanitizer build on a
# loaded machine (a test waits on frames or conditions, each with its own ceiling, never on the
# clock). COST marks a program whose tests run for tens of seconds: a parallel ctest without
# timings of an earlier run (a fresh build) starts them first instead of ending on them.
# SHARD_FACTOR runs a program of many such tests as k times as many shards, so that no one shard
# holds the suite's end (nor comes near its timeout).
function(korvo_test name)
  cmake_parse_arguments(ARG "" "COST;SHARD_FACTOR" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  if(NOT ARG_SHARD_FACTOR)
    set(ARG_SHARD_FACTOR 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvo_testsupport GTest::gtest GTest::gmock)
  if(KORVO_TEST_SHARDS GREATER 0)
    math(EXPR shards "${KORVO_TEST_SHARDS} * ${ARG_SHARD_FACTOR}")
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}/${shard} COMMAND ${name})
      set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT 900 COST ${ARG_COST}
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    # The test list is read when ctest starts, not after each link: building starts no sanitized
    # program.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT 600 COST ${ARG_COST})
  endif()
  if(KORVO_PCH)
    # Set at the end of the top folder: the engine's first tests are defined before tests/support.
    # (A deferred call expands its arguments when it runs: the name goes in now.)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL
      set_target_properties [[${name}]] PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM korvo_testsupport)")
  endif()
endfunction()

# korvo_masterdata_test(<name> SOURCES ... [COST <n>])
# A test program over the sample master-data database with the real builder and content server:
# it reads the build's outputs, named by compile definitions.
function(korvo_masterdata_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES" ${ARGN})
  korvo_test(${name} SOURCES ${ARG_SOURCES} COST ${ARG_COST}
    DEPS masterdata korvo_masterdata_builder korvo_localserver korvo_testsupport_http httplib::httplib)
  target_compile_definitions(${name} PRIVATE
    KORVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KORVO_MASTERDATA_SCHEMA_SQL="${MASTERDATA_SCHEMA_SQL}"
    KORVO_MASTERDATA_DATABASE="${MASTERDATA_DATABASE}"
    KORVO_MASTERDATA_PASSWORD="${KORVO_MASTERDATA_PASSWORD}"
    KORVO_SERVER_BINARY="$<TARGET_FILE:korvo-server>")
  add_dependencies(${name} masterdata_database korvo-server)
endfunction()

# korvo_startup_test_setup(<test target>)
# What the start-up's tests read: the built-in catalogue (the popups' templates), the sample master
# rows (the audio manager), the real local back end and a loopback review server (the title's
# sequence), the sample configuration and the build's assets bucket (the road to its end).
function(korvo_startup_test_setup name)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/assets)
  target_link_libraries(${name} PRIVATE korvo_testsupport_localserver korvo_testsupport_http)
  target_compile_definitions(${name} PRIVATE
    KORVO_MASTERDATA_DATABASE="${MASTERDATA_DATABASE}" KORVO_MASTERDATA_PASSWORD="${KORVO_MASTERDATA_PASSWORD}"
    KORVO_SERVER_BINARY="$<TARGET_FILE:korvo-server>" KORVO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    KORVO_ASSET_BUCKET="${CMAKE_BINARY_DIR}/content/buckets/assets")
  add_dependencies(${name} builtin_asset_catalogue masterdata_database korvo-server asset_bucket)
endfunction()
