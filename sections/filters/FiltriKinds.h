#pragma once

// The six filter kinds over CFiltri: activated carbon (9), cells (10), bags
// with an optional prefilter (11), cells followed by bags (12), absolute
// (13) and rotary roll filters (14). Each sets its catalogue TIPO and
// EFFICIENZA, accessory table and texts, turns its options into the model
// (OnAccessoryChanged), and answers its own length, weight, pressure drop,
// price, offer line, code suffix and data-sheet codes.
//
// Option vocabulary (accessory: values): cells 1 class (1 G3, 2 G4, 3
// metallic, 959 M5, 960 M6), 165 depth (439 48 mm, 440 98 mm); bags 2 (4
// space only), 6 class (14 M6, 15 F7, 16 F8, 441 F9), 3 prefilter (7 none,
// 6 G3, 435 metallic, 436 G4, 961 M5, 962 M6), 206 prefilter depth (607, 608,
// 611), 266 door (846 with, 845 without); cells and bags 7 (17), 11 (26-29),
// 8 (20 none, 19, 433, 434, 963, 964), 207 (609, 610, 612), 267 (848, 847);
// absolute 12 (30), 13 (32 E10, 33 E12, 597 H13, 956 H14), 268 (850, 849);
// carbon 16 (42), 17, 18, 269 (852, 851); rotary 270 (854, 853).

#include "sections/filters/Filtri.h"

class CFiltriCarboneAttivo : public CFiltri {
public:
    CFiltriCarboneAttivo();
    void CalcPrice() override;
    int GetSectionId() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    bool IsCalculated() override;
    double GetPressureDrop(int selector) override;

protected:
    int LengthRule() override;
};

class CFiltriACella : public CFiltri {
public:
    CFiltriACella();
    bool HasInspectionDoor(int kind) override;
    void CalcPrice() override;
    int GetSectionId() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    // The class and frame codes of a class (1) or frame (165) value, without
    // what a changed option does to the unit (its prices cleared, its fans
    // told): a heat recovery re-derives its bank's codes while it is priced.
    // False for any other option.
    bool SetOptionCodes(long accessoryId, long valueId);
    double GetWeight() override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    // The class of a class value (1) as the filter's sheet prints it, so that
    // a heat recovery's own bank is named alike on its sheet; blank for none.
    static QString ClassText(int classValue);
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    bool IsCalculated() override;
    double GetPressureDrop(int selector) override;
    bool HasOwnPanels() override;
    void FindFilterCell(bool turned, std::vector<ResultFiltro> &list) override;

protected:
    int LengthRule() override;
};

// What the two bag kinds share: their option steps, weights, attenuation,
// lengths and data-sheet codes, with the ids of each kind.
class CFiltriConTasche : public CFiltri {
public:
    bool HasInspectionDoor(int kind) override;
    void LoadAttenuation(double id, bool add) override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    int GetLength() override;
    bool IsCalculated() override;

    struct Ids {
        int spaceOnly, spaceOnlyValue;
        int bagClass;
        std::array<int, 4> bagValues; // M6, F7, F8, F9
        int prefilter;
        int prefilterNone;
        std::array<int, 5> prefilterValues; // G3, metallic, G4, M5, M6
        int depth;
        std::array<int, 3> depthValues; // 48 mm, 98 mm, none
        int third;
        std::array<int, 3> thirdValues;
        int door, doorWith, doorWithout;
        std::array<int, 4> bagClassTexts; // the data sheet's bag-class texts
        std::array<int, 4> bagWeightColumns; // [PESI FILTRI] of the bag classes
        int lengthColumn;                 // index into m_anLunghezze
        int attenuationRow;               // [ATTENUAZIONI_SEZ] of the kind
        int velocityElement;              // of the limit flag
    };
    virtual const Ids &KindIds() const = 0;

protected:
    explicit CFiltriConTasche(int type);
    int LengthRule() override;
    // The text of the chosen bag or prefilter class.
    int BagIndex() const;
    int PrefilterIndex() const;
};

class CFiltriATasca : public CFiltriConTasche {
public:
    CFiltriATasca();
    void CalcPrice() override;
    int GetSectionId() override;
    int GetCodeSuffix(QStringList &lines) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    double GetPressureDrop(int selector) override;
    const Ids &KindIds() const override;
};

class CFiltriACellaTasca : public CFiltriConTasche {
public:
    CFiltriACellaTasca();
    void CalcPrice() override;
    int GetSectionId() override;
    int GetCodeSuffix(QStringList &lines) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    double GetPressureDrop(int selector) override;
    const Ids &KindIds() const override;
};

class CFiltriAssoluti : public CFiltri {
public:
    CFiltriAssoluti();
    void CalcPrice() override;
    int GetSectionId() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    bool IsCalculated() override;
    double GetPressureDrop(int selector) override;

protected:
    int LengthRule() override;
};

class CFiltriRotativi : public CFiltri {
public:
    CFiltriRotativi();
    void CalcPrice() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    bool IsCalculated() override;
    double GetPressureDrop(int selector) override;

protected:
    int LengthRule() override;
};
