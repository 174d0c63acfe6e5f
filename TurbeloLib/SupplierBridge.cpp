#include "SupplierBridge.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace turbelo {

namespace {

constexpr int kTexts = 10;
constexpr int kInputTextSize = 50;
constexpr int kOutputTextSize = 70;
constexpr int kInputValues = 70;
constexpr const char *kEntryPoint = "ROTOR_CPQ_CALCULATION_VERIFICATION";

using EntryPoint = int (*)(char **, double *, double *, char **);

// Folder of this library's file, noted once when the library is loaded: a
// relative load path is resolved while the directory is still the one it was
// loaded from. Empty when it cannot be found; the supplier is then missing.
char g_ownFolder[PATH_MAX];

__attribute__((constructor)) void NoteOwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&NoteOwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return;
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) == nullptr)
        return;
    char *slash = std::strrchr(resolved, '/');
    if (slash == nullptr)
        return;
    slash[slash == resolved ? 1 : 0] = '\0';
    std::memcpy(g_ownFolder, resolved, std::strlen(resolved) + 1);
}

void *LoadRotorSupplierLibrary()
{
    const char *folder = g_ownFolder;
    if (folder[0] != '/')
        return nullptr;
    char path[PATH_MAX];
    const size_t folderLength = std::strlen(folder);
    const size_t nameLength = std::strlen(SupplierLibraryFileName());
    if (folderLength + 1 + nameLength + 1 > sizeof path)
        return nullptr;
    std::memcpy(path, folder, folderLength);
    path[folderLength] = '/';
    std::memcpy(path + folderLength + 1, SupplierLibraryFileName(), nameLength + 1);
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

// Loaded once per process on first need and kept until the process ends.
void *SupplierLibrary()
{
    static void *const handle = LoadRotorSupplierLibrary();
    return handle;
}

double SupplierMaterialCode(int material)
{
    switch (material) {
    case 1: return 1;
    case 2: case 4: return 6;
    case 3: return 2;
    case 5: return 3;
    default: return 0;
    }
}

double SupplierWaveCode(int waveCode) { return (waveCode >= 1 && waveCode <= 6) ? 12 + 2 * waveCode : 0; }

double SupplierDriveCode(int driveKind)
{
    switch (driveKind) {
    case 1: return 1100;
    case 2: return 1111;
    case 3: return 1101;
    case 6: return 1141;
    default: return 0;
    }
}

double SupplierDriveOptionCode(int driveOption, int driveKind)
{
    if (driveOption != 1)
        return 0;
    if (driveKind == 1 || driveKind == 3)
        return 120;
    if (driveKind == 2 || driveKind == 6)
        return 110;
    return 0;
}

double SupplierOptionCode(int option)
{
    switch (option) {
    case 101: return 151;
    case 111: return 172;
    case 121: return 154;
    case 131: return 184;
    case 141: return 162;
    case 151: return 111;
    case 161: return 124;
    case 171: return 143;
    case 181: return 132;
    case 191: return 111;
    default: return 0;
    }
}

double LetterCode(char c, const char *letters)
{
    for (int i = 0; letters[i] != '\0'; ++i)
        if (c == letters[i])
            return i + 1;
    return std::strlen(letters) + 1;
}

void DecodeTypeText(const char *text, const SupplierValues &out, SupplierCodeRecord &codes)
{
    auto at = [&](int position) { return static_cast<unsigned char>(text[position]); };
    const int k = out[51] > 9 ? 1 : 0; // a two-digit value 51 shifts the tail by one
    double *c = codes.value;
    c[0] = LetterCode(at(2), "US");
    c[1] = LetterCode(at(4), "PKE");
    c[2] = at(4) == 'B' ? 1 : 2;
    c[3] = out[38];
    c[4] = out[31];
    c[5] = out[32];
    c[6] = out[33];
    c[7] = out[37];
    c[8] = out[51];
    c[9] = at(32 + k);
    c[10] = LetterCode(at(35 + k), "ABCDEFG");
    c[11] = at(36 + k);
    c[12] = LetterCode(at(39 + k), "NS");
    c[13] = at(42 + k);
    c[14] = at(45 + k);
    c[15] = at(48 + k);
    c[16] = at(51 + k) == '0' ? 0 : at(51 + k) == 'G' ? 1 : 2;
    c[17] = at(52 + k) == '0' ? 0 : LetterCode(at(52 + k), "CVR");
    c[18] = at(55 + k) == '0' ? 0 : at(55 + k) == '1' ? 1 : at(55 + k) == 'P' ? 2 : 3;
    c[19] = at(56 + k) == '0' ? 0 : 1;
}

} // namespace

