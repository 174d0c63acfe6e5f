cmake_minimum_required(VERSION 3.25)

# Fails when a lower layer includes a higher one. The layers, bottom up:
# platform/, db/ (data access), model/, pricing/; everything else sits above
# them. Each folder names what it may include of the project's folders; a
# layer reaches the application object only through app/AppState.h, and a
# higher layer only through hooks it installs at start-up. pricing/ may
# include the section kinds it prices (sections/); model/ only in the
# factory, which creates them (model/README.md), and reads them elsewhere
# through CBaseSect and model/SectionKinds.h.
# The section kinds' engine (sections/ outside forms/) names instead what it
# may not include: the start-up code, the windows and the dialogs; their
# forms sit above and include what they show.
set(allowed_platform "platform")
set(allowed_db "platform;db")
set(allowed_model "platform;db;model;sections")
set(model_sections_files "model/OfferFactory.cpp")
set(allowed_pricing "platform;db;model;pricing;sections")
set(forbidden_sections "app;ui;dialogs")
set(accessor "app/AppState.h")

# The project's own top folders: an include of any other path is a system
# or library header.
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(project_folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry MATCHES "^(build|\\..*)$")
    list(APPEND project_folders "${entry}")
  endif()
endforeach()

set(bad "")
foreach(layer platform db model pricing sections)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  if(layer STREQUAL "sections")
    list(FILTER files EXCLUDE REGEX "/sections/[^/]+/forms/")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" path "${line}")
      string(REGEX REPLACE "/.*$" "" folder "${path}")
      if(NOT folder IN_LIST project_folders)
        continue()
      endif()
      if(DEFINED forbidden_${layer})
        if(NOT folder IN_LIST forbidden_${layer})
          continue()
        endif()
      elseif(folder IN_LIST allowed_${layer})
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
        if(NOT (layer STREQUAL "model" AND folder STREQUAL "sections" AND NOT rel IN_LIST model_sections_files))
          continue()
        endif()
      endif()
      if(path STREQUAL accessor AND NOT layer STREQUAL "platform")
        continue()
      endif()
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
      list(APPEND bad "${rel}: ${path}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "A lower layer includes a higher one:\n${text}")
endif()
message(STATUS "platform, db, model, pricing, sections: every include points down")
