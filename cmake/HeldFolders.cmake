# The held-folder rule of src/engine: a run's source and destination can be
# changed by others while it runs (a folder swapped for a link), so the
# engine reaches them only through the folders the run holds (openat,
# renameat, unlinkat relative to a held descriptor). A place that must work
# by a path (the program's own files in its settings folder, a report or
# list file the user named, the run's temporary folder, the roots the run is
# about to hold) says why in a comment "// by path: ..." on a line of its
# own before the statement; the explanation holds for that statement.
#
# Three layers check it, each from what the code really does rather than
# from how a call is spelt:
# - includes (configuration): the helpers of the layers below that work by
#   a path are behind one header, src/shared/by_path.h (every project header
#   it includes is behind it). A source of src/engine includes that header
#   itself, below a "// by path: ..." comment, or reaches none of them,
#   directly or through any chain of project headers.
# - text (configuration): each statement that calls the system, Qt or the
#   helpers behind by_path.h on a path, or names AT_FDCWD, is explained.
# - calls (build, before kv_engine is archived): every function an object of
#   src/engine calls (its undefined symbols) that opens, makes, renames,
#   removes or reads attributes of an entry by path, in the C library, in Qt,
#   in the C++ library or behind by_path.h, is named by an explained
#   statement of its source: a macro, an alias or a pointer does not hide
#   a call from the linker.
#
# As a script (the build step and the check's own test):
#   cmake -DKV_HELD_ROOT=<project> -DKV_HELD_NM=<nm> -DKV_HELD_OBJECTS=<dir> -P HeldFolders.cmake
#     checks every object below <dir> against its source under src/engine;
#   cmake -DKV_HELD_ROOT=<project> -DKV_HELD_NM=<nm> -DKV_HELD_SOURCE=<file>
#         [-DKV_HELD_OBJECT=<object>] [-DKV_HELD_LAYERS=text|calls] -P HeldFolders.cmake
#     checks one source (and its object) by all three layers, or by the
#     first two ("text") or the third ("calls") alone.
# Each problem is a line "refused: <file>:<line>: ..."; the status is 1 when
# there is one.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# C library functions that open, make, rename, remove or change an entry by
# its path, or read or write its attributes, or read what it is (owner,
# mode, times, a link's target, the file system it lies on): a path read
# twice may name two entries, the one the run checked and the one it acts
# on. Their "...at" forms, relative to a folder descriptor, are what the
# engine uses (statx is one of them: the text layer refuses it by
# AT_FDCWD).
set(_KV_HELD_LIBC
    open open64 __open_2 __open64_2 creat creat64 fopen fopen64 freopen freopen64 opendir
    remove rename unlink rmdir mkdir mkfifo mknod chmod chown lchown truncate truncate64 symlink
    link utime utimes lutimes setxattr lsetxattr getxattr lgetxattr removexattr lremovexattr
    listxattr llistxattr mkstemp mkstemp64 mkostemp mkdtemp
    stat stat64 lstat lstat64 __xstat __xstat64 __lxstat __lxstat64 statvfs statvfs64 statfs
    statfs64 access euidaccess eaccess readlink realpath canonicalize_file_name)
# The same names as a statement spells them (std::remove is also the
# algorithm: only the call layer tells the two apart).
set(_KV_HELD_TEXT_CALLS
    open open64 creat fopen fopen64 freopen opendir rename unlink rmdir mkdir mkfifo mknod chmod
    chown lchown truncate symlink link utime utimes lutimes setxattr lsetxattr getxattr lgetxattr
    removexattr lremovexattr listxattr llistxattr mkstemp mkdtemp
    stat stat64 lstat lstat64 statvfs statvfs64 statfs statfs64 access euidaccess eaccess readlink
    realpath canonicalize_file_name)
# Qt classes whose objects stand for a path; of QFile, QDir and QFileInfo
# only these members work on text alone.
set(_KV_HELD_QT_CLASSES QFile QSaveFile QTemporaryFile QTemporaryDir QLockFile QDirIterator QDir
    QFileInfo QSettings QFileSystemWatcher)
