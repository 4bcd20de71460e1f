# The violations the layering check must catch, one per way of spelling
# them. Each case is planted in a folder plant/<name> of a small tree (see
# TestCheckLayers.cmake), whose line names base/runtime unless LINE says
# otherwise, and names the finding the check must report:
#   SOURCE text       appended to the folder's source.cpp (in the texts of
#                     SOURCE, FILES and TEST, <semicolon> stands for a semicolon)
#   FILES name text   further files of the folder ("sub/more.cpp", ...)
#   LINKS name to     symbolic links in the folder
#   CMAKE text        lines after the folder's zk_library
#   LINE, DEPS        the folder's line and DEPS in place of the plain ones
#   TEST text         a test source of the folder (its test program)
#   APART             the folder's library is kept apart from win
#   APART_TESTS       the folder's test program is kept apart from win
#   NO_LINE           the table has no line for the folder
#   OUTSIDE           neither a library nor a line: CMAKE is all its CMakeLists.txt
#   TABLE text        a table of its own for the sound tree (no folder)
# The include cases reach the window folder (win) from a folder that is not
# below it; the link cases link it from a folder kept apart from it.

set(not_below "of win, which is not below plant")

# Includes, as written or as found.
layer_case(macro_include SOURCE "#define WINDOW_HEADER \"win/win.h\"\n#include WINDOW_HEADER\n"
  EXPECT "plant/macro_include/source.cpp: includes win/win.h, ${not_below}/macro_include")
layer_case(digraph_include SOURCE "%:include \"win/win.h\"\n"
  EXPECT "plant/digraph_include/source.cpp: includes win/win.h, ${not_below}/digraph_include")
layer_case(continued_line SOURCE "#include \\\n  \"win/win.h\"\n"
  EXPECT "plant/continued_line/source.cpp: includes win/win.h, ${not_below}/continued_line")
layer_case(symlinked_header SOURCE "#include \"window.h\"\n" LINKS window.h ../../win/win.h
  EXPECT "plant/symlinked_header/source.cpp: includes win/win.h, ${not_below}/symlinked_header")
layer_case(symlinked_folder SOURCE "#include \"w/win.h\"\n" LINKS w ../../win
  EXPECT "plant/symlinked_folder/source.cpp: includes win/win.h, ${not_below}/symlinked_folder")
layer_case(inc_file SOURCE "#include \"part.inc\"\n" FILES part.inc "#include \"win/win.h\"\n"
  EXPECT "plant/inc_file/source.cpp: includes win/win.h, ${not_below}/inc_file")
layer_case(subfolder_source FILES sub/more.cpp "#include \"win/win.h\"\n"
  CMAKE "target_sources(plant_subfolder_source PRIVATE sub/more.cpp)"
  EXPECT "plant/subfolder_source/sub/more.cpp: includes win/win.h, ${not_below}/subfolder_source")
layer_case(include_directory SOURCE "#include \"win.h\"\n"
  CMAKE "target_include_directories(plant_include_directory PRIVATE \${PROJECT_SOURCE_DIR}/win)"
  EXPECT "plant/include_directory/source.cpp: includes win/win.h, ${not_below}/include_directory")
layer_case(generated_header SOURCE "#include \"made.h\"\n" FILES made.h.in "#include \"win/win.h\"\n"
  CMAKE "configure_file(made.h.in made.h COPYONLY)\ntarget_include_directories(plant_generated_header PRIVATE \${CMAKE_CURRENT_BINARY_DIR})"
  EXPECT "plant/generated_header/source.cpp: includes win/win.h, ${not_below}/generated_header")
layer_case(conditional_include SOURCE "#ifdef PLANT_WITH_WINDOW\n#include \"win/win.h\"\n#endif\n"
  EXPECT "plant/conditional_include/source.cpp: includes win/win.h, ${not_below}/conditional_include")
layer_case(copied_header SOURCE "#include \"window.h\"\n"
  CMAKE "configure_file(\${PROJECT_SOURCE_DIR}/win/win.h window.h COPYONLY)\ntarget_include_directories(plant_copied_header PRIVATE \${CMAKE_CURRENT_BINARY_DIR})"
  EXPECT "plant/copied_header/source.cpp: includes plant/copied_header/window.h (a copy of win/win.h), ${not_below}/copied_header")
