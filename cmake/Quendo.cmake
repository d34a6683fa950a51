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
#   have to be rewritten and re-linked).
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
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
  foreach(d IN LISTS ARG_DEPS)
    target_link_libraries(${target} ${scope} quendo_${d})
  endforeach()
  foreach(m IN LISTS ARG_QT)
    target_link_libraries(${target} ${scope} Qt6::${m})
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
