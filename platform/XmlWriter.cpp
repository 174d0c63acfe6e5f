/*
 * Streams XML text to a file as the calls arrive and keeps no document tree. Attributes wait in a
 * list until the next element's start tag takes them, so they are added before their element. When
 * the file did not open, every write does nothing.
 */
#include "platform/XmlWriter.h"

#include <QFile>

#include <cstdio>

CXmlWriter::CXmlWriter(const QString &fileName) : m_strFileName(fileName)
{
    auto f = std::make_unique<QFile>(fileName);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("Unable to open output file\n", stdout);
        return;
    }
    m_pFile = std::move(f);
    Write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
}

// Defined here, where QFile is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
CXmlWriter::~CXmlWriter() = default;

void CXmlWriter::Write(const QString &text)
{
    if (m_pFile)
        m_pFile->write(text.toUtf8());
}

void CXmlWriter::NewLine()
{
    Write(QStringLiteral("\r\n") + QString(m_nDepth, QLatin1Char('\t')));
}

QString CXmlWriter::TakeAttributes()
{
    QString out;
    while (m_attributes.size() >= 2) {
        // Taking from the end gives the name first, then its value: a=1 and then b=2 come out as
        // b, a.
        out += QLatin1Char(' ') + m_attributes.takeLast() + QLatin1Char('=');
        out += QLatin1Char('"') + m_attributes.takeLast() + QLatin1Char('"');
    }
    m_attributes.clear();
    return out;
}

void CXmlWriter::AddAttribute(const QString &name, const QString &value)
{
    m_attributes << value << name;
}

void CXmlWriter::OpenElement(const QString &name)
{
    NewLine();
    Write(QLatin1Char('<') + name + TakeAttributes() + QLatin1Char('>'));
    m_stack << name;
    ++m_nDepth;
}

void CXmlWriter::WriteElement(const QString &name, const QString &value)
{
    NewLine();
    Write(QLatin1Char('<') + name + TakeAttributes() + QLatin1Char('>') + value + QStringLiteral("</") + name
          + QLatin1Char('>'));
}

void CXmlWriter::CloseElement()
{
    if (m_stack.isEmpty())
        return;
    // The depth drops before the line break, so the closing tag lines up with its opening tag.
    --m_nDepth;
    NewLine();
    Write(QStringLiteral("</") + m_stack.takeLast() + QLatin1Char('>'));
}

void CXmlWriter::WriteComment(const QString &text)
{
    NewLine();
    Write(QStringLiteral("<!--") + text + QStringLiteral("-->"));
}
