// Build tool: enciphers a file with a pass phrase from a deployment
// settings file, as the program deciphers it.
// Usage: zolva_encipher <deployment.ini> <section> <key> <plain> <enciphered>

#include "platform/FileEncryption.h"
#include "platform/DeploymentSettings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fputs("usage: zolva_encipher <deployment.ini> <section> <key> <plain> <enciphered>\n", stderr);
        return 2;
    }
    zolva::platform::DeploymentSettings settings;
    if (!settings.load(args[1])) {
        std::fprintf(stderr, "zolva_encipher: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const auto passphrase = settings.value(args[2], args[3]);
    if (!passphrase) {
        std::fprintf(stderr, "zolva_encipher: %s has no [%s] %s\n", qPrintable(args[1]), qPrintable(args[2]),
                     qPrintable(args[3]));
        return 1;
    }
    if (EncryptFileWithPassphrase(args[4], args[5], *passphrase) != 1) {
        std::fprintf(stderr, "zolva_encipher: cannot encipher %s\n", qPrintable(args[4]));
        return 1;
    }
    return 0;
}
