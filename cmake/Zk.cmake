# Build helpers shared by every source folder.
#
# A folder's CMakeLists.txt is usually three lines:
#
#   zk_library(DEPS platform_runtime)          # library from the folder's *.cpp
#   zk_program(qmu qmu_main.cpp)               # optional: programs of the folder
#
# The library is named after the folder ("platform/runtime" -> platform_runtime).
# Tests live in tests/<same folder>/*.cpp and become the executable
# test_<library>, registered with CTest test by test and labelled with the
# library's name.

set(ZK_WARNINGS -Wall -Wextra)
set(ZK_LAYER_PROBE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/layer_probe.cpp)

# The layering check (cmake/CheckLayers.cmake) reads what CMake resolved
# from its file API: the queries ask each configure for the code model and
# for the linker's own search folders (to find what a -l names).
file(WRITE ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/codemodel-v2 "")
file(WRITE ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/toolchains-v1 "")

# Texts are byte strings in the programs' code page: CP437 for the visualiser
# and the print-list generator, CP850 for everything else.
function(zk_charset target rel)
  if(rel MATCHES "^(tests/)?(kestravo|tabrino)(/|$)")
    target_compile_options(${target} PRIVATE -fexec-charset=CP437)
  else()
    target_compile_options(${target} PRIVATE -fexec-charset=CP850)
  endif()
  target_compile_options(${target} PRIVATE ${ZK_WARNINGS})
endfunction()

function(zk_folder_name out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  set(${out} ${name} PARENT_SCOPE)
  set(${out}_REL ${rel} PARENT_SCOPE)
endfunction()

# zk_library([DEPS lib...] [EXCLUDE file...] [TEST_DEPS lib...])
function(zk_library)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;TEST_DEPS" ${ARGN})
  zk_folder_name(name)
  set(rel ${name_REL})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    zk_charset(${name} ${rel})
  else()
    # A folder whose sources are still to come (headers only so far).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  zk_header_checks(${name} ${rel})

  # What the library links, resolved by CMake, for the layering check: a
  # program that links nothing else (never built).
  add_executable(layer_probe_${name} EXCLUDE_FROM_ALL ${ZK_LAYER_PROBE_SOURCE})
  target_link_libraries(layer_probe_${name} PRIVATE ${name})

  set(tdir ${PROJECT_SOURCE_DIR}/tests/${rel})
  file(GLOB tsrcs CONFIGURE_DEPENDS ${tdir}/*.cpp)
  if(tsrcs)
    add_executable(test_${name} ${tsrcs})
    target_link_libraries(test_${name} PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(test_${name} PRIVATE
      ZK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      ZK_BINARY_DIR="${PROJECT_BINARY_DIR}"
      ZK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    zk_charset(test_${name} tests/${rel})
    gtest_discover_tests(test_${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "ZK_BINARY_DIR=${PROJECT_BINARY_DIR}" LABELS ${name})
  endif()
endfunction()

# zk_header_checks(library rel): each header of the folder compiled on its
# own, as a translation unit that includes nothing else, in an object
# library of the folder. A header then compiles without help from what its
# includers included before it, and the compiler's record of what it
# includes counts for its folder in the layering check, even when only
# higher folders include it. Unoptimised and without debug information:
# only the includes matter, and ccache keeps the objects.
function(zk_header_checks library rel)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT headers)
    return()
  endif()
  set(units "")
  foreach(header IN LISTS headers)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/header_checks/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${rel}/${header}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  add_library(${library}_headers OBJECT ${units})
  target_link_libraries(${library}_headers PRIVATE ${library})
  zk_charset(${library}_headers ${rel})
  target_compile_options(${library}_headers PRIVATE -O0 -g0)
endfunction()

# zk_program(NAME source... [DEPS lib...] [WHOLE_ARCHIVE lib...]): a program
# of the current folder, linked with the folder's library. Programs land in
# <build>/bin. The WHOLE_ARCHIVE libraries are linked whole, so that the
# static registrations of objects no other object refers to (class
# descriptors read by name) are part of the program.
function(zk_program pname)
  cmake_parse_arguments(ARG "" "" "DEPS;WHOLE_ARCHIVE" ${ARGN})
  zk_folder_name(name)
  add_executable(${pname} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${pname} PRIVATE ${name} ${ARG_DEPS} ${ARG_WHOLE_ARCHIVE})
  if(ARG_WHOLE_ARCHIVE)
    set(whole "")
    foreach(lib IN LISTS ARG_WHOLE_ARCHIVE)
      list(APPEND whole "$<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(${pname} PRIVATE "LINKER:--whole-archive" ${whole} "LINKER:--no-whole-archive")
  endif()
  set_target_properties(${pname} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  zk_charset(${pname} ${name_REL})
endfunction()