# A header that no source of its folder includes: only higher folders would.
layer_case(header_alone FILES alone.h "#pragma once\n#include \"win/win.h\"\n"
  EXPECT "plant/header_alone/alone.h: includes win/win.h, ${not_below}/header_alone")
layer_case(header_alone_macro FILES alone.h "#pragma once\n#define WINDOW_HEADER \"win/win.h\"\n#include WINDOW_HEADER\n"
  EXPECT "plant/header_alone_macro/alone.h: includes win/win.h, ${not_below}/header_alone_macro")
layer_case(test_include APART_TESTS TEST "#include \"win/win.h\"\n"
  EXPECT "tests/plant/test_include/a_test.cpp: the test program of plant/test_include includes win/win.h, of win, from which the table keeps it apart")

# Links, however CMake is told.
layer_case(object_library APART FILES extra/part.cpp "void part_of_it() {}\n"
  CMAKE "add_library(plant_object_library_parts OBJECT extra/part.cpp)\ntarget_link_libraries(plant_object_library_parts PUBLIC win)\ntarget_link_libraries(plant_object_library PRIVATE plant_object_library_parts)"
  EXPECT "plant/object_library links win (win/libwin.a), from which the table keeps it apart")
layer_case(interface_forward APART
  CMAKE "add_library(plant_interface_forward_ui INTERFACE)\ntarget_link_libraries(plant_interface_forward_ui INTERFACE win)\ntarget_link_libraries(plant_interface_forward PUBLIC plant_interface_forward_ui)"
  EXPECT "plant/interface_forward links win (win/libwin.a), from which the table keeps it apart")
layer_case(alias APART CMAKE "add_library(window::lib ALIAS win)\ntarget_link_libraries(plant_alias PRIVATE window::lib)"
  EXPECT "plant/alias links win (win/libwin.a), from which the table keeps it apart")
layer_case(generator_if APART CMAKE "target_link_libraries(plant_generator_if PRIVATE $<IF:$<BOOL:1>,win,base_runtime>)"
  EXPECT "plant/generator_if links win (win/libwin.a), from which the table keeps it apart")
layer_case(deferred_link APART CMAKE "cmake_language(DEFER CALL target_link_libraries plant_deferred_link PRIVATE win)"
  EXPECT "plant/deferred_link links win (win/libwin.a), from which the table keeps it apart")
layer_case(archive_path APART CMAKE "target_link_libraries(plant_archive_path PUBLIC \${PROJECT_BINARY_DIR}/win/libwin.a)"
  EXPECT "plant/archive_path links win (win/libwin.a), from which the table keeps it apart")
layer_case(link_option APART CMAKE "target_link_options(plant_link_option INTERFACE \"LINKER:$<TARGET_FILE:win>\")"
  EXPECT "plant/link_option links win (" "libwin.a), from which the table keeps it apart")
layer_case(x11_direct APART CMAKE "target_link_libraries(plant_x11_direct PRIVATE X11::X11)"
  EXPECT "plant/x11_direct links X11 (" ", which win brings, from which the table keeps it apart")
layer_case(colon_archive APART CMAKE "target_link_libraries(plant_colon_archive PUBLIC -L\${PROJECT_BINARY_DIR}/win -l:libwin.a)"
  EXPECT "plant/colon_archive links win (-l:libwin.a), from which the table keeps it apart")
layer_case(separate_library_path APART CMAKE "target_link_libraries(plant_separate_library_path PUBLIC -Wl,-L,\${PROJECT_BINARY_DIR}/win -l:libwin.a)"
  EXPECT "plant/separate_library_path links win (-l:libwin.a), from which the table keeps it apart")
layer_case(colon_x11 APART CMAKE "target_link_libraries(plant_colon_x11 PRIVATE -l:libX11.so.6)"
  EXPECT "plant/colon_x11 links X11 (-l:libX11.so.6), which win brings, from which the table keeps it apart")
