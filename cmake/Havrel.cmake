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
  set_property(TARGET ${library} PROPERTY HAVREL_FOLDER ${folder})
  havrel_include_rule(src/${folder} ${folder} ${ARGN})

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
  havrel_include_rule(tests/${folder} "${folder}|support" test_support ${ARGN})
  gtest_discover_tests(${executable} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()

# The folders of our libraries among the targets named and those they link, directly or not. The
# link graph is the one statement of the layers; scripts/lint holds the includes to it.
function(havrel_reachable_folders result)
  set(folders)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending library)
    if(NOT TARGET ${library} OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    get_property(folder TARGET ${library} PROPERTY HAVREL_FOLDER)
    if(folder)
      list(APPEND folders ${folder})
    endif()
    get_property(links TARGET ${library} PROPERTY INTERFACE_LINK_LIBRARIES)
    list(APPEND pending ${links})
  endwhile()
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Notes, for scripts/lint, which folders the sources in `directory` may include: `own`, and the
# folders of the libraries that it links. The rules are written once every target is defined.
function(havrel_include_rule directory own)
  list(JOIN ARGN "," links)
  set_property(GLOBAL APPEND PROPERTY HAVREL_INCLUDE_RULES "${directory}:${own}:${links}")
endfunction()

# Writes the include rules as lines of a directory, a tab and the folders it may include joined by
# "|", in the build tree's include_rules.
function(havrel_write_include_rules)
  get_property(rules GLOBAL PROPERTY HAVREL_INCLUDE_RULES)
  set(text)
  foreach(rule ${rules})
    string(REPLACE ":" ";" parts "${rule}")
    list(POP_FRONT parts directory own links)
    string(REPLACE "," ";" links "${links}")
    havrel_reachable_folders(folders ${links})
    string(REPLACE "|" ";" own "${own}")
    list(PREPEND folders ${own})
    list(REMOVE_DUPLICATES folders)
    list(JOIN folders "|" allowed)
    string(APPEND text "${directory}\t${allowed}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/include_rules "${text}")
endfunction()
