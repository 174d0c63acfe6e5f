# CheckLayerDeps.py on small trees, each with one include that climbs in a
# form a text scan misses: through a macro, after a comment on its line, in
# an .inl or a .hxx file, through an include folder named over two lines of
# target_include_directories. Each must fail the check, naming the source that
# reads it; the tree without it must pass.
#   cmake -DSOURCE_DIR=<root> -DWORK_DIR=<dir> -DPYTHON=<python3> -DCXX=<compiler> -P CheckLayerDepsFixtures.cmake

set(forms macro comment inl hxx include_folder)
set(file_macro model/Macro.cpp)
set(text_macro "#define WINDOW_HEADER \"ui/Window.h\"\n#include WINDOW_HEADER\nint macro() { return Window{}.id; }\n")
set(file_comment model/Comment.cpp)
set(text_comment "/* the window */ #include \"ui/Window.h\"\nint comment() { return Window{}.id; }\n")
set(file_inl model/Inline.inl)
set(text_inl "#include \"ui/Window.h\"\ninline int inl() { return Window{}.id; }\n")
set(file_hxx model/Header.hxx)
set(text_hxx "#include \"ui/Window.h\"\ninline int hxx() { return Window{}.id; }\n")
set(file_include_folder model/Short.cpp)
set(text_include_folder "#include \"Window.h\"\nint shortName() { return Window{}.id; }\n")

function(write_tree dir form)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/tests")
  file(COPY "${SOURCE_DIR}/tests/CheckLayers.cmake" DESTINATION "${dir}/tests")
  file(WRITE "${dir}/platform/Base.h" "#pragma once\nstruct Base { int id = 1; };\n")
  file(WRITE "${dir}/ui/Window.h" "#pragma once\nstruct Window { int id = 2; };\n")
  file(WRITE "${dir}/model/Clean.cpp" "#include \"platform/Base.h\"\nint clean() { return Base{}.id; }\n")
  set(sources model/Clean.cpp)
  set(folders "")
  if(form)
    file(WRITE "${dir}/${file_${form}}" "${text_${form}}")
    if(form STREQUAL "inl" OR form STREQUAL "hxx")
      file(WRITE "${dir}/model/Use${form}.cpp" "#include \"${file_${form}}\"\nint use() { return ${form}(); }\n")
      list(APPEND sources model/Use${form}.cpp)
    else()
      list(APPEND sources ${file_${form}})
    endif()
    if(form STREQUAL "include_folder")
      set(folders "target_include_directories(fixture PRIVATE\n  \${CMAKE_CURRENT_SOURCE_DIR}/ui)\n")
    endif()
  endif()
  list(JOIN sources " " sources)
  file(WRITE "${dir}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(fixture CXX)\nadd_library(fixture OBJECT ${sources})\n"
    "target_include_directories(fixture PRIVATE \${CMAKE_CURRENT_SOURCE_DIR})\n${folders}")
endfunction()

function(check form expect_fail)
  set(tree "${WORK_DIR}/${form}")
  if(NOT form)
    set(tree "${WORK_DIR}/clean")
  endif()
  write_tree("${tree}/src" "${form}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}/src" -B "${tree}/build" -G Ninja
                          -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fixture ${form}: configure failed\n${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}/build" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fixture ${form}: does not compile\n${out}")
  endif()
  execute_process(COMMAND ${PYTHON} "${SOURCE_DIR}/tests/CheckLayerDeps.py" "${tree}/src" "${tree}/build"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${form}: ${out}")
  if(expect_fail)
    if(rc EQUAL 0 OR NOT out MATCHES "reads ui/Window.h \\(model -> ui\\)")
      message(FATAL_ERROR "the include that climbs ${form} went unseen:\n${out}")
    endif()
  elseif(NOT rc EQUAL 0)
    message(FATAL_ERROR "the clean tree fails:\n${out}")
  endif()
endfunction()

check("" FALSE)
foreach(form IN LISTS forms)
  check(${form} TRUE)
endforeach()
