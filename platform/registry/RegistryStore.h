#pragma once

// Machine-wide registry store: the keys and values that an installation
// writes once and a user does not change (the edition's BRAND index, the
// class registrations of in-process servers, user levels).
//
// Plain C++ with no Qt, so that the calculation libraries can link it.
// The store is one text file in the form of a Windows .reg export:
//
//   [Software\375116]
//   "BRAND"=dword:00000001
//   @="default value"
//   "Name"="text with \"quotes\" and \\ backslashes"
//
// Key paths and value names compare without regard to case, as the
// Windows registry does. The machine-wide store's place is the environment
// variable ZOLVA_REGISTRY, else /etc/zolva/registry.ini.
//
// Beside it each user has a store of his own for class registrations
// (userStorePath()): readers of the class keys (Software\Classes) see it
// over the machine-wide store (View), and updateClasses() writes there when
// the machine-wide store cannot be written. Everything else (BRAND, the
// user levels under Software\375116) is read from the machine-wide store
// alone, so that no user can grant himself what the installation decides.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zolva::registry {

// The store file named by ZOLVA_REGISTRY, else the system-wide default.
std::string defaultStorePath();
// The per-user store: ZOLVA_USER_REGISTRY, else
// $XDG_CONFIG_HOME/zolva/registry.ini, else ~/.config/zolva/registry.ini;
// empty when no home folder is known.
std::string userStorePath();

// The key under which both stores hold class registrations.
inline constexpr const char *kClassesKey = "Software\\Classes";
// True for Software\Classes and every key below it.
bool isClassesKey(const std::string &key);

struct Value {
    std::variant<std::string, std::uint32_t> data;
    bool isDword() const { return std::holds_alternative<std::uint32_t>(data); }
};

class Store {
public:
    explicit Store(std::string path = defaultStorePath());

    const std::string &path() const { return m_path; }

    // Reads the file. A missing file is an empty store (true); an unreadable
    // or malformed one gives false and leaves the store empty.
    bool load();
    // Writes the whole store atomically (temporary file, then rename).
    bool save() const;
    // Whether this process may replace the file and take its lock: the
    // folder exists and is writable, and so are the file and its lock file
    // where they exist.
    bool writable() const;

    // Re-reads the file, applies `edit` and writes it back under an
    // exclusive lock, so that two processes registering at once lose nothing.
    template <typename Edit>
    bool update(Edit &&edit);

    bool keyExists(const std::string &key) const;
    std::vector<std::string> subKeys(const std::string &key) const;

    std::optional<std::string> getString(const std::string &key, const std::string &name) const;
    std::optional<std::uint32_t> getDword(const std::string &key, const std::string &name) const;

    void setString(const std::string &key, const std::string &name, const std::string &value);
    void setDword(const std::string &key, const std::string &name, std::uint32_t value);
    // Creates the key without values.
    void createKey(const std::string &key);
    bool deleteValue(const std::string &key, const std::string &name);
    // Deletes the key and every key below it.
    bool deleteTree(const std::string &key);

private:
    struct Key {
        std::string name; // as first written
        std::map<std::string, std::pair<std::string, Value>> values; // folded name -> (name, value)
    };
    bool parse(const std::string &text);
    std::string render() const;
    bool lockedUpdate(bool (*apply)(Store &, void *), void *ctx);

    std::string m_path;
    std::map<std::string, Key> m_keys; // folded key path -> key
};

template <typename Edit>
bool Store::update(Edit &&edit)
{
    using E = std::remove_reference_t<Edit>;
    return lockedUpdate([](Store &s, void *ctx) -> bool { return (*static_cast<E *>(ctx))(s); },
                        const_cast<void *>(static_cast<const void *>(&edit)));
}

// Folds a key path or value name for comparison: lower case (ASCII),
// "/" read as "\", no leading or trailing separators.
std::string foldKey(const std::string &key);

// The registry as a reader sees it. A key under Software\Classes is read
// from the per-user store when that store has the key, else from the
// machine-wide one (a key is taken whole from one store, never value by
// value, so two registrations never mix); its subkeys are those of both.
// Any other key comes from the machine-wide store only.
class View {
public:
    explicit View(std::string machinePath = defaultStorePath(), std::string userPath = userStorePath());

    // False when either store is unreadable or malformed (a missing file is
    // an empty store); the stores that did load stay readable.
    bool load();

    bool keyExists(const std::string &key) const;
    std::vector<std::string> subKeys(const std::string &key) const;
    std::optional<std::string> getString(const std::string &key, const std::string &name) const;
    std::optional<std::uint32_t> getDword(const std::string &key, const std::string &name) const;

    const Store &machine() const { return m_machine; }
    const Store &user() const { return m_user; }

private:
    const Store &storeOf(const std::string &key) const;

    Store m_machine;
    Store m_user;
};

// Edits class registrations: in the machine-wide store when this process may
// write it, else in the per-user store (its folder is made, private to the
// user). `edit` gets the store it writes; the keys it sets belong under
// Software\Classes, since readers take nothing else from a per-user store.
template <typename Edit>
bool updateClasses(Edit &&edit, const std::string &machinePath = defaultStorePath(),
                   const std::string &userPath = userStorePath());

// The store updateClasses() writes: the machine-wide one when writable,
// else the per-user one (empty path when there is none).
std::string classesStorePath(const std::string &machinePath, const std::string &userPath);
// Makes the folder of a per-user store (mode 0700), parents included.
bool makeUserStoreFolder(const std::string &userPath);

template <typename Edit>
bool updateClasses(Edit &&edit, const std::string &machinePath, const std::string &userPath)
{
    const std::string path = classesStorePath(machinePath, userPath);
    if (path.empty())
        return false;
    if (path != machinePath && !makeUserStoreFolder(path))
        return false;
    Store store(path);
    return store.update(std::forward<Edit>(edit));
}

} // namespace zolva::registry
