/*
 * Keeps named values for graphics and drawings as flat lists of entries, each an interned integer
 * id with a QVariant. A process-wide name table turns a name into its id, and a linear search
 * turns the id into a slot of the list. Item, Get, Set, Value and Add then work on that slot,
 * mostly through read and write. With a graphic attached, those two pass "Layer" on to the graphic
 * itself, and write tells the graphic of other changes. A mutex guards the name table but not the
 * lists.
 */
#include "drawings/cad/CadProperties.h"

#include "drawings/cad/CadError.h"
#include "drawings/cad/CadGraphic.h"

#include <QHash>

#include <mutex>

namespace zolva::cad {

namespace {

// The two containers move together: a name's id is its index in names, so entries are only
// appended, and both change under the one mutex.
struct NameTable {
    std::mutex mutex;
    QHash<QString, int> ids; // upper-case name -> id
    std::vector<QString> names; // id -> spelling of its first use
};

NameTable &names()
{
    // Built at the first call, so kLayerId below can intern its name while the program's statics
    // are still being set up.
    static NameTable table;
    return table;
}

struct Default {
    const char *name;
    QVariant value;
};

// The type of a default matters as much as its number: the renderer takes a pen width as a
// hairline or as millimetres only when the variant holds a double, so the 32-bit -3 means the
// default pen.
std::vector<Default> graphicDefaults()
{
    return {
        {"PenColor", QVariant(std::int32_t(-1))},
        {"PenWidth", QVariant(std::int32_t(-3))},
        {"PENSTYLE", QVariant(QStringLiteral("CONTINUOUS"))},
        {"PENSCALE", QVariant(1.0)},
        {"BrushStyle", QVariant(QString())},
        {"BrushScale", QVariant(1.0)},
        {"TextFont", QVariant(QStringLiteral("Arial"))},
        {"Info", QVariant(QString())},
        {"Layer", QVariant(QString())},
        {"M_ObjectType", QVariant(QString())},
    };
}

// The dimension variables a dimension and the drawing's style carry.
std::vector<Default> dimensionDefaults()
{
    const auto s = [](int v) { return QVariant::fromValue(std::int16_t(v)); };
    const auto l = [](int v) { return QVariant(std::int32_t(v)); };
    return {
        {"$DIMTXT", QVariant(2.5)},     {"$DIMLFAC", l(1)},          {"$DIMTIH", l(0)},
        {"$DIMBLK1", l(0)},             {"$DIMBLK2", l(0)},          {"$DIMASO", s(1)},
        {"$DIMTOH", l(0)},              {"$DIMASZ", QVariant(2.5)},  {"$DIMGAP", QVariant(0.625)},
        {"$DIMTAD", s(0)},              {"$DIMZIN", s(0)},           {"$DIMAUN", s(0)},
        {"$DIMPOST", QVariant(QString())}, {"$DIMTIX", s(0)},        {"$DIMCLRT", l(0)},
        {"$DIMCLRE", l(0)},             {"$DIMCLRD", l(0)},          {"$DIMUNIT", s(2)},
        {"$DIMFIT", s(3)},              {"$DIMSHO", s(1)},           {"$DIMAZIN", s(0)},
        {"$DIMADEC", s(0)},             {"$DIMATFIT", s(3)},         {"$DIMLWD", QVariant(-2.0)},
        {"$DIMLWE", QVariant(-2.0)},    {"$DIMCEN", QVariant(2.5)},  {"$DIMJOGANG", QVariant(0.785398)},
        {"$DIMLDRBLK", s(0)},           {"$DIMUPT", s(0)},           {"$DIMUNITS", l(2)},
        {"$DIMALTUNITS", l(2)},         {"$DIMARCSYM", s(0)},        {"$DIMFXL", QVariant(1.0)},
        {"$DIMFXLON", s(0)},            {"$DIMLIM", s(0)},           {"$DIMLTEX1", l(0)},
        {"$DIMLTEX2", l(0)},            {"$DIMLTYPE", l(0)},         {"$DIMTXSTY", l(0)},
        {"$DIMPREFIX", QVariant(QString())}, {"$DIMVALUE", QVariant(0.0)}, {"$DIMTBST", s(1)},
        {"$DIMALTZ", QVariant(0.0)},    {"$DIMTBSZ", s(0)},
    };
}

std::vector<CCadProperties::Entry> build(const std::vector<Default> &defaults)
{
    std::vector<CCadProperties::Entry> out;
    out.reserve(defaults.size());
    for (const Default &d : defaults)
        out.push_back({CCadProperties::NameId(QString::fromLatin1(d.name)), d.value});
    return out;
}

// The lists are built once, at the first call, and a new collection copies its schema's list, so a
// change in one graphic does not reach these defaults.
const std::vector<CCadProperties::Entry> &schemaItems(CCadProperties::Schema schema)
{
    using S = CCadProperties::Schema;
    static const std::vector<CCadProperties::Entry> none;
    static const std::vector<CCadProperties::Entry> graphic = build(graphicDefaults());
    // The kinds of graphic put graphicDefaults first and append their own, so a shared property
    // has the same slot in each of them, 0 for "PenColor"; the drawing's list starts with
    // "TileMode" instead.
    static const std::vector<CCadProperties::Entry> dimension = [] {
        auto d = graphicDefaults();
        for (auto &x : dimensionDefaults())
            d.push_back(x);
        return build(d);
    }();
    static const std::vector<CCadProperties::Entry> doubleLine = [] {
        auto d = graphicDefaults();
        d.push_back({"$DLINEWID", QVariant(0.0)});
        d.push_back({"$DLINEALG", QVariant::fromValue(std::int16_t(0))});
        d.push_back({"$DLINECS", QVariant::fromValue(std::int16_t(0))});
        d.push_back({"$DLINECE", QVariant::fromValue(std::int16_t(0))});
        return build(d);
    }();
    static const std::vector<CCadProperties::Entry> insert = [] {
        auto d = graphicDefaults();
        d.push_back({"M_BlockName", QVariant(QString())});
        return build(d);
    }();
    static const std::vector<CCadProperties::Entry> arc = [] {
        auto d = graphicDefaults();
        d.push_back({"M_StartAngle", QVariant(0.0)});
        d.push_back({"M_FinishAngle", QVariant(0.0)});
        return build(d);
    }();
    static const std::vector<CCadProperties::Entry> drawing = [] {
        std::vector<Default> d{{"TileMode", QVariant::fromValue(std::int16_t(0))},
                               {"TextFont", QVariant(QStringLiteral("Arial"))},
                               {"PenColor", QVariant(std::int32_t(-1))}};
        for (auto &x : dimensionDefaults())
            d.push_back(x);
        return build(d);
    }();
    switch (schema) {
    case S::None: return none;
    case S::Graphic: return graphic;
    case S::Dimension: return dimension;
    case S::DoubleLine: return doubleLine;
    case S::Insert: return insert;
    case S::Arc: return arc;
    case S::Drawing: return drawing;
    }
    return none;
}

// Interned once, so read and write compare two integers on each access instead of two names.
const int kLayerId = CCadProperties::NameId(QStringLiteral("Layer"));

} // namespace

int CCadProperties::NameId(const QString &name)
{
    NameTable &t = names();
    // Upper-casing the key makes "PENSTYLE" and "PenStyle" share an id, while names keeps the
    // spelling that came first, which is what NameOf returns. An unknown name is given the next id
    // here even when the caller only looks it up; ids are not freed, so they stay valid for the
    // whole run.
    const QString key = name.toUpper();
    std::lock_guard<std::mutex> lock(t.mutex);
    const auto it = t.ids.constFind(key);
    if (it != t.ids.cend())
        return *it;
    const int id = int(t.names.size());
    t.names.push_back(name);
    t.ids.insert(key, id);
    return id;
}

QString CCadProperties::NameOf(int id)
{
    NameTable &t = names();
    std::lock_guard<std::mutex> lock(t.mutex);
    return id >= 0 && size_t(id) < t.names.size() ? t.names[size_t(id)] : QString();
}

CCadProperties::CCadProperties(Schema schema, CCadGraphic *graphic) : m_items(schemaItems(schema)), m_graphic(graphic)
{
}

CCadProperties &CCadProperties::operator=(const CCadProperties &other)
{
    m_items = other.m_items; // the owner stays this collection's
    return *this;
}

// Returns the first matching slot, or -1. Add looks here before it appends, so it does not put an
// id in the list twice.
int CCadProperties::find(int id) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return int(i);
    return -1;
}

