#include "platform/FileEncryption.h"

#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <mutex>

namespace zolva::crypto {

namespace {

struct Library {
    OSSL_LIB_CTX *ctx = nullptr;
    EVP_CIPHER *rc4 = nullptr;
    EVP_MD *md5 = nullptr;
};

// Loaded once and kept for the process.
const Library &library()
{
    static Library lib = [] {
        Library l;
        l.ctx = OSSL_LIB_CTX_new();
        if (!l.ctx)
            return l;
        if (!OSSL_PROVIDER_load(l.ctx, "default"))
            return l;
        l.md5 = EVP_MD_fetch(l.ctx, "MD5", nullptr);
        if (OSSL_PROVIDER_load(l.ctx, "legacy"))
            l.rc4 = EVP_CIPHER_fetch(l.ctx, "RC4", nullptr);
        return l;
    }();
    return lib;
}

} // namespace

void PrepareLibrary()
{
    library();
}

QByteArray md5(QByteArrayView data)
{
    const Library &lib = library();
    if (!lib.md5)
        return {};
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), size_t(data.size()), out, &len, lib.md5, nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(out), int(len));
}

QByteArray passphraseKey(const QString &passphrase)
{
    return md5(platform::toAnsi(passphrase));
}

struct Rc4::Impl {
    EVP_CIPHER_CTX *ctx = nullptr;
    ~Impl() { EVP_CIPHER_CTX_free(ctx); }
};

Rc4::~Rc4() = default;

Result<std::unique_ptr<Rc4>> Rc4::create(QByteArrayView key)
{
    const Library &lib = library();
    if (!lib.rc4)
        return Error::literal(QStringLiteral("RC4 is not available (OpenSSL legacy provider)"));
    if (key.isEmpty() || key.size() > 256)
        return Error::literal(QStringLiteral("RC4 key of %1 bytes"), {QString::number(key.size())});
    std::unique_ptr<Rc4> rc4(new Rc4);
    rc4->m_impl = std::make_unique<Impl>();
    EVP_CIPHER_CTX *c = EVP_CIPHER_CTX_new();
    rc4->m_impl->ctx = c;
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    if (!c || EVP_CipherInit_ex2(c, lib.rc4, nullptr, nullptr, 1, nullptr) != 1
        || EVP_CIPHER_CTX_set_key_length(c, int(key.size())) != 1
        || EVP_CipherInit_ex2(c, nullptr, k, nullptr, 1, nullptr) != 1)
        return Error::literal(QStringLiteral("RC4 cannot be set up"));
    return rc4;
}

bool Rc4::apply(char *data, qsizetype size)
{
    if (size == 0)
        return true;
    int outLen = 0;
    auto *p = reinterpret_cast<unsigned char *>(data);
    return EVP_CipherUpdate(m_impl->ctx, p, &outLen, p, int(size)) == 1 && outLen == size;
}

} // namespace zolva::crypto

namespace {

constexpr qsizetype kBlock = 1000;

// Both directions are one pass of the same key stream.
int cipherFile(const QString &source, const QString &destination, const QString &passphrase)
{
    QFile in(source);
    if (QFileInfo(source).isDir() || !in.open(QIODevice::ReadOnly))
        return 0;
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    auto rc4 = zolva::crypto::Rc4::create(zolva::crypto::passphraseKey(passphrase));
    if (!rc4)
        return 0;
    QByteArray buf(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buf.data(), kBlock);
        if (n < 0)
            return 0;
        if (!(*rc4)->apply(buf.data(), n))
            return 0;
        if (n > 0 && out.write(buf.constData(), n) != n)
            return 0;
        if (n < kBlock || in.atEnd())
            break;
    }
    return out.flush() ? 1 : 0;
}

} // namespace

int EncryptFileWithPassphrase(const QString &source, const QString &destination, const QString &passphrase)
{
    return cipherFile(source, destination, passphrase);
}

int DecryptFileWithPassphrase(const QString &source, const QString &destination, const QString &passphrase)
{
    return cipherFile(source, destination, passphrase);
}

zolva::Result<QByteArray> DecryptFileToMemory(const QString &source, const QString &passphrase)
{
    QFile in(source);
    if (QFileInfo(source).isDir() || !in.open(QIODevice::ReadOnly))
        return zolva::Error::literal(QStringLiteral("cannot read %1"), {source});
    QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return zolva::Error::literal(QStringLiteral("cannot read %1"), {source});
    return CipherBytes(std::move(data), passphrase, source);
}

zolva::Result<QByteArray> CipherBytes(QByteArray data, const QString &passphrase, const QString &name)
{
    auto rc4 = zolva::crypto::Rc4::create(zolva::crypto::passphraseKey(passphrase));
    if (!rc4)
        return rc4.error();
    if (!(*rc4)->apply(data.data(), data.size()))
        return zolva::Error::literal(QStringLiteral("cannot decipher %1"), {name});
    return data;
}
