#include "platform/XmlDocumentWrapper.h"

#include "platform/Ansi.h"
#include "platform/SaveFile.h"

#include <QDomNamedNodeMap>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <vector>

using zolva::platform::ansiRoundTrip;

CXmlDocumentWrapper::CXmlDocumentWrapper() = default;
CXmlDocumentWrapper::CXmlDocumentWrapper(const QDomDocument &document) : m_doc(document) {}
CXmlDocumentWrapper::~CXmlDocumentWrapper() = default;

bool CXmlDocumentWrapper::Load(const QString &path)
{
    if (!m_bHasDocument)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&f, true))
        return false;
    m_doc = doc;
    m_url = path;
    return true;
}

bool CXmlDocumentWrapper::LoadXml(const QString &text)
{
    if (!m_bHasDocument)
        return false;
    QDomDocument doc;
    if (!doc.setContent(text, true))
        return false;
    m_doc = doc;
    return true;
}

bool CXmlDocumentWrapper::Save(const QString &path)
{
    const QString target = path.isEmpty() ? m_url : path;
    if (!m_bHasDocument || target.isEmpty())
        return false;
    return zolva::platform::SaveWholeFile(target, m_doc.toByteArray(-1));
}

QDomNode CXmlDocumentWrapper::GetDocumentElement() const
{
    return m_bHasDocument ? QDomNode(m_doc.documentElement()) : QDomNode();
}

QDomDocument CXmlDocumentWrapper::Detach()
{
    QDomDocument d = m_doc;
    m_doc = QDomDocument();
    m_bHasDocument = false;
    return d;
}

CXmlNodeWrapper::CXmlNodeWrapper(const QDomNode &node, bool autoRelease) : m_node(node), m_bAutoRelease(autoRelease) {}
CXmlNodeWrapper::~CXmlNodeWrapper() = default;

QString CXmlNodeWrapper::GetName() const
{
    if (m_node.isNull() || !(m_node.isElement() || m_node.isAttr()))
        return {};
    QString name = m_node.localName();
    if (name.isEmpty()) {
        name = m_node.nodeName();
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            name = name.mid(colon + 1);
    }
    return ansiRoundTrip(name);
}

QString CXmlNodeWrapper::GetText() const
{
    if (m_node.isNull())
        return {};
    if (m_node.isElement())
        return ansiRoundTrip(m_node.toElement().text());
    if (m_node.isDocument())
        return ansiRoundTrip(m_node.toDocument().documentElement().text());
    return ansiRoundTrip(m_node.nodeValue());
}

QString CXmlNodeWrapper::GetNodeTypeString() const
{
    switch (m_node.nodeType()) {
    case QDomNode::ElementNode: return QStringLiteral("element");
    case QDomNode::AttributeNode: return QStringLiteral("attribute");
    case QDomNode::TextNode: return QStringLiteral("text");
    case QDomNode::CDATASectionNode: return QStringLiteral("cdatasection");
    case QDomNode::EntityReferenceNode: return QStringLiteral("entityreference");
    case QDomNode::EntityNode: return QStringLiteral("entity");
    case QDomNode::ProcessingInstructionNode: return QStringLiteral("processinginstruction");
    case QDomNode::CommentNode: return QStringLiteral("comment");
    case QDomNode::DocumentNode: return QStringLiteral("document");
    case QDomNode::DocumentTypeNode: return QStringLiteral("documenttype");
    case QDomNode::DocumentFragmentNode: return QStringLiteral("documentfragment");
    case QDomNode::NotationNode: return QStringLiteral("notation");
    default: return {};
    }
}

QString CXmlNodeWrapper::GetXml() const
{
    if (m_node.isNull())
        return {};
    if (m_node.isAttr())
        return ansiRoundTrip(m_node.nodeName() + QStringLiteral("=\"") + m_node.nodeValue() + QLatin1Char('"'));
    QString out;
    QTextStream ts(&out);
    m_node.save(ts, -1);
    ts.flush();
    return ansiRoundTrip(out);
}

namespace {
std::vector<QDomNode> sortedAttributes(const QDomNode &node)
{
    std::vector<QDomNode> attrs;
    const QDomNamedNodeMap map = node.attributes();
    for (int i = 0; i < map.count(); ++i)
        attrs.push_back(map.item(i));
    std::sort(attrs.begin(), attrs.end(),
              [](const QDomNode &a, const QDomNode &b) { return a.nodeName() < b.nodeName(); });
    return attrs;
}
} // namespace