CCadProperty CCadProperties::Item(const QString &name)
{
    const int slot = find(NameId(name));
    if (slot < 0)
        throw CadError::Pointer(QStringLiteral("No property %1").arg(name));
    // The result holds a pointer to this collection and a slot number, so it must not outlive the
    // collection. A later Add leaves it valid, because Add only appends.
    return CCadProperty(this, slot);
}

bool CCadProperties::Has(const QString &name) const { return find(NameId(name)) >= 0; }

void CCadProperties::Add(const QString &name, const QVariant &value)
{
    // A name already present goes through write and so reaches the graphic; a new one is appended
    // without a call to OnPropertyChanged.
    const int id = NameId(name);
    const int slot = find(id);
    if (slot >= 0)
        write(slot, value);
    else
        m_items.push_back({id, value});
}

QVariant CCadProperties::Get(const QString &name) const
{
    const int slot = find(NameId(name));
    if (slot < 0)
        throw CadError::Pointer(QStringLiteral("No property %1").arg(name));
    return read(slot);
}

void CCadProperties::Set(const QString &name, const QVariant &value) { Item(name).SetValue(0, value); }

QVariant CCadProperties::Value(const QString &name, const QVariant &fallback) const
{
    const int slot = find(NameId(name));
    return slot < 0 ? fallback : read(slot);
}

// For both accessors i must lie within 0 to Count() - 1; neither checks it.
QString CCadProperties::NameAt(int i) const { return NameOf(m_items[size_t(i)].id); }
QVariant CCadProperties::ValueAt(int i) const { return read(i); }

QVariant CCadProperties::read(int slot) const
{
    const Entry &item = m_items[size_t(slot)];
    // The graphic keeps its own layer name, so the entry's stored value is bypassed while a
    // graphic is attached.
    if (item.id == kLayerId && m_graphic)
        return m_graphic->Layer();
    return item.value;
}

void CCadProperties::write(int slot, const QVariant &value)
{
    Entry &item = m_items[size_t(slot)];
    // The layer goes to SetLayer and the method returns at once, with item.value unchanged and
    // OnPropertyChanged not called from here.
    if (item.id == kLayerId && m_graphic) {
        m_graphic->SetLayer(value.toString());
        return;
    }
    item.value = value;
    if (m_graphic)
        m_graphic->OnPropertyChanged(item.id);
}

QVariant CCadProperty::Value(int index) const
{
    if (index != 0)
        throw CadError::Pointer(QStringLiteral("Property index %1").arg(index));
    return m_owner->read(m_slot);
}

void CCadProperty::SetValue(int index, const QVariant &value)
{
    if (index != 0)
        throw CadError::Pointer(QStringLiteral("Property index %1").arg(index));
    m_owner->write(m_slot, value);
}

QString CCadProperty::Name() const { return m_owner->NameAt(m_slot); }

} // namespace zolva::cad
