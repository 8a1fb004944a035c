# Small helpers shared by the CMakeLists.txt files of the project.

# kovra_library(<target> [DIRECTORY dir] [LIBS ...])
# One static library from every .cpp of the folder (and its linux/ subfolder).
function(kovra_library target)
  cmake_parse_arguments(ARG "" "DIRECTORY" "LIBS" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       ${ARG_DIRECTORY}/*.cpp ${ARG_DIRECTORY}/*.h
       ${ARG_DIRECTORY}/linux/*.cpp ${ARG_DIRECTORY}/linux/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB all CONFIGURE_DEPENDS ${ARG_DIRECTORY}/*.cpp ${ARG_DIRECTORY}/*.h
         ${ARG_DIRECTORY}/linux/*.cpp ${ARG_DIRECTORY}/linux/*.h)
    add_library(${target} STATIC ${all})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    # A folder without sources yet still offers its target to its users.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# kovra_test_suite(<target> DIRECTORY dir [GUI] LIBS ...)
# One GoogleTest executable per test folder, discovered by CTest before it runs.
function(kovra_test_suite target)
  cmake_parse_arguments(ARG "GUI" "DIRECTORY" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIRECTORY}/*.cpp ${ARG_DIRECTORY}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE kv_test_main_gui)
  else()
    target_link_libraries(${target} PRIVATE kv_test_main_core)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} kv_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
      KOVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KOVRA_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
      KOVRA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# Collects every library a target links, through other targets of the project.
function(_kovra_collect_links target out)
  set(seen ${${out}})
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib AND NOT lib IN_LIST seen AND NOT lib MATCHES "-NOTFOUND$")
      list(APPEND seen ${lib})
      if(TARGET ${lib})
        get_target_property(imported ${lib} IMPORTED)
        if(NOT imported)
          _kovra_collect_links(${lib} seen)
        endif()
      endif()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# kovra_forbid_widgets(<targets>...): stops the configuration when a core
# library links Qt Widgets.
function(kovra_forbid_widgets)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      set(all "")
      _kovra_collect_links(${target} all)
      foreach(lib IN LISTS all)
        if(lib MATCHES "Qt6?::Widgets" OR lib MATCHES "Qt6?Widgets")
          message(FATAL_ERROR "${target} links ${lib}: the core libraries must not depend on Qt Widgets")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
