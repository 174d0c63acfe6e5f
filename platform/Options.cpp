#include "platform/Options.h"

#include "platform/Helpers.h"
#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

QHash<QString, double> g_mapOptionValues;
QHash<QString, QString> g_mapOptionTexts;

namespace {

// A line as the C runtime's text mode hands it: CR LF read as LF, and
// nothing after an embedded NUL.
QByteArray singleByteLine(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const qsizetype nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return line;
}

QStringList splitSingleByte(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl;
        lines << zolva::platform::fromAnsi(singleByteLine(bytes.mid(start, end - start)));
        start = end + 1;
    }
    return lines;
}

QStringList splitUtf16(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = nl < 0 ? text.size() : nl;
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype nul = line.indexOf(QChar(0));
        if (nul >= 0)
            line.truncate(nul);
        lines << line;
        start = end + 1;
    }
    return lines;
}

bool looksUtf16(const QByteArray &bytes)
{
    const qsizetype nl = bytes.indexOf('\n');
    const QByteArray first = singleByteLine(bytes.left(nl < 0 ? bytes.size() : nl));
    return first == "[";
}

enum class SectionKind { Numeric, Text, Skipped };

SectionKind kindOf(const QString &section)
{
    if (section == QLatin1String("KEY") || section == QLatin1String("CLOUD")
        || section == QLatin1String("WS_RUVUZAD"))
        return SectionKind::Text;
    if (section == QLatin1String("MENUITEMTODELETE") || section == QLatin1String("SETAHU_CTRLSTOHIDE")
        || section == QLatin1String("PRINTOFFER"))
        return SectionKind::Skipped;
    return SectionKind::Numeric;
}

} // namespace

void LoadOptionsData(const QByteArray &bytes)
{
    g_mapOptionTexts.clear();
    const QStringList lines = looksUtf16(bytes) ? splitUtf16(bytes) : splitSingleByte(bytes);
    QString section;
    SectionKind kind = SectionKind::Numeric;
    for (const QString &raw : lines) {
        const QString line = TrimAscii(raw);
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            section = line.mid(1, close < 0 ? -1 : close - 1);
            kind = kindOf(section);
            continue;
        }
        if (kind == SectionKind::Skipped)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : TrimAscii(QStringView(line).mid(eq + 1));
        if (kind == SectionKind::Text)
            g_mapOptionTexts.insert(key, value);
        else
            g_mapOptionValues.insert(key, double(StringToLong(value)));
    }
}

bool LoadOptionsFile(const QString &path)
{
    g_mapOptionTexts.clear();
    QFile f(path);
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return false;
    LoadOptionsData(f.readAll());
    return true;
}

double GetOptionValue(const QString &key)
{
    return g_mapOptionValues.value(key, -1.0);
}

QString GetOptionString(const QString &key)
{
    return g_mapOptionTexts.value(key);
}

void SetOptionValue(const QString &key, double value)
{
    g_mapOptionValues.insert(key, value);
}

QString SplitToken(const QString &source, int &pos, const QString &separator)
{
    return GetNextTokenBy(source, pos, separator, QString());
}

QString CharToString(QChar c)
{
    return QString(c);
}
