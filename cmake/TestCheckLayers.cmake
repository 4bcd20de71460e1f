# Cases of the layering test: a small tree of six library folders that
# holds its table, and the same tree with one violation planted each time,
# which the check must refuse with a message naming it.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DZK_CMAKE=<Zk.cmake> -DGENERATOR=<generator>
#         -DWORK=<scratch folder> -P TestCheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

set(failures "")

# The sound tree: folder, its DEPS, the header its source includes.
set(base_folders platform/runtime platform/widgets stelvo/core stelvo/geometry kestravo/core tabrino)
set(deps_platform/runtime "")
set(deps_platform/widgets "platform_runtime")
set(deps_stelvo/core "platform_widgets platform_runtime")
set(deps_stelvo/geometry "stelvo_core")
set(deps_kestravo/core "platform_runtime")
set(deps_tabrino "kestravo_core")
set(include_platform/runtime "")
set(include_platform/widgets "platform/runtime/paths.h")
set(include_stelvo/core "platform/widgets/views.h")
set(include_stelvo/geometry "stelvo/core/core.h")
set(include_kestravo/core "platform/runtime/paths.h")
set(include_tabrino "kestravo/core/data_paths.h")
string(CONCAT base_table
    "# a comment\nplatform/runtime:\nplatform/widgets: platform/runtime\n"
    "stelvo/core: platform/widgets platform/runtime\nstelvo/geometry: stelvo/core\n"
    "kestravo/core: platform/runtime\ntabrino: kestravo/core\n"
    "apart kestravo/core tabrino: platform/widgets stelvo/core\n")

# Headers the sources of the small tree include; each exists, so that an
# include resolves as the compiler resolves it.
set(headers platform/runtime/paths.h platform/widgets/views.h stelvo/core/core.h
            kestravo/core/data_paths.h tabrino/print_items.h)