const char *SupplierLibraryFileName() { return TURBELO_SUPPLIER_FILE; }

void CallRotorSupplierCalculation(const SupplierRequest &rq, SupplierValues &out, SupplierCodeRecord &codes)
{
    out.fill(0);
    void *library = SupplierLibrary();
    auto entry = library ? reinterpret_cast<EntryPoint>(dlsym(library, kEntryPoint)) : nullptr;
    if (entry == nullptr) {
        out[0] = TURBELO_SUPPLIER_MISSING;
        return;
    }
    const char *model = rq.modelText ? rq.modelText : "";
    const size_t modelLength = strnlen(model, TURBELO_MODEL_TEXT_MAX_LENGTH + 1);
    if (modelLength > TURBELO_MODEL_TEXT_MAX_LENGTH) {
        out[0] = TURBELO_MODEL_TEXT_TOO_LONG;
        return;
    }

    char inputText[kTexts][kInputTextSize] = {};
    char outputText[kTexts][kOutputTextSize] = {};
    char *inputs[kTexts];
    char *outputs[kTexts];
    for (int i = 0; i < kTexts; ++i) {
        inputs[i] = inputText[i];
        outputs[i] = outputText[i];
    }
    std::memcpy(inputText[0], model, modelLength);

    double in[kInputValues] = {};
    const bool summer = rq.summerFlag == 1;
    in[0] = 2.0;
    in[1] = rq.winterSupplyFlow;
    in[2] = rq.winterSupplyT;
    in[3] = rq.winterSupplyRh;
    if (summer) {
        in[4] = rq.summerSupplyFlow;
        in[5] = rq.summerSupplyT;
        in[6] = rq.summerSupplyRh;
    }
    in[7] = rq.winterExhaustFlow;
    in[8] = rq.winterExhaustT;
    in[9] = rq.winterExhaustRh;
    if (summer) {
        in[10] = rq.summerExhaustFlow;
        in[11] = rq.summerExhaustT;
        in[12] = rq.summerExhaustRh;
    }
    in[19] = rq.pressure;
    in[21] = rq.diameter;
    in[22] = 5.0;
    in[23] = SupplierMaterialCode(rq.material);
    in[28] = SupplierWaveCode(rq.waveCode);
    in[29] = rq.diameter > 4000 ? 1.0 : 2.0;
    in[31] = rq.casingOptionB;
    in[33] = rq.purgeFlag;
    in[34] = SupplierDriveCode(rq.driveKind);
    in[35] = SupplierDriveOptionCode(rq.driveOption, rq.driveKind);
    in[36] = in[23] == 6 ? 20.0 : 10.0;
    in[37] = SupplierOptionCode(rq.optionCode);
    in[38] = rq.summerFlag;
    in[39] = rq.casingWidth;
    in[40] = rq.casingHeight;
    in[41] = rq.supplierValue;
    in[42] = 1.0;
    in[50] = rq.pressureDifference;

    double values[100] = {};
    const int result = entry(inputs, in, values, outputs);
    out[0] = result;
    if (result != 1)
        return;
    for (int i = 1; i < 100; ++i)
        out[i] = values[i];
    outputText[0][kOutputTextSize - 1] = '\0';
    DecodeTypeText(outputText[0], out, codes);
}

} // namespace turbelo
