# Settings every supplier stand-in library shares.
include_guard(GLOBAL)

# zolva_stand_in(<target> OUTPUT_NAME <name> OUTPUT_DIRECTORY <dir> VERSION <a.b.c.d>
#                [DATA <folder>...] [HIDE <symbol>...])
# DATA folders are copied from data/suppliers/<folder> to the demo
# installation; HIDE leaves symbols out of the export table (test libraries
# that lack an entry point).
function(zolva_stand_in target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;OUTPUT_DIRECTORY;VERSION" "DATA;HIDE" ${ARGN})
  zolva_target_defaults(${target})
  zolva_hidden_visibility(${target})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${ARG_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE ZOLVA_LIBRARY_VERSION="${ARG_VERSION}")
  if(ARG_HIDE)
    list(JOIN ARG_HIDE "; " _hidden)
    set(_map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    file(WRITE ${_map} "{ global: *; local: ${_hidden}; };\n")
    target_link_options(${target} PRIVATE "LINKER:--version-script=${_map}")
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${_map})
  endif()
  foreach(_folder IN LISTS ARG_DATA)
    string(MAKE_C_IDENTIFIER ${_folder} _id)
    add_custom_target(${target}_${_id} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory
              ${PROJECT_SOURCE_DIR}/data/suppliers/${_folder} ${ZOLVA_DEMO_DIR}/${_folder}
      COMMENT "Demo data folder ${_folder}"
      VERBATIM)
    add_dependencies(${target} ${target}_${_id})
    zolva_install_demo_directory(${PROJECT_SOURCE_DIR}/data/suppliers/${_folder} ${_folder})
  endforeach()
endfunction()
