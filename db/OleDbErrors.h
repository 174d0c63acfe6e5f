#pragma once

// Database failures shown the way the program always showed them: one box
// per error record, titled "OLE DB Error Message". A QSqlError stands for the
// failed call's error records; the result code is derived from its kind.

#include <QSqlError>
#include <QString>

namespace zolva::db {

using HRESULT = qint32;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT DB_S_ENDOFROWSET = 0x00040EC6;
inline constexpr HRESULT E_FAIL = qint32(0x80004005u);
inline constexpr HRESULT E_POINTER = qint32(0x80004003u);
inline constexpr HRESULT E_OUTOFMEMORY = qint32(0x8007000Eu);
inline constexpr HRESULT STG_E_INVALIDPOINTER = qint32(0x80030009u);
inline constexpr HRESULT DB_E_ERRORSINCOMMAND = qint32(0x80040E14u);
inline constexpr HRESULT DB_E_NOTABLE = qint32(0x80040E37u);

inline bool Succeeded(HRESULT hr) { return hr >= 0; }

// The result code a failed call with this error would have returned.
HRESULT ResultCodeOf(const QSqlError &error);

// An error of our own (a check before or after the driver), shown like one
// of the driver's.
QSqlError MakeDbError(const QString &description, QSqlError::ErrorType type = QSqlError::ConnectionError);

} // namespace zolva::db

// Shows the error records of a failed database call: the dump header, then
// one box per record ("Source", "Description", "Help File", "Help Context",
// "GUID"); an error without any text shows "No OLE DB Error Information found".
void ShowOleDbErrors(const QSqlError &error);
void ShowOleDbErrors(zolva::db::HRESULT hr, const QSqlError &error);
