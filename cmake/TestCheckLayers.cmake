# Cases of the layering test: a small tree of six library folders that
# holds its table, and the same tree with one violation planted each time,
# which the check must refuse with a message naming it.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P TestCheckLayers.cmake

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
    "kestravo/core: platform/runtime\ntabrino: kestravo/core\n")

# Writes the tree into WORK/<name>, with the table, the links file and the
# extra folder, includes or links a case plants, then runs the check.
function(run_case name expect)
  cmake_parse_arguments(C "" "TABLE;NEW_FOLDER;NEW_DEPS;NEW_INCLUDE" "EXTRA_INCLUDE;LINKS" ${ARGN})
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  set(folders ${base_folders})
  if(C_NEW_FOLDER)
    list(APPEND folders "${C_NEW_FOLDER}")
    set(deps_${C_NEW_FOLDER} "${C_NEW_DEPS}")
    set(include_${C_NEW_FOLDER} "${C_NEW_INCLUDE}")
  endif()
  set(links "")
  foreach(folder IN LISTS folders)
    file(WRITE "${dir}/${folder}/CMakeLists.txt" "zk_library(DEPS ${deps_${folder}})\n")
    set(text "// a source\n")
    if(include_${folder})
      string(APPEND text "#include \"${include_${folder}}\"\n")
    endif()
    file(WRITE "${dir}/${folder}/source.cpp" "${text}")
    string(APPEND links "${folder}: ${deps_${folder}}\n")
  endforeach()
  # A folder whose CMakeLists.txt makes no library needs no line.
  file(WRITE "${dir}/fuzz/CMakeLists.txt" "add_executable(fuzz_x x.cpp)\n")
  list(LENGTH C_EXTRA_INCLUDE count)
  if(count EQUAL 2)
    list(GET C_EXTRA_INCLUDE 0 folder)
    list(GET C_EXTRA_INCLUDE 1 header)
    file(APPEND "${dir}/${folder}/source.cpp" "#include \"${header}\"\n")
  endif()
  if(C_LINKS)
    list(GET C_LINKS 0 folder)
    list(GET C_LINKS 1 libs)
    string(REGEX REPLACE "(^|\n)${folder}: [^\n]*" "\\1${folder}: ${libs}" links "${links}")
  endif()
  if(C_TABLE)
    set(table "${C_TABLE}")
  else()
    set(table "${base_table}")
  endif()
  file(WRITE "${dir}/layers.txt" "${table}")
  file(WRITE "${dir}/links.txt" "${links}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${dir} -DTABLE=${dir}/layers.txt
                          -DLINKS=${dir}/links.txt -P "${CHECK}"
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
         EXTRA_INCLUDE kestravo/core tabrino/print_items.h)

# A new folder of a program folder that no line names.
run_case(new_folder "the folder kestravo/newpart has no line"
         NEW_FOLDER kestravo/newpart NEW_DEPS stelvo_core NEW_INCLUDE stelvo/core/core.h)

# A folder below, reachable only through another folder: it must be named.
run_case(indirect "reaches platform/widgets, which the line of stelvo/geometry does not name"
         EXTRA_INCLUDE stelvo/geometry platform/widgets/views.h)

# An include of a folder in no relation to the including one.
run_case(sideways "reaches kestravo/core, which is not below stelvo/geometry"
         EXTRA_INCLUDE stelvo/geometry kestravo/core/data_paths.h)

# DEPS that link more, or less, than the line names.
run_case(deps_more "DEPS links platform_runtime, which the line of stelvo/geometry does not name"
         LINKS stelvo/geometry "stelvo_core platform_runtime")
run_case(deps_less "the line of stelvo/core names platform/runtime, which its DEPS do not link"
         LINKS stelvo/core "platform_widgets")

# A circle through two lines.
string(REPLACE "platform/runtime:\n" "platform/runtime: stelvo/core\n" circle_table "${base_table}")
run_case(circle "these folders name each other in a circle" TABLE "${circle_table}")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the layering check refuses every planted violation")
