# Install rules: `cmake --install <build> --prefix <folder>` makes the same
# installation tree as the demo installation of the build (build/<preset>/demo).
#
# Programs and libraries: every target the build writes into the demo
# folder is installed at the same place below the prefix, found by walking
# the targets of every folder, so a new stand-in needs no rule of its own.
# They find each other through $ORIGIN (the program's RUNPATH) or by full
# path from the installation, never through the build tree. Data: the
# files that data/ and the stand-ins put there (zolva_install_demo_files,
# zolva_install_demo_directory).
include_guard(GLOBAL)

# Libraries keep the modes the build gave them (Debian's CMake drops the
# execute bit of a library otherwise).
set(CMAKE_INSTALL_SO_NO_EXE OFF)

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/zolva CACHE PATH "Installation folder" FORCE)
endif()

# Generated files of the demo folder: the relative folder below the demo
# folder follows from where they lie.
function(zolva_install_demo_files)
  cmake_parse_arguments(ARG "PRIVATE" "" "FILES" ${ARGN})
  foreach(_file IN LISTS ARG_FILES)
    get_filename_component(_dir ${_file} DIRECTORY)
    file(RELATIVE_PATH _rel ${ZOLVA_DEMO_DIR} ${_dir})
    if(_rel STREQUAL "")
      set(_rel .)
    endif()
    if(ARG_PRIVATE)
      install(FILES ${_file} DESTINATION ${_rel} PERMISSIONS OWNER_READ OWNER_WRITE)
    else()
      install(FILES ${_file} DESTINATION ${_rel})
    endif()
  endforeach()
endfunction()

# A source folder copied whole into the demo folder's <destination>.
function(zolva_install_demo_directory source destination)
  install(DIRECTORY ${source}/ DESTINATION ${destination})
endfunction()

function(_zolva_collect_targets dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _zolva_collect_targets(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# Called once every folder has defined its targets.
function(zolva_install_demo_targets)
  _zolva_collect_targets(${CMAKE_SOURCE_DIR} _all)
  foreach(_t IN LISTS _all)
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      get_target_property(_out ${_t} RUNTIME_OUTPUT_DIRECTORY)
    elseif(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
      get_target_property(_out ${_t} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(NOT _out)
      continue()
    endif()
    file(RELATIVE_PATH _rel ${ZOLVA_DEMO_DIR} ${_out})
    if(_rel MATCHES "^\\.\\.")
      continue()
    endif()
    if(_rel STREQUAL "")
      set(_rel .)
    endif()
    install(TARGETS ${_t} RUNTIME DESTINATION ${_rel} LIBRARY DESTINATION ${_rel})
  endforeach()
endfunction()
