cmake_minimum_required(VERSION 3.25)

# The layers, bottom up: one row a layer. A file may include its own folder
# and the rows below its own; the folders of one row do not include each
# other. "X/forms" is the widget code in X's forms/ folders
# (sections/<kind>/forms/), a folder of its own here; the rest of X is X. The
# same table is the layout table of the README at the source root.
set(layer_rows
  "platform"                    # stand-ins for the operating system's services, helpers of every layer
  "suppliers Norbato TurbeloLib" # the supplier stand-ins and the two calculation libraries: each on its own
  "db"                          # data access
  "model"                       # offer, sections' base, gas models
  "pricing"                     # formulas, prices, costing, casing
  "sections"                    # the section kinds' engine
  "drawings reports exchange"   # outputs, each working on the model from above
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
  # autotest -> app
  "autotest/AutoTestRun.cpp: app/ZolvaApp.h"
  "autotest/StartupAutoTest.cpp: app/StartupLog.h"
  "autotest/StartupAutoTest.cpp: app/ZolvaApp.h"
  "autotest/forms/DlgAutoTestCommon.cpp: app/ZolvaApp.h"
  "autotest/forms/DlgTestDetails.cpp: app/AppState.h"
  # dialogs -> app
  "dialogs/ArchiviSheet.cpp: app/ZolvaApp.h"
  "dialogs/ConfigDlg.cpp: app/PdfPrinter.h"
  "dialogs/ConfigDlg.cpp: app/StartupEnvironment.h"
  "dialogs/ConfigDlg.cpp: app/ZolvaApp.h"
  "dialogs/DialogForms.cpp: app/ZolvaApp.h"
  "dialogs/DialogForms.cpp: app/forms/MainWnd.h"
  "dialogs/DlgImportOfferta.cpp: app/ZolvaApp.h"
  "dialogs/DlgImportOfferta.cpp: app/forms/FileOpenBox.h"
  "dialogs/DlgParam.cpp: app/ZolvaApp.h"
  "dialogs/DlgPrezzi.cpp: app/AppState.h"
  "dialogs/DlgPrezzi.cpp: app/forms/Label.h"
  "dialogs/DlgRegolazioneSheet.cpp: app/forms/Label.h"
  "dialogs/DlgSelGlossario.cpp: app/ZolvaApp.h"
  "dialogs/GXOfferWnd.cpp: app/AppState.h"
  "dialogs/InfoOfferPage1.cpp: app/ZolvaApp.h"
  "dialogs/OfferDialogsUi.cpp: app/ZolvaApp.h"
  "dialogs/OfferDialogsUi.cpp: app/forms/MainWnd.h"
  "dialogs/SelAHUDlgPage1.cpp: app/ZolvaApp.h"
  "dialogs/SelAHUDlgPage3.cpp: app/forms/Label.h"
  "dialogs/SelAHUDlgSheet.cpp: app/ZolvaApp.h"
  "dialogs/SelSectionView.cpp: app/ZolvaApp.h"
  "dialogs/SelSectionView.cpp: app/forms/Label.h"
  # drawings -> app
  "drawings/DrawingServices.cpp: app/ZolvaApp.h"
  "drawings/OfferLayout.cpp: app/ZolvaApp.h"
  "drawings/ProduzioneDwg.cpp: app/ZolvaApp.h"
  "drawings/SectionOpenings.cpp: app/ZolvaApp.h"
  "drawings/SectionPictures.cpp: app/ZolvaApp.h"
  "drawings/cad/CadApplication.h: app/CadInterfaces.h"
  # drawings/forms -> app
  "drawings/forms/ProduzioneInfoView.cpp: app/AppState.h"
  "drawings/forms/ProduzioneInfoView.cpp: app/EditionStrings.h"
  "drawings/forms/ProduzioneInfoView.cpp: app/ZolvaApp.h"
  # exchange -> app
  "exchange/OrderSystemFiles.cpp: app/AppState.h"
  "exchange/ProductionOrder.cpp: app/AppState.h"
  "exchange/QuadrelProject.cpp: app/AppState.h"
  "exchange/QuadrelService.cpp: app/AppState.h"
  "exchange/QuadrelService.cpp: app/ModuleVersion.h"
  "exchange/TransferFile.cpp: app/AppState.h"
  "exchange/TransferFile.cpp: app/ZolvaApp.h"
  # exchange/forms -> app
  "exchange/forms/ExchangeCommands.cpp: app/AppState.h"
  "exchange/forms/ExchangeCommands.cpp: app/forms/WaitDialog.h"
  # model -> app
  "model/Offer.cpp: app/AppState.h"
  "model/Offer.h: app/AppState.h"
  "model/OfferErpTier.cpp: app/AppState.h"
  "model/OfferLoad.cpp: app/AppState.h"
  "model/OfferReset.cpp: app/AppState.h"
  "model/OfferSave.cpp: app/AppState.h"
  # model -> sections
  "model/OfferFactory.cpp: sections/coils/BatteriaSect.h"
  "model/OfferFactory.cpp: sections/fans/VentMandata.h"
  "model/OfferFactory.cpp: sections/other/AccessoriModuloSect.h"
  "model/OfferFactory.cpp: sections/other/CamereMiscela.h"
  "model/OfferFactory.cpp: sections/other/CustomSect.h"
  "model/OfferFactory.cpp: sections/other/FiltriKinds.h"
  "model/OfferFactory.cpp: sections/other/GiunzioneSect.h"
  "model/OfferFactory.cpp: sections/other/MultizonaSect.h"
  "model/OfferFactory.cpp: sections/other/Plenum.h"
  "model/OfferFactory.cpp: sections/other/Silenziatore.h"
  "model/OfferFactory.cpp: sections/other/Umidificatore.h"
  "model/OfferFactory.cpp: sections/recovery/RecupRotativoSect.h"
  "model/OfferFactory.cpp: sections/recovery/RecupStaticoSect.h"
  # pricing -> app
  "pricing/CostBuildUp.cpp: app/AppState.h"
  "pricing/DataSheet.cpp: app/AppState.h"
  "pricing/FormulaVariables.cpp: app/AppState.h"
  "pricing/PriceSheet.cpp: app/AppState.h"
  "pricing/PriceSheetExtras.cpp: app/AppState.h"
  "pricing/RowQuery.cpp: app/AppState.h"
  "pricing/SectionPriceItems.cpp: app/AppState.h"
  "pricing/SheetMetalParts.cpp: app/AppState.h"
  "pricing/UnitPrices.cpp: app/AppState.h"
  "pricing/UnitQueries.cpp: app/AppState.h"
  "pricing/UnitStructurePrices.cpp: app/AppState.h"
  # pricing -> sections
  "pricing/CasingBuildUp.cpp: sections/other/AccessoriModuloSect.h"
  "pricing/DataSheet.cpp: sections/other/CamereMiscela.h"
  "pricing/FormulaVariables.cpp: sections/fans/VentMandata.h"
  "pricing/LabourSummary.cpp: sections/other/AccessoriModuloSect.h"
  "pricing/LabourSummary.cpp: sections/other/CamereMiscela.h"
  "pricing/LabourSummary.cpp: sections/recovery/RecuperatoreSect.h"
  "pricing/PriceSheetSections.cpp: sections/other/AccessoriModuloSect.h"
  "pricing/PriceSheetSections.cpp: sections/other/GiunzioneSect.h"
  "pricing/SectionHooks.cpp: sections/fans/VentMandata.h"
  "pricing/SoundLevels.cpp: sections/fans/VentMandata.h"
  "pricing/TechnicalSheet.cpp: sections/other/AccessoriModuloSect.h"
  # reports -> app
  "reports/ControlsPages.cpp: app/AppState.h"
  "reports/FanChartControl.h: app/AppState.h"
  "reports/FanCurveReport.cpp: app/AppState.h"
  "reports/OfferWorkbooks.cpp: app/AppState.h"
  "reports/PriceDetail.cpp: app/AppState.h"
  "reports/PriceDetail.cpp: app/PdfPrinter.h"
  "reports/PrnGridView.cpp: app/AppState.h"
  "reports/PrnGridView.cpp: app/EditionStrings.h"
  "reports/PrnGridView.cpp: app/PdfPrinter.h"
  "reports/ReportValues.cpp: app/AppState.h"
  "reports/ReportValues.cpp: app/EditionStrings.h"
  "reports/UnitReport.cpp: app/AppState.h"
  # reports/forms -> app
  "reports/forms/DlgVentGraph.cpp: app/AppState.h"
  "reports/forms/DlgVentGraph.cpp: app/PdfPrinter.h"
  "reports/forms/ReportForms.cpp: app/AppState.h"
  "reports/forms/ReportForms.cpp: app/PdfPrinter.h"
  # reports/forms -> drawings/forms
  "reports/forms/ReportForms.cpp: drawings/forms/ProduzioneInfoView.h"
  # sections -> app
  "sections/coils/BatteriaElettrica.cpp: app/AppState.h"
  "sections/coils/BatteriaLength.cpp: app/AppState.h"
  "sections/coils/BatteriaRecupero.cpp: app/AppState.h"
  "sections/coils/BatteriaSect.cpp: app/AppState.h"
  "sections/coils/CoilCatalogue.cpp: app/AppState.h"
  "sections/coils/CoilRating.cpp: app/AppState.h"
  "sections/coils/CondRating.cpp: app/AppState.h"
  "sections/coils/DxRating.cpp: app/AppState.h"
  "sections/coils/PairRating.cpp: app/AppState.h"
  "sections/fans/VentCurves.cpp: app/AppState.h"
  "sections/fans/VentMandata.cpp: app/AppState.h"
  "sections/fans/VentPictures.cpp: app/AppState.h"
  "sections/fans/VentTexts.cpp: app/AppState.h"
  "sections/fans/VentilSelection.cpp: app/AppState.h"
  "sections/fans/VentilSelectionEbm.cpp: app/AppState.h"
  "sections/fans/VentilSelectionNicotra.cpp: app/AppState.h"
  "sections/fans/VentilSelectionZiehl.cpp: app/AppState.h"
  "sections/other/AccessoriModuloSect.cpp: app/AppState.h"
  "sections/other/CamereMiscelaPicture.cpp: app/AppState.h"
  "sections/other/FiltriKinds.cpp: app/AppState.h"
  "sections/other/LengthFactor.cpp: app/AppState.h"
  "sections/other/MultizonaSect.cpp: app/AppState.h"
  "sections/recovery/PlateDrawings.cpp: app/AppState.h"
  "sections/recovery/PlatePrices.cpp: app/AppState.h"
  "sections/recovery/PlateSection.cpp: app/AppState.h"
  "sections/recovery/PlateSelection.cpp: app/AppState.h"
  "sections/recovery/RecoveryOpening.cpp: app/AppState.h"
  "sections/recovery/RecoveryPictures.h: app/AppState.h"
  "sections/recovery/RecupRotativoSect.cpp: app/AppState.h"
  "sections/recovery/RotaryDrawings.cpp: app/AppState.h"
  "sections/recovery/RotaryPrices.cpp: app/AppState.h"
  "sections/recovery/RotarySelection.cpp: app/AppState.h"
  # sections -> drawings
  "sections/fans/VentCad.cpp: drawings/QuoteRows.h"
  "sections/other/CamereMiscelaDwg.cpp: drawings/QuoteRows.h"
  "sections/recovery/PlateDrawings.cpp: drawings/DrawingServices.h"
  "sections/recovery/PlateDrawings.cpp: drawings/QuoteRows.h"
  "sections/recovery/RotaryDrawings.cpp: drawings/QuoteRows.h"
  # sections -> reports
  "sections/fans/VentCurves.cpp: reports/FanChartControl.h"
  "sections/fans/VentCurves.h: reports/FanChartControl.h"
  "sections/fans/VentTexts.cpp: reports/PrnGridView.h"
  "sections/other/MultizonaSect.cpp: reports/PrnGridView.h"
  "sections/recovery/PlateTexts.cpp: reports/PrnGridView.h"
  "sections/recovery/RotaryTexts.cpp: reports/PrnGridView.h"
  # sections/forms -> app
  "sections/coils/forms/BatteriaBaseView.cpp: app/ZolvaApp.h"
  "sections/coils/forms/BatteriaBaseView.cpp: app/forms/Label.h"
  "sections/coils/forms/BatteriaBaseView.cpp: app/forms/TabFormView.h"
  "sections/coils/forms/BatteriaElettricaView.cpp: app/forms/Label.h"
  "sections/coils/forms/BatteriaElettricaView.cpp: app/forms/TabFormView.h"
  "sections/coils/forms/BatteriaEvapView.cpp: app/forms/Label.h"
  "sections/coils/forms/BatteriaRecuperoView.cpp: app/forms/Label.h"
  "sections/coils/forms/BatteriaRecuperoView.cpp: app/forms/TabFormView.h"
  "sections/coils/forms/PhaseChangeCoilView.cpp: app/forms/Label.h"
  "sections/coils/forms/PhaseChangeCoilView.cpp: app/forms/TabFormView.h"
  "sections/fans/forms/VentilView.cpp: app/AppState.h"
  "sections/fans/forms/VentilView.cpp: app/ZolvaApp.h"
  "sections/other/forms/CameraMiscelaView.cpp: app/forms/Label.h"
  "sections/other/forms/CameraMiscelaView.h: app/forms/TabFormView.h"
  "sections/other/forms/CustomView.cpp: app/forms/Label.h"
  "sections/other/forms/FiltriView.cpp: app/AppState.h"
  "sections/other/forms/MultizonaTabView.cpp: app/forms/Label.h"
  "sections/other/forms/MultizonaTabView.h: app/forms/TabFormView.h"
  "sections/other/forms/MyTabFormView.h: app/forms/TabFormView.h"
  "sections/other/forms/OptionHolderViews.cpp: app/forms/Label.h"
  "sections/other/forms/OptionHolderViews.cpp: app/forms/TabFormView.h"
  "sections/other/forms/OtherSectionForms.cpp: app/forms/Label.h"
  "sections/other/forms/UmidifVaporeView.cpp: app/forms/Label.h"
  "sections/recovery/forms/RecoveryForms.h: app/forms/TabFormView.h"
  "sections/recovery/forms/RecupRotativoView.cpp: app/AppState.h"
  "sections/recovery/forms/RecupRotativoView.cpp: app/forms/Label.h"
  "sections/recovery/forms/RecupStaticoView.cpp: app/AppState.h"
  "sections/recovery/forms/RecupStaticoView.cpp: app/forms/Label.h"
  # sections/forms -> reports/forms
  "sections/fans/forms/VentilView.cpp: reports/forms/DlgVentGraph.h"
  # suppliers -> Norbato
  "suppliers/sirelib/PlateEngine.cpp: Norbato/Psychrometrics.h"
  "suppliers/sirelib/PlateEngine.h: Norbato/Norbato.h"
  # suppliers -> TurbeloLib
  "suppliers/sirelib/RotaryEngine.h: TurbeloLib/TurbeloLib.h"
  # suppliers -> model
  "suppliers/sirelib/RotaryEngine.cpp: model/Gas.h"
  # ui -> app
  "ui/AppShell.cpp: app/CommandLineInfo.h"
  "ui/AppShell.cpp: app/ZolvaApp.h"
  "ui/AppShell.cpp: app/forms/AboutDlg.h"
  "ui/AppShell.cpp: app/forms/MainWnd.h"
  "ui/AppShell.h: app/ZolvaShell.h"
  "ui/BaseGrid.cpp: app/forms/TabFormView.h"
  "ui/BaseView.h: app/forms/Label.h"
  "ui/Buttons.cpp: app/ZolvaApp.h"
  "ui/Buttons.cpp: app/forms/MainWnd.h"
  "ui/MainFrame.cpp: app/EditionStrings.h"
  "ui/MainFrame.cpp: app/ZolvaApp.h"
  "ui/MainFrame.cpp: app/forms/TabFormView.h"
  "ui/MainFrame.h: app/AppState.h"
  "ui/MainFrameLayout.cpp: app/forms/TabFormView.h"
  "ui/MainFrameUnit.cpp: app/ZolvaApp.h"
  "ui/MainFrameUnit.cpp: app/forms/TabFormView.h"
  "ui/MainFrameUnit.cpp: app/forms/WaitDialog.h"
  "ui/MessageBoxSink.cpp: app/forms/MainWnd.h"
  "ui/OfferOutputs.cpp: app/AppState.h"
  "ui/OfferOutputs.cpp: app/PdfPrinter.h"
  "ui/OfferOutputs.cpp: app/forms/WaitDialog.h"
  "ui/ProgressBar.cpp: app/forms/MainWnd.h"
  "ui/WorkspaceBars.cpp: app/EditionStrings.h"
  "ui/WorkspaceBars.cpp: app/ZolvaApp.h"
  "ui/ZolvaDoc.cpp: app/EditionStrings.h"
  "ui/ZolvaDoc.cpp: app/ZolvaApp.h"
  "ui/ZolvaMain.cpp: app/ZolvaApp.h"
  "ui/ZolvaView.cpp: app/ZolvaApp.h"
  # ui -> autotest
  "ui/AppShell.cpp: autotest/forms/DlgAutoTestCommon.h"
  "ui/MainFrameUnit.cpp: autotest/AutoTestRequest.h"
  "ui/ZolvaMain.cpp: autotest/StartupAutoTest.h"
  "ui/ZolvaMain.cpp: autotest/forms/FrameAutoTestHost.h"
  # ui -> dialogs
  "ui/AppShell.cpp: dialogs/DialogForms.h"
  # ui -> drawings/forms
  "ui/AppShell.cpp: drawings/forms/ProduzioneDwgView.h"
  "ui/OfferOutputs.cpp: drawings/forms/ProduzioneDwgView.h"
  # ui -> exchange/forms
  "ui/AppShell.cpp: exchange/forms/ExchangeCommands.h"
  # ui -> reports/forms
  "ui/AppShell.cpp: reports/forms/ReportForms.h"
  "ui/OfferOutputs.cpp: reports/forms/ReportForms.h"
  # ui -> sections/forms
  "ui/AppShell.cpp: sections/coils/forms/BatteriaBaseView.h"
  "ui/AppShell.cpp: sections/fans/forms/VentilView.h"
  "ui/AppShell.cpp: sections/other/forms/FiltriView.h"
  "ui/AppShell.cpp: sections/other/forms/OtherSectionForms.h"
  "ui/AppShell.cpp: sections/recovery/forms/RecoveryForms.h"
  "ui/MainFrame.cpp: sections/other/forms/MyTabFormView.h"
  "ui/SectionForms.cpp: sections/other/forms/MyTabFormView.h"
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
