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
// Windows registry does. The file's place is the environment variable
// ZOLVA_REGISTRY, else /etc/zolva/registry.ini.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zolva::registry {

// The store file named by ZOLVA_REGISTRY, else the system-wide default.
std::string defaultStorePath();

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
    return lockedUpdate([](Store &s, void *ctx) -> bool { return (*static_cast<Edit *>(ctx))(s); },
                        &edit);
}

// Folds a key path or value name for comparison: lower case (ASCII),
// "/" read as "\", no leading or trailing separators.
std::string foldKey(const std::string &key);

} // namespace zolva::registry
