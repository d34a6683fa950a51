# Shared build rules of Quendo.
#
# quendo_library(NAME QT <modules...> [DEPS <libraries...>] [EXCLUDE <files...>])
#   One static library quendo_<NAME> from every .cpp/.h of the calling folder.
#   New files are picked up when CMake re-runs (CONFIGURE_DEPENDS), so adding a
#   window or a record needs no change to the build.
#
# quendo_link_all(TARGET)
#   Links a program or test against every library of the program and the
#   compiled-in resources (object library quendo_resources). The window
#   libraries reach each other through the form variables, so the whole set is
#   linked as one rescanned group.
#
# quendo_drop_pty_sources(LISTVAR)
#   The machine simulators drive a POSIX pseudo-terminal. On a system without
#   one (Windows), removes from the list in LISTVAR the simulators
#   (*Simulator.cpp/.h) and every file that includes one, so that the tests,
#   tools and benchmarks built on them are left out. Elsewhere: no change.

set(QUENDO_WARNINGS -Wall -Wextra -Wpedantic)
set(QUENDO_LIBRARIES platform data machines evaluation annual admin scoring app)

function(quendo_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE ${QUENDO_WARNINGS})
  endif()
endfunction()

function(quendo_library name)
  cmake_parse_arguments(ARG "" "" "QT;DEPS;EXCLUDE;EXTRA" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources AND NOT ARG_EXTRA)
    # A folder whose first unit has not been written yet still yields a library.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/quendo_${name}_empty.cpp)
    file(WRITE ${stub} "// no units yet\n")
    set(sources ${stub})
  endif()
  add_library(quendo_${name} STATIC ${sources} ${ARG_EXTRA})
  foreach(d IN LISTS ARG_DEPS)
    target_link_libraries(quendo_${name} PUBLIC quendo_${d})
  endforeach()
  target_include_directories(quendo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(m IN LISTS ARG_QT)
    target_link_libraries(quendo_${name} PUBLIC Qt6::${m})
  endforeach()
  quendo_warnings(quendo_${name})
endfunction()

function(quendo_link_all target)
  set(libs "")
  foreach(l IN LISTS QUENDO_LIBRARIES)
    list(APPEND libs quendo_${l})
  endforeach()
  list(JOIN libs "," joined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>")
  else()
    target_link_libraries(${target} PRIVATE ${libs})
  endif()
  foreach(l IN LISTS QUENDO_LIBRARIES)
    target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:quendo_${l},INTERFACE_LINK_LIBRARIES>)
  endforeach()
  target_link_libraries(${target} PRIVATE quendo_resources)
  quendo_warnings(${target})
endfunction()

function(quendo_drop_pty_sources var)
  if(UNIX)
    return()
  endif()
  set(kept "")
  foreach(src IN LISTS ${var})
    get_filename_component(name ${src} NAME)
    file(STRINGS ${src} includes REGEX "#include[ \t]*[\"<][A-Za-z]*Simulator\\.h[\">]")
    if(NOT name MATCHES "Simulator\\.(cpp|h)$" AND NOT includes)
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()
