# Small helpers shared by the CMakeLists.txt files of the project.

# Precompiled headers: the Qt, standard and test headers almost every source
# includes are parsed once instead of once per file, which keeps a fresh
# build on a small machine short. One precompiled header of each kind (core,
# widgets, each with or without GoogleTest) is built by a small host library
# and reused by every target of that kind: a header of this size takes about
# 200 MB on disk, once per target it would take gigabytes. The host carries
# the same Qt libraries, so the macros its header depends on match every
# user's. KOVRA_PCH=OFF turns them off.
option(KOVRA_PCH "Precompile the common Qt and standard headers" ON)
function(kovra_precompile_headers target)
  cmake_parse_arguments(ARG "GUI;TEST" "" "" ${ARGN})
  if(NOT KOVRA_PCH)
    return()
  endif()
  set(host kv_pch_core)
  if(ARG_GUI)
    set(host kv_pch_gui)
  endif()
  if(ARG_TEST)
    string(APPEND host _test)
  endif()
  if(NOT TARGET ${host})
    set(headers <QString> <QStringList> <QList> <QHash> <QObject> <QDateTime> <QFile> <QDir>
        <atomic> <functional> <memory> <mutex> <string> <vector>)
    set(libs Qt6::Core Threads::Threads)
    if(ARG_GUI)
      list(APPEND headers <QWidget> <QPainter>)
      list(APPEND libs Qt6::Gui Qt6::Widgets)
    endif()
    if(ARG_TEST)
      list(APPEND headers <gtest/gtest.h>)
      list(APPEND libs GTest::gtest)
    endif()
    set(source "${PROJECT_BINARY_DIR}/${host}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Host of a shared precompiled header.\n")
    add_library(${host} STATIC EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(${host} PRIVATE ${libs})
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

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
    if("Qt6::Widgets" IN_LIST ARG_LIBS)
      kovra_precompile_headers(${target} GUI)
    else()
      kovra_precompile_headers(${target})
    endif()
  else()
    # A folder without sources yet still offers its target to its users.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# What CTest allows one test, in seconds. A test of tests/program_runs lets
# one run of the built program take up to 600 s under `timeout` and waits
# 60 s beyond that (tests/program_runs/program_run.h, which checks it
# against this value): the limit lies above both, so a run that hangs is
# ended and reported by the test itself. The test command (scripts/dev)
# passes the same value as the default of any other test.
set(KOVRA_TEST_TIMEOUT_SECONDS 900)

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
  if(ARG_GUI)
    kovra_precompile_headers(${target} GUI TEST)
  else()
    kovra_precompile_headers(${target} TEST)
  endif()
  target_compile_definitions(${target} PRIVATE
      KOVRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KOVRA_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
      KOVRA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${KOVRA_TEST_TIMEOUT_SECONDS}
      LABELS ${target})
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

# kovra_version_block(<target>)
# Gives a program its version block: the bytes
#   \0KVVERSIONINFO\0FileVersion=<KOVRA_FILE_VERSION>\0LegalCopyright=<KOVRA_LEGAL_COPYRIGHT>\0\0
# in a generated source, as an array the compiler and linker must keep
# (used, retain) and that the program can reach through KovraVersionBlock().
# The bytes are written as numbers, so no text of the values can end the
# array or change its escapes.
function(kovra_version_block target)
  set(parts "KVVERSIONINFO" "FileVersion=${KOVRA_FILE_VERSION}"
            "LegalCopyright=${KOVRA_LEGAL_COPYRIGHT}")
  set(hex "00")
  foreach(part IN LISTS parts)
    string(HEX "${part}" part_hex)
    string(APPEND hex "${part_hex}00")
  endforeach()
  string(APPEND hex "00")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp")
  file(CONFIGURE OUTPUT "${file}" CONTENT
"// Generated by kovra_version_block(): the program's version block.
extern \"C\" {
__attribute__((used, retain)) const unsigned char kovra_version_block_bytes[] = {${bytes}};
}
const unsigned char *KovraVersionBlock() { return kovra_version_block_bytes; }
" @ONLY)
  target_sources(${target} PRIVATE "${file}")
endfunction()

# kovra_language_topic(<target> <topic>)
# Compiles the translations of one text topic, resources/lang/<topic>_<code>.ts
# for every language besides English, with lrelease and embeds the .qm files
# in <target> under ":/lang/". The language subsystem loads every
# ":/lang/*_<code>.qm" it finds, so a new topic needs its .ts files and this
# one line in the CMakeLists.txt of the library that owns its texts.
function(kovra_language_topic target topic)
  set(qm_files "")
  foreach(lang de fr it ro)
    set(ts "${PROJECT_SOURCE_DIR}/resources/lang/${topic}_${lang}.ts")
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/lang/${topic}_${lang}.qm")
    add_custom_command(OUTPUT "${qm}"
        COMMAND Qt6::lrelease -silent "${ts}" -qm "${qm}"
        DEPENDS "${ts}" Qt6::lrelease
        COMMENT "Compiling translations ${topic}_${lang}"
        VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  qt_add_resources(${target} "kovra_lang_${topic}"
      PREFIX "/lang"
      BASE "${CMAKE_CURRENT_BINARY_DIR}/lang"
      FILES ${qm_files})
endfunction()

# kovra_check_layers(): stops the configuration when a source under src/
# includes a folder that sits above its own in the stack
#   platform <- shared <- language <- store <- startup <- engine <- update
#   <- controls <- ui <- editor, options, viewers, update/gui <- app
# (the programs kovra-send-mail, kovra-updater, kovra-help and
# kvsettingsconverter stand beside app). A gui/ folder sits beside its
# folder; folders on the same level do not include each other.
function(kovra_check_layers)
  set(levels platform=0 shared=1 language=2 store=3 startup=4 engine=5 update=6 controls=7 ui=8
      editor=9 options=9 viewers=9 update/gui=9 app=10 sendmail=10 updater=10 help=10
      settingsconverter=10)
  foreach(entry IN LISTS levels)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 level)
    set(level_${name} ${level})
  endforeach()
  # The level of a folder: update/gui has its own, every other gui/ folder
  # that of its parent.
  macro(_kovra_layer_of folder out)
    set(${out} "")
    if(DEFINED level_${folder})
      set(${out} ${level_${folder}})
    else()
      string(REGEX REPLACE "/gui$" "" _parent "${folder}")
      if(DEFINED level_${_parent})
        set(${out} ${level_${_parent}})
      endif()
    endif()
  endmacro()
  file(GLOB_RECURSE sources "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${source}")
    string(REGEX MATCH "^[a-z_]+(/gui)?" own "${relative}")
    _kovra_layer_of("${own}" own_level)
    if(own_level STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "/gui$" "" own_base "${own}")
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"[a-z_]+(/gui)?" target "${line}")
      string(SUBSTRING "${target}" 1 -1 target)
      _kovra_layer_of("${target}" target_level)
      if(target_level STREQUAL "")
        continue()
      endif()
      string(REGEX REPLACE "/gui$" "" target_base "${target}")
      if(target_level GREATER own_level OR
         (target_level EQUAL own_level AND NOT target_base STREQUAL own_base))
        message(FATAL_ERROR "src/${relative} includes ${target}/, which sits above or beside "
                            "src/${own}/ in the stack of layers")
      endif()
    endforeach()
  endforeach()
endfunction()

# kovra_check_raw_names(): stops the configuration when a source under src/
# converts a file name with QFile::encodeName or QFile::decodeName. Those
# turn a byte of a name that is not UTF-8 into "?" (and back into another
# name); a name travels as its bytes and becomes text only through the
# platform's one lossless conversion, src/platform/raw_names.h
# (StringToRawName, RawNameToString), which alone may name them.
function(kovra_check_raw_names)
  file(GLOB_RECURSE sources "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/src/platform/(linux/)?raw_names\\.(h|cpp)$")
  set(problems "")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "(en|de)codeName")
    if(lines)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      list(GET lines 0 first)
      string(STRIP "${first}" first)
      list(APPEND problems "${relative}: ${first}")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "a file name is converted by QFile::encodeName or decodeName, which turn "
                        "a byte of a name that is not UTF-8 into \"?\"; convert it through "
                        "platform/raw_names.h (StringToRawName, RawNameToString):\n  ${text}")
  endif()
endfunction()
