#pragma once

// Whole-file encryption with a pass phrase: RC4 keyed with the MD5 digest
// of the pass phrase's Windows-1252 bytes, no salt, header, padding or check
// value; an enciphered file is exactly as long as the plain one. Files
// written by the Windows program's CryptoAPI code read back byte for byte.
// RC4 comes from OpenSSL's legacy provider, loaded into a library context
// of our own so the rest of the process keeps OpenSSL's defaults.

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

// 1 on success, 0 on failure; the destination is created or replaced, and
// after a failure past the opening holds what was written so far.
int EncryptFileWithPassphrase(const QString &source, const QString &destination, const QString &passphrase);
int DecryptFileWithPassphrase(const QString &source, const QString &destination, const QString &passphrase);

// Deciphers a file into memory, so that the clear text never reaches the
// disk. Fails when the file cannot be read or the cipher cannot be set up.
zolva::Result<QByteArray> DecryptFileToMemory(const QString &source, const QString &passphrase);
// Enciphers or deciphers bytes in memory (one key stream serves both);
// `name` is the input the error names.
zolva::Result<QByteArray> CipherBytes(QByteArray data, const QString &passphrase, const QString &name);

namespace zolva::crypto {

// Loads the cipher library (its providers) once for the process; every
// call below does so on its first use. Safe from any thread.
void PrepareLibrary();
// The MD5 digest (16 bytes); empty when the digest cannot be set up.
QByteArray md5(QByteArrayView data);
// The RC4 key of a pass phrase: md5 of its Windows-1252 bytes.
QByteArray passphraseKey(const QString &passphrase);

// An RC4 key stream; the state runs on from call to call.
class Rc4 {
public:
    // Any key of 1 to 256 bytes.
    static Result<std::unique_ptr<Rc4>> create(QByteArrayView key);
    ~Rc4();
    // Runs the cipher over the bytes in place.
    bool apply(char *data, qsizetype size);

private:
    Rc4() = default;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zolva::crypto
