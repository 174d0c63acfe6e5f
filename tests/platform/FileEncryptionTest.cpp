/*
 * Checks the file cipher from its parts up: MD5 and RC4 against published vectors, then the key
 * made from a pass phrase, then whole files. The file functions answer 1 for success and 0 for
 * failure, while Rc4::create and DecryptFileToMemory return a result that must pass ok() before it
 * is dereferenced. Output goes to a TempDir local to its test; plain.bin and enciphered.bin are a
 * matching pair that is only read.
 */
#include "platform/FileEncryption.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using zolva::test::TempDir;

namespace {

// A file that cannot be opened reads as empty, so a comparison alone cannot tell a missing file
// from an empty one; the round trip of length 0 relies on the return code asserted before it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failure leaves only this helper, not the calling
// test. The bytes are flushed when f is destroyed on return.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The euro sign is one byte, 0x80, in Windows-1252 but three in UTF-8, so the key depends on the
// encoding chosen.
const QString kFixturePassphrase = QString::fromUtf8("Chiave é € 1252");

} // namespace

TEST(Md5, Rfc1321TestSuite)
{
    const std::pair<const char *, const char *> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &[text, digest] : vectors)
        EXPECT_EQ(zolva::crypto::md5(QByteArray(text)).toHex(), QByteArray(digest)) << text;
}

TEST(Rc4, Rfc6229KeyStreams)
{
    struct Case {
        const char *key;
        int offset;
        const char *stream;
    };
    const Case cases[] = {
        {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
        {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
        {"0102030405060708090a0b0c0d0e0f10", 240, "065902e4b620f6cc36c8589f66432f2b"},
        {"0102030405060708090a0b0c0d0e0f10", 256, "d39d566bc6bce3010768151549f3873f"},
    };
    for (const Case &c : cases) {
        auto rc4 = zolva::crypto::Rc4::create(QByteArray::fromHex(c.key));
        ASSERT_TRUE(rc4.ok()) << rc4.error().message().toStdString();
        // RC4 XORs its key stream into the buffer, so zeros come out as the stream itself. The
        // stream has to be run from its start: for offset 240 the buffer is 256 bytes and only the
        // last 16 are compared.
        QByteArray zeros(c.offset + 16, '\0');
        // Two calls: the key stream runs on across them.
        ASSERT_TRUE((*rc4)->apply(zeros.data(), 7));
        ASSERT_TRUE((*rc4)->apply(zeros.data() + 7, zeros.size() - 7));
        EXPECT_EQ(zeros.mid(c.offset).toHex(), QByteArray(c.stream)) << c.key << " @" << c.offset;
    }
}

TEST(FileEncryption, ReadsAndWritesAFileEncipheredIndependently)
{
    TempDir dir;
    const QString plain = QStringLiteral(ZOLVA_TEST_DATA_DIR "/crypto/plain.bin");
    const QString enciphered = QStringLiteral(ZOLVA_TEST_DATA_DIR "/crypto/enciphered.bin");
    ASSERT_EQ(DecryptFileWithPassphrase(enciphered, dir.file(QStringLiteral("out")), kFixturePassphrase), 1);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("out"))), readAll(plain));
    ASSERT_EQ(EncryptFileWithPassphrase(plain, dir.file(QStringLiteral("enc")), kFixturePassphrase), 1);
    // An exact match works because the same phrase and input give the same output, with no random
    // part.
    EXPECT_EQ(readAll(dir.file(QStringLiteral("enc"))), readAll(enciphered));
    auto inMemory = DecryptFileToMemory(enciphered, kFixturePassphrase);
    ASSERT_TRUE(inMemory.ok());
    EXPECT_EQ(*inMemory, readAll(plain));
}

TEST(FileEncryption, UnmappableCharactersAreHashedAsQuestionMarks)
{
    // "日" is not in Windows-1252: it becomes "?", as the Windows conversion does.
    EXPECT_EQ(zolva::crypto::passphraseKey(QString::fromUtf8("a日b")), zolva::crypto::md5("a?b"));
    EXPECT_EQ(zolva::crypto::passphraseKey(QString::fromUtf8("€")), zolva::crypto::md5("\x80"));
}

TEST(FileEncryption, RoundTripsAcrossBlockEdges)
{
    TempDir dir;
    for (int len : {0, 1, 999, 1000, 1001, 2000}) {
        SCOPED_TRACE(len);
        QByteArray data(len, '\0');
        // The pattern repeats every 256 bytes, which does not divide 1000: byte 0 is 7 and byte
        // 1000 is 31, so blocks swapped or repeated would show.
        for (int i = 0; i < len; ++i)
            data[i] = char((i * 31 + 7) & 0xFF);
        const QString src = dir.file(QStringLiteral("src")), enc = dir.file(QStringLiteral("enc")),
                      back = dir.file(QStringLiteral("back"));
        writeAll(src, data);
        ASSERT_EQ(EncryptFileWithPassphrase(src, enc, QStringLiteral("pass")), 1);
        const QByteArray cipher = readAll(enc);
        // The cipher text carries no header or padding.
        EXPECT_EQ(cipher.size(), len);
        // Short output can equal its input by chance, and for length 0 it always does.
        if (len > 16) {
            EXPECT_NE(cipher, data);
        }
        ASSERT_EQ(DecryptFileWithPassphrase(enc, back, QStringLiteral("pass")), 1);
        EXPECT_EQ(readAll(back), data);
    }
}

TEST(FileEncryption, WrongOrEmptyPassphrase)
{
    TempDir dir;
    writeAll(dir.file(QStringLiteral("src")), QByteArray(1500, 'x'));
    // A null phrase is accepted, and the same null phrase opens the file again below.
    ASSERT_EQ(EncryptFileWithPassphrase(dir.file(QStringLiteral("src")), dir.file(QStringLiteral("enc")), QString()), 1);
    // A wrong pass phrase cannot be told: same length, other bytes.
    ASSERT_EQ(DecryptFileWithPassphrase(dir.file(QStringLiteral("enc")), dir.file(QStringLiteral("bad")),
                                        QStringLiteral("other")), 1);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("bad"))).size(), 1500);
    EXPECT_NE(readAll(dir.file(QStringLiteral("bad"))), QByteArray(1500, 'x'));
    ASSERT_EQ(DecryptFileWithPassphrase(dir.file(QStringLiteral("enc")), dir.file(QStringLiteral("good")), QString()), 1);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("good"))), QByteArray(1500, 'x'));
}

TEST(FileEncryption, MissingSourceOrUnwritableDestination)
{
    TempDir dir;
    const QString missing = dir.file(QStringLiteral("missing"));
    EXPECT_EQ(DecryptFileWithPassphrase(missing, dir.file(QStringLiteral("dst")), QStringLiteral("p")), 0);
    // A failed call must leave no empty destination behind.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("dst"))));
    EXPECT_FALSE(DecryptFileToMemory(missing, QStringLiteral("p")).ok());
    writeAll(dir.file(QStringLiteral("src")), "abc");
    EXPECT_EQ(EncryptFileWithPassphrase(dir.file(QStringLiteral("src")), dir.file(QStringLiteral("no/such/dir/x")),
                                        QStringLiteral("p")), 0);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("src"))), QByteArray("abc"));
}
