#pragma once

// Thin wrappers over the XML DOM (QtXml) for reading: the document, a node
// and a node list. Texts come out as they would through the Windows-1252
// code page (characters outside it read as "?"). Operations that return
// another node hand out a QDomNode, which the caller wraps.
//
// Attributes are listed in name order: the DOM keeps no document order.

#include <QDomDocument>
#include <QDomNode>
#include <QDomNodeList>
#include <QString>

class CXmlDocumentWrapper {
public:
    // A new, empty document.
    CXmlDocumentWrapper();
    explicit CXmlDocumentWrapper(const QDomDocument &document);
    virtual ~CXmlDocumentWrapper();

    bool IsValid() const { return m_bHasDocument; }
    bool Load(const QString &path);
    bool LoadXml(const QString &text);
    // Saves to the path, or to the file the document was loaded from.
    bool Save(const QString &path = QString());
    QDomNode GetDocumentElement() const;
    QDomDocument Detach();

private:
    QDomDocument m_doc;
    bool m_bHasDocument = true;
    QString m_url;
};

class CXmlNodeWrapper {
public:
    CXmlNodeWrapper() = default;
    explicit CXmlNodeWrapper(const QDomNode &node, bool autoRelease = true);
    virtual ~CXmlNodeWrapper();

    bool IsValid() const { return !m_node.isNull(); }
    QString GetName() const;
    QString GetText() const;
    QString GetNodeTypeString() const;
    QString GetXml() const;
    int GetAttributeCount() const;
    QString GetAttributeName(int index) const;
    QString GetAttributeValue(int index) const;
    int GetChildCount() const;
    QDomNode GetChild(int index) const;
    QDomNode GetParent() const;
    QDomNode GetPrevSibling() const;
    QDomNode GetNextSibling() const;
    QDomDocument GetOwnerDocument() const;
    // The first node the path expression selects, none when nothing matches
    // or the expression is not understood. Understood: absolute and relative
    // paths, "//", ".", "..", "*", names, "@name", "text()", "node()", and
    // the predicates [n], [@a], [@a='v'], [name='v'], [text()='v'].
    QDomNode FindNode(const QString &xpath) const;
    // Puts `newChild` in the place of `oldChild`; returns the replaced node.
    QDomNode ReplaceNode(const QDomNode &oldChild, const QDomNode &newChild);
    QDomNode Detach();

private:
    QDomNode m_node;
    bool m_bAutoRelease = true; // kept for the callers; the DOM counts references itself
};

class CXmlNodeListWrapper {
public:
    explicit CXmlNodeListWrapper(const QDomNodeList &list) : m_list(list) {}
    virtual ~CXmlNodeListWrapper();

    int Count() const { return int(m_list.count()); }
    QDomNode GetNode(int index) const;
    // The list's own walk: the next node, none at the end.
    QDomNode NextNode();

private:
    QDomNodeList m_list;
    int m_nNext = 0;
};
