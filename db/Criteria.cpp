#include "db/Criteria.h"

#include "db/DynamicCommand.h"
#include "db/JetSql.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace zolva::db {

struct CriteriaExpression::Node {
    enum Kind { And, Or, Not, Compare };
    enum Op { Eq, Ne, Lt, Le, Gt, Ge, Like, NotLike, IsNull, IsNotNull };
    Kind kind = Compare;
    std::unique_ptr<Node> a, b;
    int column = -1;
    Op op = Eq;
    bool litNull = false;
    bool litIsNumber = false; // written as a number (or TRUE/FALSE)
    bool litHasNumber = false; // a number, or a text that reads as one
    double litNumber = 0.0;
    QString litText;
    QRegularExpression like;
};

namespace {

using Node = CriteriaExpression::Node;

struct Tok {
    enum Kind { End, Name, Number, Text, Date, Op, LParen, RParen } kind;
    QString text;
};

Result<std::vector<Tok>> lex(const QString &s)
{
    std::vector<Tok> out;
    const int n = s.size();
    int i = 0;
    auto err = [&](const QString &what) { return Error::literal(QStringLiteral("Criteria \"%1\": %2").arg(s, what)); };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('(')) {
            out.push_back({Tok::LParen, QString(c)});
            ++i;
        } else if (c == QLatin1Char(')')) {
            out.push_back({Tok::RParen, QString(c)});
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString t;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        t += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                t += s[j++];
            }
            if (!closed)
                return err(QStringLiteral("unterminated text"));
            out.push_back({Tok::Text, t});
            i = j;
        } else if (c == QLatin1Char('#')) {
            const int j = s.indexOf(QLatin1Char('#'), i + 1);
            if (j < 0)
                return err(QStringLiteral("unterminated date"));
            out.push_back({Tok::Date, s.mid(i + 1, j - i - 1).trimmed()});
            i = j + 1;
        } else if (c == QLatin1Char('[')) {
            const int j = s.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0)
                return err(QStringLiteral("unterminated name"));
            out.push_back({Tok::Name, s.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c.isDigit() || c == QLatin1Char('.')
                   || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < n
                       && (s[i + 1].isDigit() || s[i + 1] == QLatin1Char('.')))) {
            const int j = ScanNumberEnd(s, i);
            out.push_back({Tok::Number, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            out.push_back({Tok::Name, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=') || c == QLatin1Char('!')) {
            QString op(c);
            if (i + 1 < n && (s[i + 1] == QLatin1Char('=') || (c == QLatin1Char('<') && s[i + 1] == QLatin1Char('>'))))
                op += s[i + 1];
            if (op == QLatin1String("!"))
                return err(QStringLiteral("unexpected \"!\""));
            out.push_back({Tok::Op, op});
            i += op.size();
        } else {
            return err(QStringLiteral("unexpected \"%1\"").arg(c));
        }
    }
    out.push_back({Tok::End, QString()});
    return out;
}

class Parser {
public:
    Parser(const QString &src, std::vector<Tok> toks, const std::function<int(const QString &)> &columnOf)
        : m_src(src), m_t(std::move(toks)), m_columnOf(columnOf)
    {
    }

    Result<std::unique_ptr<Node>> parse()
    {
        std::unique_ptr<Node> root = orExpr(0);
        if (!m_error.isEmpty())
            return Error::literal(m_error);
        if (peek().kind != Tok::End) {
            fail(QStringLiteral("unexpected \"%1\"").arg(peek().text));
            return Error::literal(m_error);
        }
        return root;
    }

private:
    static constexpr int kMaxDepth = 100;

    const Tok &peek() const { return m_t[m_pos]; }
    bool isKeyword(const Tok &t, const char *k) const
    {
        return t.kind == Tok::Name && t.text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }
    std::nullptr_t fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("Criteria \"%1\": %2").arg(m_src, what);
        return nullptr;
    }

    std::unique_ptr<Node> orExpr(int depth)
    {
        std::unique_ptr<Node> left = andExpr(depth);
        while (left && isKeyword(peek(), "OR")) {
            ++m_pos;
            std::unique_ptr<Node> right = andExpr(depth);
            if (!right)
                return nullptr;
            auto n = std::make_unique<Node>();
            n->kind = Node::Or;
            n->a = std::move(left);
            n->b = std::move(right);
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> andExpr(int depth)
    {
        std::unique_ptr<Node> left = factor(depth);
        while (left && isKeyword(peek(), "AND")) {
            ++m_pos;
            std::unique_ptr<Node> right = factor(depth);
            if (!right)
                return nullptr;
            auto n = std::make_unique<Node>();
            n->kind = Node::And;
            n->a = std::move(left);
            n->b = std::move(right);
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> factor(int depth)
    {
        if (depth > kMaxDepth)
            return fail(QStringLiteral("nested too deeply"));
        if (isKeyword(peek(), "NOT")) {
            ++m_pos;
            std::unique_ptr<Node> inner = factor(depth + 1);
            if (!inner)
                return nullptr;
            auto n = std::make_unique<Node>();
            n->kind = Node::Not;
            n->a = std::move(inner);
            return n;
        }
        if (peek().kind == Tok::LParen) {
            ++m_pos;
            std::unique_ptr<Node> inner = orExpr(depth + 1);
            if (!inner)
                return nullptr;
            if (peek().kind != Tok::RParen)
                return fail(QStringLiteral("missing \")\""));
            ++m_pos;
            return inner;
        }
        return comparison();
    }

    std::unique_ptr<Node> comparison()
    {
        const Tok &name = peek();
        if (name.kind != Tok::Name || isKeyword(name, "AND") || isKeyword(name, "OR"))
            return fail(QStringLiteral("a column name is expected"));
        auto n = std::make_unique<Node>();
        n->column = m_columnOf(name.text);
        if (n->column < 0)
            return fail(QStringLiteral("unknown column \"%1\"").arg(name.text));
        ++m_pos;
        const Tok &op = peek();
        if (isKeyword(op, "IS")) {
            ++m_pos;
            bool negated = false;
            if (isKeyword(peek(), "NOT")) {
                negated = true;
                ++m_pos;
            }
            if (!isKeyword(peek(), "NULL"))
                return fail(QStringLiteral("NULL is expected after IS"));
            ++m_pos;
            n->op = negated ? Node::IsNotNull : Node::IsNull;
            return n;
        }
        if (isKeyword(op, "NOT") || isKeyword(op, "LIKE")) {
            const bool negated = isKeyword(op, "NOT");
            ++m_pos;
            if (negated) {
                if (!isKeyword(peek(), "LIKE"))
                    return fail(QStringLiteral("LIKE is expected after NOT"));
                ++m_pos;
            }
            if (peek().kind != Tok::Text)
                return fail(QStringLiteral("LIKE takes a quoted pattern"));
            n->op = negated ? Node::NotLike : Node::Like;
            QString re;
            for (QChar c : peek().text) {
                if (c == QLatin1Char('*') || c == QLatin1Char('%'))
                    re += QStringLiteral(".*");
                else if (c == QLatin1Char('?') || c == QLatin1Char('_'))
                    re += QLatin1Char('.');
                else
                    re += QRegularExpression::escape(QString(c));
            }
            n->like = QRegularExpression(QRegularExpression::anchoredPattern(re),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
            ++m_pos;
            return n;
        }
        if (op.kind != Tok::Op)
            return fail(QStringLiteral("an operator is expected after \"%1\"").arg(name.text));
        if (op.text == QLatin1String("=") || op.text == QLatin1String("=="))
            n->op = Node::Eq;
        else if (op.text == QLatin1String("<>") || op.text == QLatin1String("!="))
            n->op = Node::Ne;
        else if (op.text == QLatin1String("<"))
            n->op = Node::Lt;
        else if (op.text == QLatin1String("<="))
            n->op = Node::Le;
        else if (op.text == QLatin1String(">"))
            n->op = Node::Gt;
        else if (op.text == QLatin1String(">="))
            n->op = Node::Ge;
        else
            return fail(QStringLiteral("unknown operator \"%1\"").arg(op.text));
        ++m_pos;
        const Tok &v = peek();
        switch (v.kind) {
        case Tok::Number: {
            bool ok = false;
            n->litNumber = v.text.toDouble(&ok);
            if (!ok)
                return fail(QStringLiteral("bad number \"%1\"").arg(v.text));
            n->litIsNumber = n->litHasNumber = true;
            n->litText = v.text;
            break;
        }
        case Tok::Text:
            n->litText = v.text;
            n->litNumber = v.text.trimmed().toDouble(&n->litHasNumber);
            break;
        case Tok::Date: {
            // Stored dates are ISO texts; #m/d/y# is read in Jet's US order.
            QDate d = QDate::fromString(v.text, QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                d = QDate::fromString(v.text, QStringLiteral("M/d/yyyy"));
            if (!d.isValid())
                return fail(QStringLiteral("bad date \"%1\"").arg(v.text));
            n->litText = d.toString(QStringLiteral("yyyy-MM-dd"));
            break;
        }
        case Tok::Name:
            if (isKeyword(v, "NULL")) {
                n->litNull = true;
            } else if (isKeyword(v, "TRUE") || isKeyword(v, "FALSE")) {
                n->litIsNumber = n->litHasNumber = true;
                n->litNumber = isKeyword(v, "TRUE") ? -1.0 : 0.0;
                n->litText = QString::number(n->litNumber);
            } else {
                return fail(QStringLiteral("a value is expected, not \"%1\"").arg(v.text));
            }
            break;
        default:
            return fail(QStringLiteral("a value is expected after \"%1\"").arg(op.text));
        }
        ++m_pos;
        return n;
    }

    QString m_src;
    std::vector<Tok> m_t;
    const std::function<int(const QString &)> &m_columnOf;
    size_t m_pos = 0;
    QString m_error;
};

template <typename T>
bool ordered(Node::Op op, const T &a, const T &b)
{
    switch (op) {
    case Node::Eq:
        return a == b;
    case Node::Ne:
        return a != b;
    case Node::Lt:
        return a < b;
    case Node::Le:
        return a <= b;
    case Node::Gt:
        return a > b;
    case Node::Ge:
        return a >= b;
    default:
        return false;
    }
}

bool compareTexts(Node::Op op, const QString &cell, const QString &lit)
{
    return ordered(op, QString::compare(cell, lit, Qt::CaseInsensitive), 0);
}

bool evalCompare(const Node &n, const QVariant &cell)
{
    const bool cellNull = !cell.isValid() || cell.isNull();
    switch (n.op) {
    case Node::IsNull:
        return cellNull;
    case Node::IsNotNull:
        return !cellNull;
    case Node::Like:
    case Node::NotLike:
        if (cellNull)
            return false;
        return n.like.match(cell.toString()).hasMatch() == (n.op == Node::Like);
    default:
        break;
    }
    if (n.litNull)
        return n.op == Node::Eq ? cellNull : (n.op == Node::Ne ? !cellNull : false);
    if (cellNull)
        return false;
    if (IsNumberVariant(cell)) {
        if (n.litHasNumber)
            return ordered(n.op, cell.toDouble(), n.litNumber);
        // A number never equals a text that is no number.
        if (n.op == Node::Eq || n.op == Node::Ne)
            return n.op == Node::Ne;
        return compareTexts(n.op, cell.toString(), n.litText);
    }
    const QString text = cell.toString();
    if (n.litIsNumber) {
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok);
        if (ok)
            return ordered(n.op, d, n.litNumber);
    }
    return compareTexts(n.op, text, n.litText);
}

bool eval(const Node &n, CriteriaExpression::CellReader read, const void *row)
{
    switch (n.kind) {
    case Node::And:
        return eval(*n.a, read, row) && eval(*n.b, read, row);
    case Node::Or:
        return eval(*n.a, read, row) || eval(*n.b, read, row);
    case Node::Not:
        return !eval(*n.a, read, row);
    case Node::Compare:
        return evalCompare(n, read(row, n.column));
    }
    return false;
}

} // namespace

CriteriaExpression::CriteriaExpression() = default;
CriteriaExpression::~CriteriaExpression() = default;
CriteriaExpression::CriteriaExpression(const CriteriaExpression &) = default;
CriteriaExpression &CriteriaExpression::operator=(const CriteriaExpression &) = default;

Result<CriteriaExpression> CriteriaExpression::Parse(const QString &criteria, const std::function<int(const QString &)> &columnOf)
{
    CriteriaExpression e;
    if (criteria.trimmed().isEmpty())
        return e;
    Result<std::vector<Tok>> toks = lex(criteria);
    if (!toks)
        return toks.error();
    Parser p(criteria, std::move(toks.value()), columnOf);
    Result<std::unique_ptr<Node>> root = p.parse();
    if (!root)
        return root.error();
    e.m_root = std::shared_ptr<const Node>(std::move(root.value()));
    return e;
}

bool CriteriaExpression::Matches(const QVariant *row) const
{
    return Matches([](const void *cells, int column) { return static_cast<const QVariant *>(cells)[column]; }, row);
}

bool CriteriaExpression::Matches(CellReader read, const void *row) const
{
    return !m_root || eval(*m_root, read, row);
}

QString QuoteCriteriaValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    if (IsNumberVariant(value)) {
        if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float) {
            const double d = value.toDouble();
            if (!std::isfinite(d))
                return QStringLiteral("NULL");
            return QString::number(d, 'g', 17);
        }
        if (value.metaType().id() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        return value.toString();
    }
    QString t = value.toString();
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString FormatCriteria(const QString &pattern, const QVariantList &values)
{
    // One pass, so a quoted value that holds "%2" stays as it is.
    QString out;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < n && pattern[i + 1].isDigit()) {
            int j = i + 1;
            int k = 0;
            while (j < n && pattern[j].isDigit() && k < 100)
                k = k * 10 + pattern[j++].digitValue();
            if (k >= 1 && k <= values.size()) {
                out += QuoteCriteriaValue(values[k - 1]);
                i = j - 1;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace zolva::db
