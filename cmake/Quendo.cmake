# Shared build rules of Quendo.
#
# quendo_library(NAME [QT <modules...>] [DEPS <libraries...>] [FILES <files...>]
#                [EXCLUDE <files...>])
#   One static library quendo_<NAME> from every .cpp/.h of the calling folder
#   (or only the FILES named), less EXCLUDE. New files are picked up when CMake
#   re-runs (CONFIGURE_DEPENDS), so adding a window or a record needs no change
#   to the build. QT names the Qt modules and DEPS the project libraries
#   (without the quendo_ prefix) that the folder's code uses: nothing else is
#   linked, so an include from a layer above, or of a Qt module the library
#   does not name, fails to build. A folder without units yet is an INTERFACE
#   library that only passes its links on (no placeholder source that would
#   have to be rewritten and re-linked). The library's headers are reached as
#   "<folder below src>/<name>.h" through an include folder of its own (see
#   quendo_expose_headers), never through src/ as a whole.
#
# quendo_expose_headers(TARGET SCOPE HEADERS...)
#   Gives TARGET (and, with PUBLIC or INTERFACE, what links it) an include folder
#   in the build tree that holds links to the HEADERS (paths below src/), under
#   their path below src/. A library so reaches its own headers and those of the
#   libraries it links, and nothing else of src/: an include from a layer above
#   fails to compile. Where the file system makes no links, src/ is the include
#   folder, as a fallback without that check.
#
# quendo_restrict_qt_includes()
#   Qt's imported targets put Qt's root include folder on the include path,
#   through which every installed Qt module is reachable (<QtWidgets/QWidget>
#   compiles in a library that links Qt Core only). Replaces that folder, in
#   each Qt target, by a folder that holds a link to the target's own module
#   folder only, so a library reaches the modules it links and no other. Called
#   once, right after find_package(Qt6); without links Qt stays as it is.
#
# quendo_drop_pty_sources(LISTVAR)
#   The machine simulators drive a POSIX pseudo-terminal, and the test helpers
#   named Posix*.cpp/.h use other POSIX calls (file-size limits of a child
#   process). On a system without them (Windows), removes from the list in
#   LISTVAR the simulators (*Simulator.cpp/.h), those helpers and every file that
#   includes one of them, so that the tests, tools and benchmarks built on them
#   are left out. Elsewhere: no change.

set(QUENDO_WARNINGS -Wall -Wextra -Wpedantic)

function(quendo_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE ${QUENDO_WARNINGS})
  endif()
endfunction()

function(quendo_library name)
  cmake_parse_arguments(ARG "" "" "QT;DEPS;FILES;EXCLUDE" ${ARGN})
  if(ARG_FILES)
    set(sources "")
    foreach(f IN LISTS ARG_FILES)
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  set(target quendo_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    quendo_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  list(FILTER sources INCLUDE REGEX "\\.h$")
  quendo_expose_headers(${target} ${scope} ${sources})
  foreach(d IN LISTS ARG_DEPS)
    target_link_libraries(${target} ${scope} quendo_${d})
  endforeach()
  foreach(m IN LISTS ARG_QT)
    target_link_libraries(${target} ${scope} Qt6::${m})
  endforeach()
endfunction()

function(quendo_expose_headers target scope)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${dir}) # no link of a removed header stays behind
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${header})
    get_filename_component(folder ${dir}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${dir}/${name} RESULT failed SYMBOLIC)
    if(failed)
      target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
      return()
    endif()
  endforeach()
  if(ARGN)
    target_include_directories(${target} ${scope} ${dir})
  endif()
endfunction()

function(quendo_restrict_qt_includes)
  set(root ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
  get_directory_property(imported IMPORTED_TARGETS)
  set(targets "")
  foreach(t IN LISTS imported)
    if(t MATCHES "^Qt6?::")
      get_target_property(dirs ${t} INTERFACE_INCLUDE_DIRECTORIES)
      if(dirs AND root IN_LIST dirs)
        list(APPEND targets ${t})
      endif()
    endif()
  endforeach()
  # Every link first: where one cannot be made, nothing is changed.
  foreach(t IN LISTS targets)
    get_target_property(dirs ${t} INTERFACE_INCLUDE_DIRECTORIES)
    set(kept "")
    foreach(d IN LISTS dirs)
      get_filename_component(parent ${d} DIRECTORY)
      if(d STREQUAL root)
        continue()
      elseif(parent STREQUAL root)
        get_filename_component(module ${d} NAME)
        set(own ${CMAKE_BINARY_DIR}/qt-modules/${module})
        if(NOT IS_SYMLINK ${own}/${module})
          file(MAKE_DIRECTORY ${own})
          file(CREATE_LINK ${d} ${own}/${module} RESULT failed SYMBOLIC)
          if(failed)
            return()
          endif()
        endif()
        list(APPEND kept ${d} ${own})
      else()
        list(APPEND kept ${d})
      endif()
    endforeach()
    string(MAKE_C_IDENTIFIER ${t} id)
    set(kept_${id} "${kept}")
  endforeach()
  foreach(t IN LISTS targets)
    string(MAKE_C_IDENTIFIER ${t} id)
    set_target_properties(${t} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${kept_${id}}")
  endforeach()
endfunction()

function(quendo_drop_pty_sources var)
  if(UNIX)
    return()
  endif()
  set(kept "")
  foreach(src IN LISTS ${var})
    get_filename_component(name ${src} NAME)
    file(STRINGS ${src} includes
         REGEX "#include[ \t]*[\"<]([A-Za-z]*Simulator|Posix[A-Za-z]*)\\.h[\">]")
    if(NOT name MATCHES "(Simulator\\.(cpp|h)|^Posix[A-Za-z]*\\.(cpp|h))$" AND NOT includes)
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()
