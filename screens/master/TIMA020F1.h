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
    void showEvent(QShowEvent* e) override;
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
    void insertMapping(bool inserted);
    void deleteMapping();
    void SetupRoomPair();
    void fillRoomGrid(bool chosen, int n, const RIMOCODET& r);

    std::unique_ptr<Ui::TIMA020F1> ui;
    QButtonGroup *addtyp_, *reqtyp_, *emgtyp_, *rsltyp_, *chatyp_, *exmtyp_, *flmtyp_, *usetyp_;
    QButtonGroup *sortyp_, *seltyp_, *usetp2_;
    std::vector<QVSITEMTRow> items_;      // rows of AdvStringGrid1, from row 1
    std::vector<MappingRow> mappings_;   // rows of AdvStringGrid5, from row 1
    bool shown_ = false;
    bool filling_ = false;
};
