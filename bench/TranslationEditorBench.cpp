// The translation editor over the full-scale language database (30 000
// texts per language), offscreen, on a copy of the file: opening the sheet's
// page on English, and storing one edited cell.
#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "dialogs/ArchiviSheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Construction copies the database into a temporary folder and makes that folder the shared
// database path, so that edits land in the copy. The provider captures the path by value and does
// not depend on this object. The destructor body takes the provider out first; only then is dir
// destroyed and its folder removed.
struct LanguageCopy {
    QTemporaryDir dir;
    bool ok = false;
    LanguageCopy()
    {
        // The copy is not tried when the folder could not be made, and it fails when the source is
        // missing. Both cases leave ok false, which callers test before opening anything.
        ok = dir.isValid()
             && QFile::copy(QStringLiteral(ZOLVA_FULLSCALE_DIR "/LANGUAGE.MDB"), dir.filePath(QStringLiteral("LANGUAGE.MDB")));
        const QString folder = dir.path();
        SetLanguageSettingsProvider([folder] {
            LanguageDatabaseSettings s;
            s.sharedMdbPath = folder;
            return s;
        });
    }
    ~LanguageCopy() { SetLanguageSettingsProvider({}); }
};

void BM_OpenTranslationEditor(benchmark::State &state)
{
    LanguageCopy copy;
    if (!copy.ok) {
        state.SkipWithError("the full-scale language database is missing");
        return;
    }
    AppState().m_strLanguage = QStringLiteral("English");
    for (auto _ : state) {
        // Built inside the loop, so its construction and destruction are timed too.
        CArchiviSheet sheet(QStringLiteral("Gestione archivi"));
        sheet.Page().Create();
        if (!sheet.Page().IsReady()) {
            state.SkipWithError("the editor did not open");
            return;
        }
        benchmark::DoNotOptimize(sheet.Page().Grid()->GetRowCount());
    }
}
BENCHMARK(BM_OpenTranslationEditor)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StoreOneTranslation(benchmark::State &state)
{
    LanguageCopy copy;
    if (!copy.ok) {
        state.SkipWithError("the full-scale language database is missing");
        return;
    }
    AppState().m_strLanguage = QStringLiteral("English");
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"));
    sheet.Page().Create();
    CArLangGrid *grid = sheet.Page().Grid();
    // The row check also keeps the remainder in the loop from dividing by zero.
    if (!sheet.Page().IsReady() || grid->GetRowCount() < 1) {
        state.SkipWithError("the editor did not open");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        ++n;
        // Rows count from 1: with 3 rows, n = 1, 2, 3 edits rows 2, 3, 1. The text differs each
        // time.
        benchmark::DoNotOptimize(grid->EditCell(1 + n % grid->GetRowCount(), 4, QStringLiteral("Text %1").arg(n)));
    }
}
BENCHMARK(BM_StoreOneTranslation)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
