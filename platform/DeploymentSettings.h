#pragma once

// Deployment settings: the values an installation is delivered with and a
// user never sees or edits (the pass phrases of the enciphered files, the
// database passwords). One INI file, named by the environment variable
// ZOLVA_DEPLOYMENT, else /etc/zolva/deployment.ini:
//
//   [Passphrases]
//   BrandConfigPassphrase=...
//   TxpPassphraseByBrand2=...
//
// Section and key names match without regard to case. A value is the text
// after the first "=", trimmed; put it in double quotes to keep blanks at
// its ends. Lines starting with ";" or "#" are comments. The file is UTF-8
// (a byte-order mark is skipped), read with inih. A line longer than inih
// takes is dropped, never cut. Values are never logged or shown; a missing
// file is an empty settings set.

#include <QHash>
#include <QString>

#include <optional>

namespace zolva::platform {

class DeploymentSettings {
public:
    static QString defaultPath();

    // Reads the file. False when it exists but cannot be read or a line of
    // it was dropped; a missing file leaves the settings empty and gives
    // true.
    bool load(const QString &path);
    void clear() { m_values.clear(); }
    // Parses INI text (for load() and the tests); false when a line was
    // dropped.
    bool parse(const QByteArray &text);

    std::optional<QString> value(const QString &section, const QString &key) const;
    QString path() const { return m_path; }

private:
    QString m_path;
    QHash<QString, QString> m_values; // "section\nkey", folded to lower case
};

// The process-wide settings, read from defaultPath() on first use.
const DeploymentSettings &deploymentSettings();
// Reads them again (after ZOLVA_DEPLOYMENT changed, in tests).
void reloadDeploymentSettings();

} // namespace zolva::platform
