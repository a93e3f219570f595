# Where an installed copy lives under the prefix. Only the launcher is linked into bin/.
set(HAVREL_HOME lib/havrel)

add_custom_target(programs)

# Makes the library of one folder of src/, if it has sources, linking only the libraries named,
# and one executable in bin/ for each file in the folder's programs/.
function(havrel_folder folder)
  string(REPLACE "/" "_" library "havrel_${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB mains CONFIGURE_DEPENDS ${folder}/programs/*.cpp)
  list(REMOVE_ITEM sources ${mains})
  if(NOT sources)
    return()
  endif()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${library} PUBLIC ${ARGN})

  foreach(main ${mains})
    get_filename_component(program ${main} NAME_WE)
    add_executable(${program} ${main})
    target_link_libraries(${program} PRIVATE ${library})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${program})
    install(TARGETS ${program} DESTINATION ${HAVREL_HOME}/bin)
  endforeach()
endfunction()

# Makes the test executable of one folder of tests/, linking the libraries named.
function(havrel_tests folder)
  string(REPLACE "/" "_" executable "${folder}_tests")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${executable} ${sources})
  target_link_libraries(${executable} PRIVATE test_support ${ARGN})
  gtest_discover_tests(${executable} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()