int CXmlNodeWrapper::GetAttributeCount() const
{
    return m_node.isNull() ? 0 : int(m_node.attributes().count());
}

QString CXmlNodeWrapper::GetAttributeName(int index) const
{
    const auto attrs = sortedAttributes(m_node);
    if (index < 0 || size_t(index) >= attrs.size())
        return {};
    return ansiRoundTrip(attrs[size_t(index)].nodeName());
}

QString CXmlNodeWrapper::GetAttributeValue(int index) const
{
    const auto attrs = sortedAttributes(m_node);
    if (index < 0 || size_t(index) >= attrs.size())
        return {};
    return ansiRoundTrip(attrs[size_t(index)].nodeValue());
}

int CXmlNodeWrapper::GetChildCount() const
{
    return m_node.isNull() ? 0 : int(m_node.childNodes().count());
}

QDomNode CXmlNodeWrapper::GetChild(int index) const
{
    if (m_node.isNull() || index < 0)
        return {};
    return m_node.childNodes().item(index);
}

QDomNode CXmlNodeWrapper::GetParent() const
{
    return m_node.parentNode();
}

QDomNode CXmlNodeWrapper::GetPrevSibling() const
{
    return m_node.previousSibling();
}

QDomNode CXmlNodeWrapper::GetNextSibling() const
{
    return m_node.nextSibling();
}

QDomDocument CXmlNodeWrapper::GetOwnerDocument() const
{
    return m_node.ownerDocument();
}

QDomNode CXmlNodeWrapper::ReplaceNode(const QDomNode &oldChild, const QDomNode &newChild)
{
    if (m_node.isNull())
        return {};
    return m_node.replaceChild(newChild, oldChild);
}

QDomNode CXmlNodeWrapper::Detach()
{
    QDomNode n = m_node;
    m_node = QDomNode();
    return n;
}

namespace {

// A small path evaluator: enough for the lookups of the exchange files.
class PathEvaluator {
public:
    explicit PathEvaluator(QString expr) : m_expr(std::move(expr)) {}

