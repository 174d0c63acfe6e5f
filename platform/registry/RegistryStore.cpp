/*
 * Keeps registry keys in a map ordered by folded path, reads and writes them as one text file, and
 * lays a user's store over the machine's for reading. Lookups and edits fold what the caller
 * passes, while the written spelling is kept for output. The setters and deletions change memory
 * only; lockedUpdate() is the route that loads, edits and saves as one step under a lock.
 */
#include "RegistryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolva::registry {

namespace {

constexpr const char *kSystemStore = "/etc/zolva/registry.ini";

// Only A to Z change, whatever the locale, so the bytes of UTF-8 characters pass through untouched
// and the length stays the same.
std::string lowerAscii(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

std::string escape(const std::string &s)
{
    std::string out;
    out.reserve(s.size() + 2);
    for (char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        // A line break has to be written as backslash and n, because parse() reads the file line
        // by line and a raw one would cut the value in two.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// Reads a quoted text starting at s[i] == '"'; i ends after the closing quote.
bool readQuoted(const std::string &s, size_t &i, std::string &out)
{
    if (i >= s.size() || s[i] != '"')
        return false;
    ++i;
    out.clear();
    while (i < s.size()) {
        char c = s[i++];
        if (c == '"')
            return true;
        if (c == '\\') {
            if (i >= s.size())
                return false;
            char e = s[i++];
            // Only n has a meaning of its own; any other escaped character stands for itself,
            // which covers the quote and the backslash.
            out += e == 'n' ? '\n' : e;
        } else {
            out += c;
        }
    }
    // The text ran out before the closing quote, which callers treat as malformed.
    return false;
}

std::string trim(const std::string &s)
{
    // Stripping the carriage return lets files with CR LF line ends parse as well.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

std::string foldKey(const std::string &key)
{
    std::string k = lowerAscii(key);
    for (char &c : k)
        if (c == '/')
            c = '\\';
    // Only the outer separators go: /Software/Classes/ becomes software\classes, while a doubled
    // separator inside the path stays and makes a different key. A path of nothing but separators
    // folds to the empty string.
    size_t b = k.find_first_not_of('\\');
    if (b == std::string::npos)
        return {};
    size_t e = k.find_last_not_of('\\');
    return k.substr(b, e - b + 1);
}

std::string defaultStorePath()
{
    const char *env = std::getenv("ZOLVA_REGISTRY");
    // A variable that is set but empty counts as not set.
    if (env && *env)
        return env;
    return kSystemStore;
}

std::string userStorePath()
{
    if (const char *env = std::getenv("ZOLVA_USER_REGISTRY"); env && *env)
        return env;
    // A relative path here is passed over, and the search goes on with HOME.
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::string(config) + "/zolva/registry.ini";
    if (const char *home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/zolva/registry.ini";
    return {};
}

bool isClassesKey(const std::string &key)
{
    static const std::string classes = foldKey(kClassesKey);
    const std::string k = foldKey(key);
    // The match must end at a separator or at the end of the path: software\classes\clsid belongs,
    // software\classesx does not.
    return k.compare(0, classes.size(), classes) == 0 && (k.size() == classes.size() || k[classes.size()] == '\\');
}

namespace {

std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // A file directly under the root has its only slash at position 0, where the plain cut would
    // give an empty path.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writable where it exists; a missing file can be made when its folder can.
bool writableIfPresent(const std::string &path)
{
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

} // namespace

bool Store::writable() const
{
    const std::string folder = folderOf(m_path);
    struct stat st;
    // The folder itself must allow writing and searching, because save() makes a temporary file in
    // it and renames that over the store; a writable store file alone is not enough.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return false;
    return writableIfPresent(m_path) && writableIfPresent(m_path + ".lock");
}

std::string classesStorePath(const std::string &machinePath, const std::string &userPath)
{
    // This Store is never loaded; it serves only to test the path.
    if (Store(machinePath).writable())
        return machinePath;
    return userPath;
}

// Walks the path one separator at a time and makes each level: for /home/u/.config it tries /home,
// /home/u, then /home/u/.config. The empty piece before a leading slash is skipped. Folders that
// already exist keep their mode.
bool makeUserStoreFolder(const std::string &userPath)
{
    const std::string folder = folderOf(userPath);
    std::string partial;
    size_t from = 0;
    while (from <= folder.size()) {
        size_t slash = folder.find('/', from);
        if (slash == std::string::npos)
            slash = folder.size();
        partial = folder.substr(0, slash);
        from = slash + 1;
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the last level is
    // checked to be a folder.
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Store::Store(std::string path) : m_path(std::move(path)) {}

// Replaces the contents with what the text holds. On false the keys read so far are still in the
// map; load() clears them.
bool Store::parse(const std::string &text)
{
    m_keys.clear();
    std::istringstream in(text);
    std::string line;
    // Stays valid while further keys are added, since a std::map does not move its elements.
    Key *current = nullptr;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                return false;
            std::string name = line.substr(1, line.size() - 2);
            // A key whose heading appears twice is merged into one entry and keeps the first
            // spelling.
            Key &k = m_keys[foldKey(name)];
            if (k.name.empty())
                k.name = name;
            current = &k;
            continue;
        }
        if (!current)
            return false;
        size_t i = 0;
        std::string name;
        // The default value is stored under the empty name, which render() turns back into the at
        // sign.
        if (line[0] == '@') {
            i = 1;
        } else if (!readQuoted(line, i, name)) {
            return false;
        }
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size() || line[i] != '=')
            return false;
        ++i;
        while (i < line.size() && line[i] == ' ')
            ++i;
        Value v;
        if (line.compare(i, 6, "dword:") == 0) {
            std::string hex = line.substr(i + 6);
            char *end = nullptr;
            errno = 0;
            unsigned long n = std::strtoul(hex.c_str(), &end, 16);
            // The whole rest of the line must be hexadecimal, and the range test matters where
            // unsigned long has 64 bits: 100000000 would fit there but not in 32 bits.
            if (hex.empty() || *end != '\0' || errno != 0 || n > 0xFFFFFFFFul)
                return false;
            v.data = std::uint32_t(n);
        } else {
            std::string s;
            if (!readQuoted(line, i, s))
                return false;
            v.data = s;
        }
        // When a name is repeated within a key, the last line wins.
        current->values[lowerAscii(name)] = {name, v};
    }
    return true;
}

// The map order makes equal contents give equal text, which lockedUpdate() relies on to detect a
// change. Comment lines of the file are not held in memory, so they are not written back.
std::string Store::render() const
{
    std::ostringstream out;
    out << "; Zolva registry store\n";
    for (const auto &[folded, key] : m_keys) {
        (void)folded;
        out << '[' << key.name << "]\n";
        for (const auto &[fname, entry] : key.values) {
            (void)fname;
            const auto &[name, value] = entry;
            if (name.empty())
                out << '@';
            else
                out << '"' << escape(name) << '"';
            out << '=';
            if (value.isDword()) {
                char buf[16];
                // Eight padded digits, so 1 becomes dword:00000001; with the terminator that is 15
                // characters, within the buffer.
                std::snprintf(buf, sizeof buf, "dword:%08x", std::get<std::uint32_t>(value.data));
                out << buf;
            } else {
                out << '"' << escape(std::get<std::string>(value.data)) << '"';
            }
            out << '\n';
        }
        out << '\n';
    }
    return out.str();
}

bool Store::load()
{
    m_keys.clear();
    std::ifstream f(m_path, std::ios::binary);
    if (!f) {
        struct stat st;
        // Only a file that does not exist passes as an empty store; one that exists but cannot be
        // opened is a failure.
        return ::stat(m_path.c_str(), &st) != 0 && errno == ENOENT;
    }
    std::ostringstream buf;
    buf << f.rdbuf();
    if (!parse(buf.str())) {
        m_keys.clear();
        return false;
    }
    return true;
}

bool Store::save() const
{
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // readers see either the old file or the new one. The process id keeps two processes from
    // sharing a name.
    const std::string tmp = m_path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f << render();
        // Flushing brings out write errors, such as a full disk, before the check below decides
        // whether the old file may be replaced.
        f.flush();
        if (!f) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), m_path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool Store::lockedUpdate(bool (*apply)(Store &, void *), void *ctx)
{
    // The lock is taken on a file of its own because save() replaces the store file: a lock on
    // that would stay with the replaced file, and the next process would lock the new one at the
    // same time.
    const std::string lockPath = m_path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = false;
    if (::flock(fd, LOCK_EX) == 0) {
        // An update that changes nothing leaves the file as it stands: every
        // start registers the same libraries again.
        ok = load();
        const std::string before = ok ? render() : std::string();
        // The chain stops at the first failure: a file that did not load is neither edited nor
        // written over. An edit that returns false is not saved, though what it changed stays in
        // memory.
        ok = ok && apply(*this, ctx) && (render() == before || save());
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return ok;
}

bool Store::keyExists(const std::string &key) const
{
    return m_keys.count(foldKey(key)) != 0;
}

std::vector<std::string> Store::subKeys(const std::string &key) const
{
    // The closing separator keeps out neighbours that merely start alike: a\b does not take in
    // a\bc.
    const std::string prefix = foldKey(key) + '\\';
    std::vector<std::string> out;
    for (const auto &[folded, k] : m_keys) {
        if (folded.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string rest = folded.substr(prefix.size());
        // Only direct children that are keys themselves are listed: a store holding just a\b\c
        // reports no subkeys for a.
        if (rest.find('\\') != std::string::npos)
            continue;
        // Cuts the child's name from the written spelling, so Software\Classes listed under
        // software gives Classes, not classes.
        out.push_back(k.name.substr(k.name.size() - rest.size()));
    }
    return out;
}

std::optional<std::string> Store::getString(const std::string &key, const std::string &name) const
{
    auto k = m_keys.find(foldKey(key));
    if (k == m_keys.end())
        return std::nullopt;
    auto v = k->second.values.find(lowerAscii(name));
    // A value of the other type reads as absent; nothing is converted between text and number.
    if (v == k->second.values.end() || v->second.second.isDword())
        return std::nullopt;
    return std::get<std::string>(v->second.second.data);
}

std::optional<std::uint32_t> Store::getDword(const std::string &key, const std::string &name) const
{
    auto k = m_keys.find(foldKey(key));
    if (k == m_keys.end())
        return std::nullopt;
    auto v = k->second.values.find(lowerAscii(name));
    if (v == k->second.values.end() || !v->second.second.isDword())
        return std::nullopt;
    return std::get<std::uint32_t>(v->second.second.data);
}

void Store::createKey(const std::string &key)
{
    Key &k = m_keys[foldKey(key)];
    // An existing key keeps its values and its first spelling.
    if (k.name.empty())
        k.name = key;
}

void Store::setString(const std::string &key, const std::string &name, const std::string &value)
{
    // Must come first: the lookup below would also make a missing key, but without the name that
    // render() writes as its heading.
    createKey(key);
    m_keys[foldKey(key)].values[lowerAscii(name)] = {name, Value{value}};
}

void Store::setDword(const std::string &key, const std::string &name, std::uint32_t value)
{
    createKey(key);
    m_keys[foldKey(key)].values[lowerAscii(name)] = {name, Value{value}};
}

bool Store::deleteValue(const std::string &key, const std::string &name)
{
    auto k = m_keys.find(foldKey(key));
    if (k == m_keys.end())
        return false;
    // The key stays even when its last value goes.
    return k->second.values.erase(lowerAscii(name)) != 0;
}

View::View(std::string machinePath, std::string userPath)
    : m_machine(std::move(machinePath)), m_user(std::move(userPath))
{
}

bool View::load()
{
    // Both loads run before the results are joined, so a failure of the machine store does not
    // leave the user's unread. An empty user path means there is no such store and counts as
    // loaded.
    const bool machine = m_machine.load();
    const bool user = m_user.path().empty() || m_user.load();
    return machine && user;
}

const Store &View::storeOf(const std::string &key) const
{
    // The choice is made by key, not by value: if the user's store has the class key but lacks the
    // value asked for, the result is none, even where the machine store has it.
    return isClassesKey(key) && m_user.keyExists(key) ? m_user : m_machine;
}

bool View::keyExists(const std::string &key) const
{
    return storeOf(key).keyExists(key);
}

std::vector<std::string> View::subKeys(const std::string &key) const
{
    std::vector<std::string> out = m_machine.subKeys(key);
    if (!isClassesKey(key))
        return out;
    for (const std::string &sub : m_user.subKeys(key)) {
        bool known = false;
        // Compared folded, so a subkey present in both stores is listed once, in the machine
        // store's spelling.
        for (const std::string &have : out)
            known = known || foldKey(have) == foldKey(sub);
        if (!known)
            out.push_back(sub);
    }
    return out;
}

std::optional<std::string> View::getString(const std::string &key, const std::string &name) const
{
    return storeOf(key).getString(key, name);
}

std::optional<std::uint32_t> View::getDword(const std::string &key, const std::string &name) const
{
    return storeOf(key).getDword(key, name);
}

bool Store::deleteTree(const std::string &key)
{
    const std::string folded = foldKey(key);
    const std::string prefix = folded + '\\';
    bool any = false;
    // Walks the whole map because the tree need not be one unbroken run: a\b c sorts between a\b
    // and a\b\c, yet does not belong to a\b.
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it->first == folded || it->first.compare(0, prefix.size(), prefix) == 0) {
            it = m_keys.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

} // namespace zolva::registry