# Writes the tree into WORK/<name> with the table and the extra folder,
# include, DEPS or CMake lines a case plants, configures it as a real CMake
# project (so the links are what CMake makes of them), then runs the check.
#   EXTRA_INCLUDE folder "spelling"   an include line, "..." or <...> as written
#   DEPS folder "libs"                the folder's DEPS in place of its own
#   CMAKE folder "lines"              lines appended to the folder's CMakeLists.txt
#   TEST folder "libs"                a test of the folder, its test program
#                                     linking the libs beside the folder's
function(run_case name expect)
  cmake_parse_arguments(C "" "TABLE;NEW_FOLDER;NEW_DEPS;NEW_INCLUDE" "EXTRA_INCLUDE;DEPS;CMAKE;TEST" ${ARGN})
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  set(folders ${base_folders})
  if(C_NEW_FOLDER)
    list(APPEND folders "${C_NEW_FOLDER}")
    set(deps_${C_NEW_FOLDER} "${C_NEW_DEPS}")
    set(include_${C_NEW_FOLDER} "${C_NEW_INCLUDE}")
  endif()
  if(C_DEPS)
    list(GET C_DEPS 0 folder)
    list(GET C_DEPS 1 libs)
    set(deps_${folder} "${libs}")
  endif()
  foreach(header IN LISTS headers)
    file(WRITE "${dir}/${header}" "// a header\n")
  endforeach()
  set(top "cmake_minimum_required(VERSION 3.25)\nproject(layer_case CXX)\ninclude(\"${ZK_CMAKE}\")\n")
  set(test_folder "")
  if(C_TEST)
    list(POP_FRONT C_TEST test_folder)
    set(test_deps "${C_TEST}")
    string(APPEND top "find_package(GTest REQUIRED)\ninclude(GoogleTest)\n")
    file(WRITE "${dir}/tests/${test_folder}/a_test.cpp" "// a test\n")
  endif()
  set(lists "")
  foreach(folder IN LISTS folders)
    set(text "zk_library(DEPS ${deps_${folder}})\n")
    if(folder STREQUAL test_folder)
      set(text "zk_library(DEPS ${deps_${folder}} TEST_DEPS ${test_deps})\n")
    endif()
    if(C_CMAKE)
      list(GET C_CMAKE 0 cmake_folder)
      list(GET C_CMAKE 1 lines)
      if(cmake_folder STREQUAL folder)
        string(APPEND text "${lines}\n")
        file(WRITE "${dir}/${folder}/main.cpp" "int main() { return 0; }\n")
      endif()
    endif()
    file(WRITE "${dir}/${folder}/CMakeLists.txt" "${text}")
    set(text "// a source\n")
    if(include_${folder})
      string(APPEND text "#include \"${include_${folder}}\"\n")
    endif()
    file(WRITE "${dir}/${folder}/source.cpp" "${text}")
    string(APPEND top "add_subdirectory(${folder})\n")
    list(APPEND lists "\${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt")
  endforeach()
  string(APPEND top "zk_write_layer_links(\${PROJECT_BINARY_DIR}/links.txt ${lists})\n")
  file(WRITE "${dir}/CMakeLists.txt" "${top}")
  # A folder whose CMakeLists.txt makes no library needs no line.
  file(WRITE "${dir}/fuzz/CMakeLists.txt" "add_executable(fuzz_x x.cpp)\n")
  list(LENGTH C_EXTRA_INCLUDE count)
  if(count EQUAL 2)
    list(GET C_EXTRA_INCLUDE 0 folder)
    list(GET C_EXTRA_INCLUDE 1 spelling)
    file(APPEND "${dir}/${folder}/source.cpp" "#include ${spelling}\n")
  endif()
  if(C_TABLE)
    set(table "${C_TABLE}")
  else()
    set(table "${base_table}")
  endif()
  file(WRITE "${dir}/layers.txt" "${table}")
  # Configuring takes a while; a case that changes no CMake line checks
  # against the links of the sound tree, which are the same.
  set(links "${WORK}/sound/build/links.txt")
  if(name STREQUAL "sound" OR C_NEW_FOLDER OR C_DEPS OR C_CMAKE OR test_folder)
    set(links "${dir}/build/links.txt")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${dir}" -B "${dir}/build" -G "${GENERATOR}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
      string(APPEND failures "case ${name}: the small tree does not configure:\n${out}${err}\n")
      set(failures "${failures}" PARENT_SCOPE)
      return()
    endif()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${dir} -DTABLE=${dir}/layers.txt
                          -DLINKS=${links} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(expect STREQUAL "holds")
    if(NOT result EQUAL 0 OR NOT said MATCHES "layering holds for")
      string(APPEND failures "case ${name}: the sound tree was refused:\n${said}\n")
    endif()
  else()
    string(FIND "${said}" "${expect}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "case ${name}: expected a refusal saying \"${expect}\", got (exit ${result}):\n${said}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

run_case(sound holds)

# An include of a folder one level deep, upward from the visualiser's core.
run_case(upward_one_level "kestravo/core/source.cpp: #include \"tabrino/print_items.h\" reaches tabrino, which lies above kestravo/core"
         EXTRA_INCLUDE kestravo/core "\"tabrino/print_items.h\"")

# The same include upward however it is spelt: through "..", in angle
# brackets, with a doubled slash.
run_case(upward_dotdot "#include \"../../stelvo/core/core.h\" reaches stelvo/core, which lies above platform/widgets"
         EXTRA_INCLUDE platform/widgets "\"../../stelvo/core/core.h\"")
run_case(upward_angle "#include <stelvo/core/core.h> reaches stelvo/core, which lies above platform/widgets"
         EXTRA_INCLUDE platform/widgets "<stelvo/core/core.h>")
run_case(upward_double_slash "#include \"stelvo//core/core.h\" reaches stelvo/core, which lies above platform/widgets"
         EXTRA_INCLUDE platform/widgets "\"stelvo//core/core.h\"")

# A new folder of a program folder that no line names.
run_case(new_folder "the folder kestravo/newpart has no line"
         NEW_FOLDER kestravo/newpart NEW_DEPS stelvo_core NEW_INCLUDE stelvo/core/core.h)

# A folder below, reachable only through another folder: it must be named.
run_case(indirect "reaches platform/widgets, which the line of stelvo/geometry does not name"
         EXTRA_INCLUDE stelvo/geometry "\"platform/widgets/views.h\"")

# An include of a folder in no relation to the including one.
run_case(sideways "reaches kestravo/core, which is not below stelvo/geometry"
         EXTRA_INCLUDE stelvo/geometry "\"kestravo/core/data_paths.h\"")

# DEPS that link more, or less, than the line names.
run_case(deps_more "DEPS links platform_runtime, which the line of stelvo/geometry does not name"
         DEPS stelvo/geometry "stelvo_core platform_runtime")
run_case(deps_less "the line of stelvo/core names platform/runtime, which its DEPS do not link"
         DEPS stelvo/core "platform_widgets")

# A link made beside DEPS, PRIVATE (CMake records it as $<LINK_ONLY:...>).
run_case(private_link "DEPS links stelvo_core, which the line of platform/widgets does not name"
         CMAKE platform/widgets "target_link_libraries(platform_widgets PRIVATE stelvo_core)")

# A program that links a folder above its own.
run_case(program_upward "the program widget_tool links tabrino, which is not below platform/widgets"
         CMAKE platform/widgets "zk_program(widget_tool main.cpp DEPS tabrino)")

# Folders kept apart from a library that they link directly, through a
# folder between (the chain is named), or through a link made beside DEPS.
string(APPEND apart_direct_table "${base_table}" "apart stelvo/core: platform/widgets\n")
run_case(apart_direct "stelvo/core links platform/widgets, from which the table keeps it apart"
         TABLE "${apart_direct_table}")
string(APPEND apart_through_table "${base_table}" "apart stelvo/geometry: platform/widgets\n")
run_case(apart_through "stelvo/geometry links platform/widgets, from which the table keeps it apart, through stelvo/core"
         TABLE "${apart_through_table}")
string(REPLACE "tabrino: kestravo/core\n" "tabrino: kestravo/core stelvo/geometry\n" apart_private_table "${base_table}")
run_case(apart_private "tabrino links stelvo/core, from which the table keeps it apart, through stelvo/geometry"
         TABLE "${apart_private_table}"
         CMAKE tabrino "target_link_libraries(tabrino PRIVATE stelvo_geometry)")
# Test programs kept apart: one that links only its folder's library holds;
# one whose further test libraries reach the folder kept apart is refused;
# a folder without a test program cannot be kept apart by its tests.
string(APPEND apart_tests_table "${base_table}" "apart-tests kestravo/core: platform/widgets\n")
run_case(apart_tests_hold holds TABLE "${apart_tests_table}" TEST kestravo/core)
run_case(apart_tests_test_deps
         "the test program of kestravo/core links platform/widgets, from which the table keeps it apart, through stelvo/geometry -> stelvo/core"
         TABLE "${apart_tests_table}" TEST kestravo/core "stelvo_geometry")
run_case(apart_tests_none "kestravo/core: the apart-tests line names it, but it has no test program"
         TABLE "${apart_tests_table}")

# An apart line that names a folder the table does not have.
string(APPEND apart_unknown_table "${base_table}" "apart stelvo/nowhere: platform/widgets\n")
run_case(apart_unknown "an apart line names stelvo/nowhere, which has no line" TABLE "${apart_unknown_table}")

# A circle through two lines.
string(REPLACE "platform/runtime:\n" "platform/runtime: stelvo/core\n" circle_table "${base_table}")
run_case(circle "these folders name each other in a circle" TABLE "${circle_table}")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the layering check refuses every planted violation")