    bool evaluate(const QDomNode &context, std::vector<QDomNode> &out)
    {
        std::vector<QDomNode> current;
        qsizetype i = 0;
        if (m_expr.startsWith(QLatin1Char('/'))) {
            QDomNode doc = context.isDocument() ? context : QDomNode(context.ownerDocument());
            current.push_back(doc);
        } else {
            current.push_back(context);
        }
        bool descendant = false;
        while (i < m_expr.size()) {
            if (m_expr[i] == QLatin1Char('/')) {
                ++i;
                if (i < m_expr.size() && m_expr[i] == QLatin1Char('/')) {
                    descendant = true;
                    ++i;
                }
                continue;
            }
            // One step up to the next "/" outside brackets and quotes.
            qsizetype end = i;
            int depth = 0;
            QChar quote;
            while (end < m_expr.size()) {
                const QChar c = m_expr[end];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                    quote = c;
                } else if (c == QLatin1Char('[')) {
                    ++depth;
                } else if (c == QLatin1Char(']')) {
                    --depth;
                } else if (c == QLatin1Char('/') && depth == 0) {
                    break;
                }
                ++end;
            }
            if (!quote.isNull() || depth != 0)
                return false;
            std::vector<QDomNode> next;
            if (!step(current, m_expr.mid(i, end - i).trimmed(), descendant, next))
                return false;
            current = std::move(next);
            descendant = false;
            i = end;
        }
        out = std::move(current);
        return true;
    }

private:
    static void collectDescendants(const QDomNode &n, std::vector<QDomNode> &out)
    {
        for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
            out.push_back(c);
            collectDescendants(c, out);
        }
    }

    static bool nameMatches(const QDomNode &n, const QString &name)
    {
        if (name == QLatin1String("*"))
            return true;
        return n.nodeName() == name || (!n.localName().isEmpty() && n.localName() == name);
    }

    static QString unquote(QString v)
    {
        v = v.trimmed();
        if (v.size() >= 2 && (v.startsWith(QLatin1Char('\'')) || v.startsWith(QLatin1Char('"'))) && v.back() == v.front())
            return v.mid(1, v.size() - 2);
        return {};
    }

    static bool predicateHolds(const QDomNode &n, const QString &pred, int position, bool &ok)
    {
        bool isNumber = false;
        const int index = pred.toInt(&isNumber);
        if (isNumber)
            return index == position;
        const qsizetype eq = pred.indexOf(QLatin1Char('='));
        const QString lhs = (eq < 0 ? pred : pred.left(eq)).trimmed();
        const bool compare = eq >= 0;
        const QString rhs = compare ? unquote(pred.mid(eq + 1)) : QString();
        if (compare && rhs.isNull() && !pred.mid(eq + 1).trimmed().isEmpty()) {
            const QString raw = pred.mid(eq + 1).trimmed();
            if (!(raw.startsWith(QLatin1Char('\'')) || raw.startsWith(QLatin1Char('"')))) {
                ok = false;
                return false;
            }
        }
        if (lhs.startsWith(QLatin1Char('@'))) {
            const QDomElement e = n.toElement();
            const QString attr = lhs.mid(1);
            if (e.isNull() || !e.hasAttribute(attr))
                return false;
            return !compare || e.attribute(attr) == rhs;
        }
        if (lhs == QLatin1String("text()")) {
            const QString t = n.toElement().text();
            return compare ? t == rhs : !t.isEmpty();
        }
        for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (c.isElement() && nameMatches(c, lhs) && (!compare || c.toElement().text() == rhs))
                return true;
        }
        return false;
    }

    bool step(const std::vector<QDomNode> &current, const QString &stepText, bool descendant,
              std::vector<QDomNode> &next)
    {
        if (stepText.isEmpty())
            return false;
        QString test = stepText;
        QStringList predicates;
        const qsizetype bracket = stepText.indexOf(QLatin1Char('['));
        if (bracket >= 0) {
            test = stepText.left(bracket).trimmed();
            qsizetype p = bracket;
            while (p < stepText.size()) {
                if (stepText[p] != QLatin1Char('['))
                    return false;
                const qsizetype close = stepText.indexOf(QLatin1Char(']'), p);
                if (close < 0)
                    return false;
                predicates << stepText.mid(p + 1, close - p - 1).trimmed();
                p = close + 1;
            }
        }
        for (const QDomNode &ctx : current) {
            std::vector<QDomNode> candidates;
            if (test == QLatin1String(".")) {
                candidates.push_back(ctx);
            } else if (test == QLatin1String("..")) {
                if (!ctx.parentNode().isNull())
                    candidates.push_back(ctx.parentNode());
            } else {
                std::vector<QDomNode> pool;
                if (descendant) {
                    pool.push_back(ctx);
                    collectDescendants(ctx, pool);
                } else {
                    pool.push_back(ctx);
                }
                for (const QDomNode &base : pool) {
                    if (test.startsWith(QLatin1Char('@'))) {
                        QDomElement e = base.toElement();
                        const QString attr = test.mid(1);
                        if (!e.isNull() && e.hasAttribute(attr))
                            candidates.push_back(e.attributeNode(attr));
                        continue;
                    }
                    for (QDomNode c = base.firstChild(); !c.isNull(); c = c.nextSibling()) {
                        if (test == QLatin1String("node()"))
                            candidates.push_back(c);
                        else if (test == QLatin1String("text()") ? c.isText()
                                                                  : c.isElement() && nameMatches(c, test))
                            candidates.push_back(c);
                    }
                }
            }
            for (const QString &pred : predicates) {
                std::vector<QDomNode> kept;
                for (size_t k = 0; k < candidates.size(); ++k) {
                    bool ok = true;
                    if (predicateHolds(candidates[k], pred, int(k) + 1, ok))
                        kept.push_back(candidates[k]);
                    if (!ok)
                        return false;
                }
                candidates = std::move(kept);
            }
            for (const QDomNode &c : candidates)
                if (std::find(next.begin(), next.end(), c) == next.end())
                    next.push_back(c);
        }
        return true;
    }

    QString m_expr;
};

} // namespace

QDomNode CXmlNodeWrapper::FindNode(const QString &xpath) const
{
    if (m_node.isNull() || xpath.trimmed().isEmpty())
        return {};
    std::vector<QDomNode> found;
    PathEvaluator eval(xpath.trimmed());
    if (!eval.evaluate(m_node, found) || found.empty())
        return {};
    return found.front();
}

CXmlNodeListWrapper::~CXmlNodeListWrapper() = default;

QDomNode CXmlNodeListWrapper::GetNode(int index) const
{
    return index < 0 ? QDomNode() : m_list.item(index);
}

QDomNode CXmlNodeListWrapper::NextNode()
{
    if (m_nNext >= m_list.count())
        return {};
    return m_list.item(m_nNext++);
}
