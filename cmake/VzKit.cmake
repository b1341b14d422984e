# Strict warnings on the project's own targets only.
function(vzkit_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports std::string concatenations as overlapping or
  # out-of-bounds copies (known false positives, depending on what was
  # inlined, which the precompiled headers and the tests' -O1 change), and
  # -Werror would turn them into a failed build; they stay warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-error=array-bounds
                           -Wno-error=stringop-overflow -Wno-error=stringop-overread)
  endif()
endfunction()

# Qt's headers, which the window's code, the command line and their tests
# include nearly everywhere, parsed once per target instead of once per file:
# parsing them is about three fifths of such a file's compile time.
option(VZKIT_PRECOMPILED_HEADERS "Precompile Qt's headers for the targets that use Qt" ON)
function(vzkit_precompile_qt target)
  if(EMSCRIPTEN OR NOT VZKIT_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <vector>
    <QAbstractButton> <QApplication> <QImage> <QLabel> <QMouseEvent> <QPainter> <QPointer>
    <QString> <QTimer> <QWidget>)
endfunction()

# A subsystem library from every .cpp file in the calling folder. The
# subsystem libraries must stay free of Qt.
function(vzkit_core_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    vzkit_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# One GoogleTest program from every .cpp file in the calling folder.
function(vzkit_test_program name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VZKIT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # The tests' own code, table-driven GoogleTest cases, compiles in about
  # half the time at -O1 with line tables only, and runs as fast; the
  # program's libraries they test keep the build type's optimisation.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${name} PRIVATE -O1 -g1)
  endif()
  if("vzkit_platform" IN_LIST ARG_DEPENDS OR "vzkit_cli" IN_LIST ARG_DEPENDS)
    vzkit_precompile_qt(${name})
  endif()
  vzkit_warnings(${name})
  # Separate properties: the discovered tests would split a list value.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}"
                                  ENVIRONMENT_MODIFICATION "${VZKIT_SANITIZER_ENVIRONMENT}")
endfunction()
