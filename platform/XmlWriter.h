#pragma once

// A streaming XML writer: one element a line, indented with tabs, CR LF line
// ends. Names, values and comments are written as the caller passes them,
// without escaping: the caller hands ready text. The file is UTF-8, as its
// header says. Attributes come out in the reverse order of AddAttribute.

#include <QString>
#include <QStringList>

#include <memory>

class QFile;

class CXmlWriter {
public:
    explicit CXmlWriter(const QString &fileName);
    ~CXmlWriter();

    void AddAttribute(const QString &name, const QString &value);
    void OpenElement(const QString &name);
    void WriteElement(const QString &name, const QString &value);
    void CloseElement();
    void WriteComment(const QString &text);
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    void Write(const QString &text);
    void NewLine();
    QString TakeAttributes();

    QString m_strFileName;
    QStringList m_attributes; // value, name, value, name ...
    std::unique_ptr<QFile> m_pFile;
    int m_nDepth = 0;
    QStringList m_stack;
};
