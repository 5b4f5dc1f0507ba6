# An area of course code is the library course_<area>: every source under the current folder, except the layout
# contracts, which belong to the checker. The further arguments are the libraries it builds on.
function(add_course_area area)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/contract\\.cpp$")
  add_library(course_${area} STATIC ${sources})
  target_link_libraries(course_${area} PUBLIC ${ARGN} PRIVATE pinyin_warnings)
endfunction()

# Its tests are the program <area>_tests: every source in the current folder.
function(add_course_area_tests area)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  if(sources)
    add_executable(${area}_tests ${sources})
    target_compile_definitions(${area}_tests PRIVATE PINYIN_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
    target_link_libraries(${area}_tests PRIVATE test_support GTest::gtest_main pinyin_warnings)
    gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
