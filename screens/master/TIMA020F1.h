#pragma once
// The examination items of each year: the item list with its editor, the
// items of a print group in print order, the hospital mappings and the items
// of each examination room, on four tabs under one year and search panel.
#include "records/master/RIMOITEMT.h"
#include "records/master/RQVSITEMT.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TIMA020F1;
}
class QButtonGroup;
class RIMOCODET;
class StringGrid;

class TIMA020F1 : public QWidget {
    Q_OBJECT
public:
    // The item list (AdvStringGrid1); its rows' records are kept in items_.
    enum ItemCol {
        ItemNumber = 0, ItemGroup = 1, ItemCode = 2, ItemName = 3, ItemManaged = 4, ItemAmount = 5,
        ItemInsAmount = 6, ItemNatAmount = 7, ItemMaleLow = 8, ItemMaleHigh = 9, ItemFemaleLow = 10,
        ItemFemaleHigh = 11, ItemResultType = 12, ItemUnit = 13, ItemInsCode = 14, ItemAdded = 15, ItemClaimed = 16,
        ItemEntered = 17, ItemPrinted = 18, ItemAuto = 19, ItemColumns = 20
    };
    // The items of a print group (AdvStringGrid2); the year is not shown.
    enum GroupCol {
        GrpNumber = 0, GrpCode = 1, GrpName = 2, GrpAmount = 3, GrpInsAmount = 4, GrpMaleLow = 5, GrpMaleHigh = 6,
        GrpFemaleLow = 7, GrpFemaleHigh = 8, GrpResultType = 9, GrpUnit = 10, GrpInsCode = 11, GrpAdded = 12,
        GrpClaimed = 13, GrpExam = 14, GrpUse = 15, GrpShown = 16, GrpYear = 16, GrpColumns = 17
    };
    // The hospital code mappings (AdvStringGrid5); their records are kept in mappings_.
    enum MapCol {
        MapNumber = 0, MapName = 1, MapSourceCode = 2, MapSourceName = 3, MapSlip = 4, MapRoom = 5, MapSpecimen = 6,
        MapTube = 7, MapSpecimenType = 8, MapColumns = 9
    };
    // Both sides of the room pair; the mark is in RoomMark, unseen.
    enum RoomCol {
        RoomNumber = 0, RoomCode = 1, RoomName = 2, RoomAmount = 3, RoomInsAmount = 4, RoomMaleLow = 5,
        RoomMaleHigh = 6, RoomFemaleLow = 7, RoomFemaleHigh = 8, RoomResultType = 9, RoomUnit = 10, RoomMark = 19,
        RoomColumns = 20
    };

    explicit TIMA020F1(QWidget* parent = nullptr);
    ~TIMA020F1() override;

    void LoadComboBoxes();
    void ClearEditor();
    void LoadPrintGroupTree();
    void LoadRoomTree();
    void SavePrintOrder();

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_excel3Click();
    void FlatButton1Click();
    void bbt_newcd1Click();
    void bbt_codeClick();
    void bbt_inscodClick();
    void bbt_exmcd3Click();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid5Click();
    void TreeView1Click();
    void TreeView2Click();
    void bbt_PageupClick();
    void bbt_PagednClick();
    void bbt_Pagdn2Click();
    void bbt_Pagup2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct MappingRow {
        IMOITEMTRow row;
        QString names[4];  // slip, room, specimen, tube
    };

    QString year() const;
    void status(const QString& text);
    bool stop(QWidget* focus, const QString& text);
    // Code search of kind 6 (examination items); true with a code in G_RetCode.
    bool searchItem(const QString& year, const QString& text);
    void listItems();
    void listMappings();
    QVSITEMTRow editedItem() const;
    // The checks of a save of the editor's item; false, told and focused, when one fails.
    bool itemComplete(const QVSITEMTRow& r);
    void insertMapping(bool inserted);
    void deleteMapping();
    void SetupRoomPair();
    void fillRoomGrid(bool chosen, int n, const RIMOCODET& r);

    std::unique_ptr<Ui::TIMA020F1> ui;
    QButtonGroup *addtyp_, *reqtyp_, *emgtyp_, *rsltyp_, *chatyp_, *exmtyp_, *flmtyp_, *usetyp_;
    QButtonGroup *sortyp_, *seltyp_, *usetp2_;
    std::vector<QVSITEMTRow> items_;      // rows of AdvStringGrid1, from row 1
    std::vector<MappingRow> mappings_;   // rows of AdvStringGrid5, from row 1
    bool filling_ = false;
};
