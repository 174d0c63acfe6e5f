#pragma once

// The named properties of a CAD graphic or drawing: "PenColor", "Info",
// "Layer", the "$DIM..." dimension variables, "TileMode" and the custom ones
// a routine adds ("IDSECTION", "Mirror"). Names match without regard to
// case. Each kind of graphic carries a fixed set of properties from its
// creation; reading or writing a name the set lacks throws the
// invalid-pointer error, as does an index other than 0. A value keeps the
// type it was written with (32-bit, 16-bit, double, text).

#include <QString>
#include <QVariant>

#include <vector>

namespace zolva::cad {

class CCadGraphic;
class CCadProperties;

// One property of a collection: its value at index 0, read and written.
class CCadProperty {
public:
    QVariant Value(int index = 0) const;
    void SetValue(int index, const QVariant &value);
    QString Name() const;

private:
    friend class CCadProperties;
    CCadProperty(CCadProperties *owner, int slot) : m_owner(owner), m_slot(slot) {}
    CCadProperties *m_owner;
    int m_slot;
};

class CCadProperties {
public:
    // The property sets of the kinds of owner.
    enum class Schema { None, Graphic, Dimension, DoubleLine, Insert, Arc, Drawing };

    explicit CCadProperties(Schema schema = Schema::None, CCadGraphic *graphic = nullptr);
    CCadProperties(const CCadProperties &other) = default;
    CCadProperties &operator=(const CCadProperties &other);

    // The property of that name; throws the invalid-pointer error when absent.
    CCadProperty Item(const QString &name);
    bool Has(const QString &name) const;
    // Adds a property (the custom ones), or replaces the value of one there.
    void Add(const QString &name, const QVariant &value);

    // Shortcuts of the routines: Item(name).Value(0) and Item(name).SetValue(0, v).
    QVariant Get(const QString &name) const;
    void Set(const QString &name, const QVariant &value);
    // The value, or `fallback` when the set lacks the name (no error).
    QVariant Value(const QString &name, const QVariant &fallback = QVariant()) const;

    int Count() const { return int(m_items.size()); }
    QString NameAt(int i) const;
    QVariant ValueAt(int i) const;
    // Stored values only ("Layer" of a graphic is its layer's name).
    const QVariant &StoredAt(int i) const { return m_items[size_t(i)].value; }
    void SetStoredAt(int i, const QVariant &value) { m_items[size_t(i)].value = value; }

    void AttachTo(CCadGraphic *graphic) { m_graphic = graphic; }

    // The interned id of a name (names that differ in case share one).
    static int NameId(const QString &name);
    static QString NameOf(int id);

    struct Entry {
        int id;
        QVariant value;
    };

private:
    friend class CCadProperty;
    int find(int id) const;
    QVariant read(int slot) const;
    void write(int slot, const QVariant &value);

    std::vector<Entry> m_items;
    CCadGraphic *m_graphic = nullptr;
};

} // namespace zolva::cad
