#pragma once

// Images the program keeps in the user's cache after drawing them once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <functional>

namespace zolva::test {

// What `make` shows comes alike from the one file the first call kept in the
// user's cache under `prefix`, and again (drawn over) once that file is cut
// short.
template <typename Shown>
void ExpectKeptAlike(const QString &prefix, const std::function<Shown()> &make, const Shown &drawn)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QStringList files = QDir(cache).entryList({prefix + QLatin1Char('*')}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << prefix.toStdString();
    EXPECT_EQ(make(), drawn);
    QFile damaged(cache + QLatin1Char('/') + files.front());
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() / 2);
    damaged.close();
    EXPECT_EQ(make(), drawn);
}

} // namespace zolva::test
