# The kinds of target that the folders are made of.

# lyrabee_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# Makes lyrabee_<name> from every source below the calling folder, except main.cpp and *_test.cpp.
function(lyrabee_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")
  if(NOT sources)
    add_library(lyrabee_${name} INTERFACE)
    target_link_libraries(lyrabee_${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(lyrabee_${name} STATIC ${sources})
  target_link_libraries(lyrabee_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Compiles a target for speed, sanitized builds included.
function(lyrabee_optimise target)
  target_compile_options(${target} PRIVATE $<IF:$<CONFIG:Sanitize>,-O1,-O2>)
endfunction()

# lyrabee_program(<name> <libraries>...) makes a program from the calling folder's main.cpp.
function(lyrabee_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
  target_compile_definitions(${name} PRIVATE LYRABEE_VERSION="${PROJECT_VERSION}")
  if(name MATCHES "^lyrabee(-drive)?$")
    add_dependencies(${name} lyrabee_sounds)
  endif()
endfunction()

# lyrabee_tests(<folder> <libraries>...) makes <folder>_tests from every *_test.cpp below tests/<folder>.
function(lyrabee_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_compile_options(${folder}_tests PRIVATE -O0)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} lyrabee_test_support GTest::gmock GTest::gtest_main)
  if(NOT folder MATCHES "^(base|platform|engine|texts|server)$")
    add_dependencies(${folder}_tests lyrabee_sounds)
  endif()
  # The long runs ("Full" begins the name of the suite or the test) may take an hour, such as a play of the
  # whole course; every other test that takes longer than 15 minutes has hung.
  set(long_runs "Full*:*.Full*:*/Full*")
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${long_runs}"
                       PROPERTIES TIMEOUT 900 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${long_runs}"
                       PROPERTIES TIMEOUT 10800 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
