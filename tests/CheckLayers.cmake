cmake_minimum_required(VERSION 3.25)

# The layers, bottom up: one row a layer. A file may include its own folder
# and the rows below its own; the folders of one row do not include each
# other. "X/forms" is the widget code in X's forms/ folders
# (sections/<kind>/forms/), a folder of its own here; the rest of X is X. The
# same table is the layout table of the README at the source root.
set(layer_rows
  "platform"                    # stand-ins for the operating system's services, helpers of every layer
  "Norbato TurbeloLib"          # the two calculation libraries: each on its own
  "suppliers"                   # the supplier stand-ins (the plate and rotary ones call the two libraries)
  "db"                          # data access
  "model"                       # offer, sections' base, gas models
  "pricing"                     # formulas, prices, costing, casing
  "drawings"                    # drawings of the unit and its sections' drawing bodies
  "sections"                    # the section kinds' engine
  "reports exchange"            # outputs, each working on the model from above
  "ui"                          # main window, document, views, grids and controls
  "dialogs sections/forms drawings/forms reports/forms exchange/forms" # windows over ui/
  "autotest"                    # regression run and its dialog
  "app")                        # application object, start-up, wiring, main()
# Tests, benchmarks, fuzz targets and the data generators may include
# anything; nothing includes them.
set(layer_tools "tests;bench;fuzz;data")

# Includes still pointing up, each to be removed: "file: included file", both
# from the source root. A new one fails, and so does an entry that no longer
# points up: take it out of the list.
set(upward_includes
)

# Run with -DINCLUDES_OUT=<file> the check writes every include it resolved
# (and the table) into that file for scripts/structure, and fails on nothing.

# Which layer a file from the source root belongs to; empty for a folder in
# no row.
set(zones "")
set(rank 0)
foreach(row IN LISTS layer_rows)
  string(REGEX MATCHALL "[^ ]+" row_zones "${row}")
  foreach(zone IN LISTS row_zones)
    set(rank_${zone} ${rank})
    list(APPEND zones "${zone}")
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
function(zone_of path out)
  string(REGEX REPLACE "/.*$" "" top "${path}")
  set(zone "")
  if(top IN_LIST layer_tools)
    set(zone "${top}")
  elseif("${top}/forms" IN_LIST zones AND path MATCHES "^${top}/(.+/)?forms/")
    set(zone "${top}/forms")
  elseif(top IN_LIST zones)
    set(zone "${top}")
  endif()
  set(${out} "${zone}" PARENT_SCOPE)
endfunction()

# The folders the build adds to its targets' include paths, after the
# including file's own folder; an include found in none is a system or
# library header.
set(search ".")
file(GLOB_RECURSE lists "${SOURCE_DIR}/CMakeLists.txt")
list(FILTER lists EXCLUDE REGEX "^${SOURCE_DIR}/(build|\\.[^/]*)/")
foreach(list_file IN LISTS lists)
  get_filename_component(list_dir "${list_file}" DIRECTORY)
  file(RELATIVE_PATH list_dir "${SOURCE_DIR}" "${list_dir}")
  file(STRINGS "${list_file}" calls REGEX "target_include_directories")
  foreach(call IN LISTS calls)
    string(REGEX MATCHALL "\\\$\\{(CMAKE_SOURCE_DIR|PROJECT_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR)\\}[^ )]*" dirs "${call}")
    foreach(dir IN LISTS dirs)
      string(REGEX REPLACE "^\\\$\\{CMAKE_CURRENT_SOURCE_DIR\\}" "${list_dir}" dir "${dir}")
      string(REGEX REPLACE "^\\\$\\{(CMAKE_SOURCE_DIR|PROJECT_SOURCE_DIR)\\}" "" dir "${dir}")
      string(REGEX REPLACE "^/" "" dir "${dir}")
      if(dir STREQUAL "")
        set(dir ".")
      endif()
      list(APPEND search "${dir}")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES search)

file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(files "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry MATCHES "^(build|\\..*)$")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
      "${SOURCE_DIR}/${entry}/*.h" "${SOURCE_DIR}/${entry}/*.hpp" "${SOURCE_DIR}/${entry}/*.c"
      "${SOURCE_DIR}/${entry}/*.cc" "${SOURCE_DIR}/${entry}/*.cpp")
    list(APPEND files ${found})
  endif()
endforeach()

set(dump "")
foreach(zone IN LISTS zones)
  string(APPEND dump "zone\t${zone}\t${rank_${zone}}\n")
endforeach()
foreach(tool IN LISTS layer_tools)
  string(APPEND dump "zone\t${tool}\ttool\n")
endforeach()
set(new "")
set(unplaced "")
set(seen "")
foreach(file IN LISTS files)
  zone_of("${file}" from)
  if(from STREQUAL "")
    list(APPEND unplaced "${file}")
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 quote)
    list(GET parts 1 path)
    set(places ${search})
    if(quote STREQUAL "\"")
      list(PREPEND places "${dir}")
    endif()
    set(target "")
    foreach(place IN LISTS places)
      cmake_path(APPEND place "${path}" OUTPUT_VARIABLE candidate)
      cmake_path(NORMAL_PATH candidate)
      if(NOT candidate MATCHES "^\\.\\./" AND EXISTS "${SOURCE_DIR}/${candidate}"
         AND NOT IS_DIRECTORY "${SOURCE_DIR}/${candidate}")
        set(target "${candidate}")
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      continue()
    endif()
    zone_of("${target}" to)
    set(verdict "down")
    if(NOT from STREQUAL to AND NOT from IN_LIST layer_tools)
      if(to STREQUAL "" OR to IN_LIST layer_tools OR NOT rank_${to} LESS rank_${from})
        set(verdict "up")
      endif()
    endif()
    if(verdict STREQUAL "up")
      set(entry "${file}: ${target}")
      if(entry IN_LIST upward_includes)
        set(verdict "listed")
        list(APPEND seen "${entry}")
      else()
        list(APPEND new "${entry} (${from} -> ${to})")
      endif()
    endif()
    string(APPEND dump "include\t${from}\t${to}\t${file}\t${target}\t${verdict}\n")
  endforeach()
endforeach()

set(stale ${upward_includes})
list(REMOVE_ITEM stale ${seen})
foreach(entry IN LISTS stale)
  string(APPEND dump "stale\t${entry}\n")
endforeach()
foreach(file IN LISTS unplaced)
  string(APPEND dump "unplaced\t${file}\n")
endforeach()

if(DEFINED INCLUDES_OUT)
  file(WRITE "${INCLUDES_OUT}" "${dump}")
  return()
endif()

set(text "")
if(new)
  list(REMOVE_DUPLICATES new)
  list(JOIN new "\n  " lines)
  string(APPEND text "Includes that point up the layers:\n  ${lines}\n")
endif()
if(stale)
  list(JOIN stale "\n  " lines)
  string(APPEND text "Listed as pointing up but no longer there: take them out of the list:\n  ${lines}\n")
endif()
if(unplaced)
  list(JOIN unplaced "\n  " lines)
  string(APPEND text "Sources in a folder the layer table does not name:\n  ${lines}\n")
endif()
if(NOT text STREQUAL "")
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH upward_includes left)
message(STATUS "Every include points down the layers but the ${left} listed")