layer_case(response_file APART
  CMAKE "file(WRITE \${CMAKE_CURRENT_BINARY_DIR}/more.rsp \"\${PROJECT_BINARY_DIR}/win/libwin.a\\n\")\ntarget_link_options(plant_response_file INTERFACE @\${CMAKE_CURRENT_BINARY_DIR}/more.rsp)"
  EXPECT "plant/response_file links win (@" "more.rsp), from which the table keeps it apart")
layer_case(symlinked_archive APART
  CMAKE "file(CREATE_LINK \${PROJECT_BINARY_DIR}/win/libwin.a \${CMAKE_CURRENT_BINARY_DIR}/libshapes.a SYMBOLIC)\ntarget_link_libraries(plant_symlinked_archive PUBLIC \${CMAKE_CURRENT_BINARY_DIR}/libshapes.a)"
  EXPECT "plant/symlinked_archive links win (" "libshapes.a), from which the table keeps it apart")
layer_case(test_link_option APART_TESTS TEST "int plant_test_value = 1<semicolon>\n"
  CMAKE "target_link_options(test_plant_test_link_option PRIVATE LINKER:--library=win LINKER:-L\${PROJECT_BINARY_DIR}/win)\nadd_dependencies(test_plant_test_link_option win)"
  EXPECT "the test program test_plant_test_link_option of plant/test_link_option links win (--library=win), from which the table keeps it apart")
layer_case(target_objects APART CMAKE "target_sources(plant_target_objects PRIVATE $<TARGET_OBJECTS:win>)"
  EXPECT "plant/target_objects links win ($<TARGET_OBJECTS:win>), from which the table keeps it apart")
layer_case(test_outside_table OUTSIDE FILES more_test.cpp "int plant_more_test = 1<semicolon>\n"
  CMAKE "add_executable(calc_more_test more_test.cpp)\ntarget_link_libraries(calc_more_test PRIVATE calc win GTest::gtest_main)"
  EXPECT "the test program calc_more_test, defined in plant/test_outside_table outside the table, tests calc and links win (")
layer_case(program_interface FILES tool/main.cpp "int main() {}\n"
  CMAKE "add_library(plant_program_interface_all INTERFACE)\ntarget_link_libraries(plant_program_interface_all INTERFACE app)\nzk_program(plant_tool tool/main.cpp DEPS plant_program_interface_all)"
  EXPECT "plant/program_interface: the program plant_tool links app (app/libapp.a), which is not below plant/program_interface")

# Symbols, however they were declared.
layer_case(hand_declared SOURCE "void win_open()<semicolon>\nvoid plant_open() { win_open()<semicolon> }\n"
  EXPECT "plant/hand_declared: source.cpp.o refers to win_open(), which the library of win defines, which is not below plant/hand_declared")
layer_case(hand_declared_x11 APART SOURCE "extern \"C\" void* XOpenDisplay(const char*)<semicolon>\nvoid plant_display() { XOpenDisplay(nullptr)<semicolon> }\n"
  EXPECT "plant/hand_declared_x11: source.cpp.o refers to XOpenDisplay, which X11 defines, which win brings, from which the table keeps it apart")

# The lines themselves.
layer_case(line_not_naming LINE "calc" DEPS "calc" SOURCE "#include \"base/runtime/paths.h\"\n"
  EXPECT "reaches base/runtime, which the line of plant/line_not_naming does not name")
layer_case(deps_less LINE "calc base/runtime"
  EXPECT "the line of plant/deps_less names calc, which its DEPS do not link")
layer_case(unused_entry LINE "calc base/runtime" DEPS "calc base_runtime"
  EXPECT "plant/unused_entry: its line names calc, which it uses neither by an include nor by a symbol")
layer_case(no_line NO_LINE EXPECT "the folder plant/no_line has no line")
layer_case(apart_tests_without_tests APART_TESTS
  EXPECT "plant/apart_tests_without_tests: the apart-tests line names it, but it has no test program")
layer_case(circle TABLE "base/runtime: app\nwin: base/runtime\ncalc: base/runtime\napp: win calc base/runtime\n"
  EXPECT "these folders name each other in a circle")