set(_KV_HELD_QT_FILEINFO_TEXT
    "fileName|filePath|path|absoluteFilePath|absolutePath|baseName|completeBaseName|suffix|completeSuffix|isRelative|isAbsolute")
set(_KV_HELD_QT_PURE
    "QFile::(encodeName|decodeName)"
    "QDir::(cleanPath|toNativeSeparators|fromNativeSeparators|isRelativePath|isAbsolutePath|separator|~QDir|filePath|absoluteFilePath|relativeFilePath|listSeparator)"
    "QFileInfo::(QFileInfo|~QFileInfo|operator=|swap|setFile|${_KV_HELD_QT_FILEINFO_TEXT})")
# A QFileInfo made for one statement and asked only for a part of its text
# ("QFileInfo(Path).fileName()") reads nothing of the entry; any other use
# (a variable, a question about the entry) is refused by its class.
set(_KV_HELD_QT_TEXT_ONLY
    "QFileInfo[ \t]*\\(([^()]|\\([^()]*\\))*\\)\\.(${_KV_HELD_QT_FILEINFO_TEXT})[ \t]*\\([ \t]*\\)")

# The project headers a line includes: "x/y.h" below src/, or beside File.
function(_kv_held_resolve root file include out)
  set(${out} "" PARENT_SCOPE)
  if(EXISTS "${root}/src/${include}")
    set(${out} "${root}/src/${include}" PARENT_SCOPE)
  else()
    get_filename_component(dir "${file}" DIRECTORY)
    if(EXISTS "${dir}/${include}")
      get_filename_component(abs "${dir}/${include}" ABSOLUTE)
      set(${out} "${abs}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Sets Out of the calling function to what is kept under Key and leaves
# that function, when something is kept (each file is read once a run).
macro(_kv_held_recall key out)
  get_property(_kv_held_known GLOBAL PROPERTY ${key} SET)
  if(_kv_held_known)
    get_property(_kv_held_value GLOBAL PROPERTY ${key})
    set(${out} "${_kv_held_value}" PARENT_SCOPE)
    return()
  endif()
endmacro()

# Text as a list of its lines: a semicolon becomes "<end>", a backslash
# "<backslash>" and brackets round ones, so that neither separates nor holds
# together list entries.
function(_kv_held_split text out)
  string(REPLACE "\\" "<backslash>" text "${text}")
  string(REPLACE ";" "<end>" text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The project headers File includes directly.
function(_kv_held_includes root file out)
  string(MAKE_C_IDENTIFIER "KV_HELD_INCLUDES_${file}" key)
  _kv_held_recall(${key} ${out})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" include "${line}")
    _kv_held_resolve("${root}" "${file}" "${include}" header)
    if(header)
      list(APPEND result "${header}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ${key} "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The headers behind by_path.h: itself and every project header it includes.
function(_kv_held_gated root out)
  set(door "${root}/src/shared/by_path.h")
  _kv_held_includes("${root}" "${door}" behind)
  set(${out} "${door};${behind}" PARENT_SCOPE)
endfunction()

# The first chain of project includes from Start that reaches a header of
# Gated ("" when none): "a.h <- b.h <- start".
function(_kv_held_chain root start gated out)
  string(MAKE_C_IDENTIFIER "KV_HELD_CHAIN_${start}" memo)
  _kv_held_recall(${memo} ${out})
  set(seen "")
  set(queue "${start}")
  set(found "")
  while(queue AND NOT found)
    list(POP_FRONT queue current)
    _kv_held_includes("${root}" "${current}" next)
    foreach(header IN LISTS next)
      if(header IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${header}")
      string(MAKE_C_IDENTIFIER "${header}" key)
      set(parent_${key} "${current}")
      if(header IN_LIST gated)
        set(found "${header}")
        break()
      endif()
      list(APPEND queue "${header}")
    endforeach()
  endwhile()
  set(chain "")
  set(at "${found}")
  while(at AND NOT at STREQUAL start)
    file(RELATIVE_PATH shown "${root}" "${at}")
    list(APPEND chain "${shown}")
    string(MAKE_C_IDENTIFIER "${at}" key)
    set(at "${parent_${key}}")
  endwhile()
  if(found)
    file(RELATIVE_PATH shown "${root}" "${start}")
    list(APPEND chain "${shown}")
  endif()
  list(JOIN chain " <- " text)
  set_property(GLOBAL PROPERTY ${memo} "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The names declared at namespace scope in the headers behind by_path.h:
# Functions ("IsFolderWritable", "platform::RemoveTree") and Classes
# ("TFilesUtils", "platform::TFolderLock"), qualified by their namespace.
function(_kv_held_declared root functions classes)
  get_property(types GLOBAL PROPERTY KV_HELD_DECLARED_CLASSES)
  set(${classes} "${types}" PARENT_SCOPE)
  _kv_held_recall(KV_HELD_DECLARED ${functions})
  _kv_held_gated("${root}" gated)
  set(names "")
  set(types "")
  foreach(header IN LISTS gated)
    file(READ "${header}" text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    _kv_held_split("${text}" lines)
    # One entry a brace: "n<name>" a namespace, "o" anything else.
    set(stack "")
    set(macro FALSE)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "//.*$" "" line "${line}")
      # Preprocessor lines, with their continuations, declare nothing.
      if(macro OR line MATCHES "^[ \t]*#")
        set(macro FALSE)
        if(line MATCHES "<backslash>[ \t]*$")
          set(macro TRUE)
        endif()
        continue()
      endif()
      set(scope TRUE)
      set(prefix "")
      foreach(entry IN LISTS stack)
        if(entry MATCHES "^n(.*)$")
          if(CMAKE_MATCH_1)
            string(APPEND prefix "${CMAKE_MATCH_1}::")
          endif()
        else()
          set(scope FALSE)
        endif()
      endforeach()
      if(scope)
        set(name "")
        set(type "")
        if(line MATCHES "^[ \t]*(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[^<]*$")
          set(type "${CMAKE_MATCH_2}")
          if(line MATCHES "<end>[ \t]*$")
            set(type "") # only named here
          endif()
        elseif(line MATCHES "^[^=(]*[ \t*&>]([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
          set(name "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(")
          set(name "${CMAKE_MATCH_1}")
        endif()
        if(line MATCHES "^[ \t]*(return|using|typedef|template)" OR name MATCHES "^(KV_|Q_|qHash$|operator)")
          set(name "")
        endif()
        if(type)
          list(APPEND types "${prefix}${type}")
        endif()
        if(name)
          list(APPEND names "${prefix}${name}")
        endif()
      endif()
      # Braces opened and closed on this line, in order.
      string(REGEX MATCHALL "[{}]" braces "${line}")
      set(opener "o")
      if(line MATCHES "^[ \t]*namespace[ \t]*([A-Za-z_:]*)[ \t]*{")
        set(opener "n${CMAKE_MATCH_1}")
      elseif(line MATCHES "^[ \t]*extern[ \t]+\"C\"[ \t]*{")
        set(opener "n")
      endif()
      foreach(brace IN LISTS braces)
        if(brace STREQUAL "{")
          list(APPEND stack "${opener}")
          set(opener "o")
        elseif(stack)
          list(POP_BACK stack)
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES types)
  set_property(GLOBAL PROPERTY KV_HELD_DECLARED "${names}")
  set_property(GLOBAL PROPERTY KV_HELD_DECLARED_CLASSES "${types}")
  set(${functions} "${names}" PARENT_SCOPE)
  set(${classes} "${types}" PARENT_SCOPE)
endfunction()

# The source as statements: Code (one entry a line, comments removed) and
# Explained (one entry a line: TRUE where a "// by path: ..." comment covers
# the line's statement).
function(_kv_held_lines file code_out explained_out)
  file(READ "${file}" text)
  _kv_held_split("${text}" lines)
  set(code_lines "")
  set(flags "")
  set(explained FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "// by path: ")
      set(explained TRUE)
    endif()
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(STRIP "${code}" code)
    # "|" in front keeps an empty line an entry of the list.
    list(APPEND code_lines "|${code}")
    list(APPEND flags "${explained}")
    # The explanation holds for one statement (or one include).
    if(code MATCHES "<end>$" OR code MATCHES "^#")
      set(explained FALSE)
    endif()
  endforeach()
  set(${code_out} "${code_lines}" PARENT_SCOPE)
  set(${explained_out} "${flags}" PARENT_SCOPE)
endfunction()

# Layers 1 and 2 on one source; the problems go to Out.
function(_kv_held_check_text root file out)
  set(problems "")
  file(RELATIVE_PATH shown "${root}" "${file}")
  _kv_held_gated("${root}" gated)
  _kv_held_declared("${root}" functions classes)
  _kv_held_lines("${file}" lines explained)
  set(door "${root}/src/shared/by_path.h")

  # Includes.
  list(LENGTH lines count)
  set(number 0)
  foreach(line IN LISTS lines)
    list(GET explained ${number} flag)
    math(EXPR number "${number} + 1")
    string(SUBSTRING "${line}" 1 -1 line)
    if(NOT line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    _kv_held_resolve("${root}" "${file}" "${CMAKE_MATCH_1}" header)
    if(NOT header)
      continue()
    endif()
    if(header STREQUAL door)
      if(file MATCHES "\\.h$")
        list(APPEND problems "${shown}:${number}: a header includes shared/by_path.h, which hands its helpers to every file that includes it: include it in the source that uses them")
      elseif(NOT flag)
        list(APPEND problems "${shown}:${number}: includes shared/by_path.h without a comment \"// by path: ...\" above it that says why")
      endif()
      continue()
    endif()
    if(header IN_LIST gated)
      file(RELATIVE_PATH behind "${root}" "${header}")
      list(APPEND problems "${shown}:${number}: includes ${behind}, which is behind shared/by_path.h: include that below a comment \"// by path: ...\" that says why")
      continue()
    endif()
    _kv_held_chain("${root}" "${header}" "${gated}" chain)
    if(chain)
      list(APPEND problems "${shown}:${number}: reaches a helper by path through ${chain}")
    endif()
  endforeach()

  # Statements.
  list(JOIN _KV_HELD_TEXT_CALLS "|" calls)
  list(JOIN _KV_HELD_QT_CLASSES "|" qt)
  list(JOIN _KV_HELD_QT_PURE "|" pure)
  set(simple "")
  foreach(name IN LISTS functions classes)
    string(REGEX REPLACE "^.*::" "" name "${name}")
    list(APPEND simple "${name}")
  endforeach()
  list(REMOVE_DUPLICATES simple)
  list(JOIN simple "|" helpers)
  set(patterns
      "(^|[^A-Za-z0-9_.>:])(::|std::)?(${calls})[ \t]*\\("
      "(^|[^A-Za-z0-9_])AT_FDCWD([^A-Za-z0-9_]|$)"
      "(^|[^A-Za-z0-9_])(${qt})([^A-Za-z0-9_]|$)"
      "std::filesystem|(^|[^A-Za-z0-9_])(o|i)?fstream([^A-Za-z0-9_]|$)|(^|[^A-Za-z0-9_])filebuf([^A-Za-z0-9_]|$)"
      "(^|[^A-Za-z0-9_])fs::(remove|remove_all|rename|create_director(y|ies)|copy|copy_file|permissions|resize_file|directory_iterator|recursive_directory_iterator)")
  if(helpers)
    list(APPEND patterns "(^|[^A-Za-z0-9_.>:])(${helpers})([^A-Za-z0-9_]|$)")
  endif()
  set(number 0)
  foreach(line IN LISTS lines)
    list(GET explained ${number} flag)
    math(EXPR number "${number} + 1")
    string(SUBSTRING "${line}" 1 -1 line)
    # A declaration that only names a class is no call.
    if(flag OR line MATCHES "^#[ \t]*include" OR
       line MATCHES "^(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*<end>$")
      continue()
    endif()
    string(REGEX REPLACE "<backslash>." "" code "${line}")
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" code "${code}")
    string(REGEX REPLACE "${pure}" "" code "${code}")
    string(REGEX REPLACE "${_KV_HELD_QT_TEXT_ONLY}" "" code "${code}")
    string(REPLACE "platform::" "" code "${code}")
    foreach(pattern IN LISTS patterns)
      if(code MATCHES "${pattern}")
        list(APPEND problems "${shown}:${number}: works on a file system entry by its path: reach the run's folders through the folders it holds, or say why not in a comment \"// by path: ...\" before the statement")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# Layer 3 on one object of Source: what it calls by path and no explained
# statement of Source names.
function(_kv_held_check_calls root nm source object out)
  set(problems "")
  file(RELATIVE_PATH shown "${root}" "${source}")
  _kv_held_declared("${root}" functions classes)
  _kv_held_lines("${source}" lines explained)
  # Every word of the explained statements.
  set(named "")
  set(number 0)
  foreach(line IN LISTS lines)
    list(GET explained ${number} flag)
    math(EXPR number "${number} + 1")
    string(SUBSTRING "${line}" 1 -1 line)
    if(flag)
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${line}")
      list(APPEND named ${words})
    endif()
  endforeach()
  execute_process(COMMAND "${nm}" -C -u "${object}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    set(${out} "${shown}: the symbols of ${object} could not be read: ${errors}" PARENT_SCOPE)
    return()
  endif()
  _kv_held_split("${symbols}" symbols)
  list(JOIN _KV_HELD_QT_CLASSES "|" qt)
  list(JOIN _KV_HELD_QT_PURE "|" pure)
  foreach(symbol IN LISTS symbols)
    string(REGEX REPLACE "^[ \t]*[Uw][ \t]+" "" symbol "${symbol}")
    if(symbol STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "\\(.*$" "" qualified "${symbol}")
    string(REGEX REPLACE "@.*$" "" qualified "${qualified}")
    set(names "")
    if(qualified IN_LIST _KV_HELD_LIBC)
      set(names "${qualified}")
    elseif(qualified MATCHES "^(${qt})::([~A-Za-z_][A-Za-z0-9_]*)$")
      set(names "${CMAKE_MATCH_1};${CMAKE_MATCH_2}")
      if(qualified MATCHES "^(${pure})$")
        set(names "")
      endif()
    elseif(qualified MATCHES "^std::basic_(o|i|)fstream<")
      set(names "${CMAKE_MATCH_1}fstream")
    elseif(qualified MATCHES "^std::basic_filebuf<.*::open$")
      set(names "filebuf;open")
    elseif(qualified MATCHES "^std::filesystem::" AND
           NOT qualified MATCHES "^std::filesystem::(__cxx11::)?path::")
      string(REGEX REPLACE "^.*::" "" member "${qualified}")
      set(names "filesystem;${member}")
    elseif(qualified IN_LIST functions)
      string(REGEX REPLACE "^.*::" "" member "${qualified}")
      set(names "${member}")
    else()
      foreach(class IN LISTS classes)
        string(FIND "${qualified}" "${class}::" at)
        if(at EQUAL 0)
          string(REGEX REPLACE "^.*::" "" member "${qualified}")
          string(REGEX REPLACE "^.*::" "" type "${class}")
          set(names "${type};${member}")
          break()
        endif()
      endforeach()
    endif()
    if(NOT names)
      continue()
    endif()
    set(said FALSE)
    foreach(name IN LISTS names)
      string(REPLACE "~" "" name "${name}")
      if(name IN_LIST named)
        set(said TRUE)
      endif()
    endforeach()
    if(NOT said)
      list(GET names 0 first)
      list(APPEND problems "${shown}: calls ${qualified} by path, and no statement below a comment \"// by path: ...\" names ${first}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES problems)
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# kovra_check_held_folders(): the configuration stops on a source of
# src/engine that breaks the first two layers.
function(kovra_check_held_folders)
  file(GLOB_RECURSE sources "${PROJECT_SOURCE_DIR}/src/engine/*.h"
       "${PROJECT_SOURCE_DIR}/src/engine/*.cpp")
  # The engine's windows (gui/, a library of their own) keep their places in
  # the settings file and reach no run's entry.
  list(FILTER sources EXCLUDE REGEX "/src/engine/gui/")
  set(all "")
  foreach(source IN LISTS sources)
    _kv_held_check_text("${PROJECT_SOURCE_DIR}" "${source}" problems)
    list(APPEND all ${problems})
  endforeach()
  if(all)
    list(JOIN all "\n  " text)
    message(FATAL_ERROR "src/engine reaches the run's folders by path:\n  ${text}")
  endif()
endfunction()

# kovra_check_held_folder_calls(<target>): the third layer, each time the
# target (kv_engine, made in the calling folder) is archived.
function(kovra_check_held_folder_calls target)
  if(NOT CMAKE_NM)
    message(FATAL_ERROR "the held-folder check of ${target} needs nm (binutils)")
  endif()
  add_custom_command(TARGET ${target} PRE_LINK
      COMMAND "${CMAKE_COMMAND}" "-DKV_HELD_ROOT=${PROJECT_SOURCE_DIR}" "-DKV_HELD_NM=${CMAKE_NM}"
              "-DKV_HELD_OBJECTS=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir"
              -P "${PROJECT_SOURCE_DIR}/cmake/HeldFolders.cmake"
      COMMENT "Checking what src/engine calls by path"
      VERBATIM)
endfunction()

# Script mode.
if(CMAKE_SCRIPT_MODE_FILE AND KV_HELD_ROOT)
  set(all "")
  if(NOT DEFINED KV_HELD_LAYERS)
    set(KV_HELD_LAYERS text calls)
  endif()
  if(KV_HELD_SOURCE)
    if("text" IN_LIST KV_HELD_LAYERS)
      _kv_held_check_text("${KV_HELD_ROOT}" "${KV_HELD_SOURCE}" problems)
      list(APPEND all ${problems})
    endif()
    if(KV_HELD_OBJECT AND "calls" IN_LIST KV_HELD_LAYERS)
      _kv_held_check_calls("${KV_HELD_ROOT}" "${KV_HELD_NM}" "${KV_HELD_SOURCE}"
                           "${KV_HELD_OBJECT}" problems)
      list(APPEND all ${problems})
    endif()
  elseif(KV_HELD_OBJECTS)
    file(GLOB_RECURSE objects "${KV_HELD_OBJECTS}/*.o")
    foreach(object IN LISTS objects)
      file(RELATIVE_PATH relative "${KV_HELD_OBJECTS}" "${object}")
      string(REGEX REPLACE "\\.o$" "" relative "${relative}")
      set(source "${KV_HELD_ROOT}/src/engine/${relative}")
      # An object whose source is gone is no longer built.
      if(EXISTS "${source}")
        _kv_held_check_calls("${KV_HELD_ROOT}" "${KV_HELD_NM}" "${source}" "${object}" problems)
        list(APPEND all ${problems})
      endif()
    endforeach()
  endif()
  foreach(problem IN LISTS all)
    message("refused: ${problem}")
  endforeach()
  if(all)
    message(FATAL_ERROR "src/engine works by path where it must say why (see cmake/HeldFolders.cmake)")
  endif()
endif()
