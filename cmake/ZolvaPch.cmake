# Precompiled headers: most of a translation unit's compile time is spent
# parsing the Qt, GoogleTest and standard headers it includes, the same for
# every file of a target. Each large target parses them once.
#
# zolva_precompile_headers(<target> <kind>...) with kinds CORE (the engine's
# Qt modules and the standard library), WIDGETS (Qt Widgets), TEST
# (GoogleTest and GoogleMock) and BENCH (Google Benchmark). Only system
# headers go in, so a file still compiles alone with its own includes.
include_guard(GLOBAL)

option(ZOLVA_PCH "Precompile the system headers of the large targets" ON)
add_feature_info(ZOLVA_PCH ZOLVA_PCH "precompiled headers")

set(_zolva_pch_CORE
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional> <map> <memory>
  <optional> <set> <string> <unordered_map> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo>
  <QHash> <QList> <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression> <QSet>
  <QSettings> <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList>
  <QTemporaryDir> <QTextStream> <QVariant> <QVector>
  <QColor> <QFont> <QFontMetricsF> <QImage> <QPainter> <QPixmap>)
set(_zolva_pch_WIDGETS
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QHeaderView>
  <QLabel> <QLineEdit> <QMainWindow> <QMessageBox> <QPushButton> <QTableWidget> <QTabWidget>
  <QVBoxLayout> <QWidget>)
set(_zolva_pch_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(_zolva_pch_QTEST <QTest>)
set(_zolva_pch_BENCH <benchmark/benchmark.h>)

function(zolva_precompile_headers target)
  if(NOT ZOLVA_PCH)
    return()
  endif()
  set(_headers)
  foreach(_kind IN LISTS ARGN)
    foreach(_h IN LISTS _zolva_pch_${_kind})
      list(APPEND _headers "$<$<COMPILE_LANGUAGE:CXX>:${_h}>")
    endforeach()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()
