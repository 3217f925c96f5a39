#pragma once
// The base-code screen: the groups of a group kind in a tree, the codes in use
// of the chosen group in a grid, with their display order moved up and down.
// New and changed codes go through the code dialog "IMA011F1".
#include <QWidget>
#include <memory>

namespace Ui {
class TIMA010F1;
}
class QButtonGroup;

class TIMA010F1 : public QWidget {
    Q_OBJECT
public:
    // The code list (AdvStringGrid1); group and display order are not shown.
    enum CodeCol {
        CodeNumber = 0, CodeCode = 1, CodeName = 2, CodeText = 3, CodeType = 4, CodeUse = 5, CodeGroup = 6,
        CodeSequence = 7, CodeColumns = 8
    };

    explicit TIMA010F1(QWidget* parent = nullptr);
    ~TIMA010F1() override;

    void LoadCodeGroups();
    void RenumberCodeSequence();

public slots:
    void bbt_SelectClick();
    void rg_seltypClick(int item);
    void TreeView1Click();
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_insert2Click();
    void bbt_delete2Click();
    void bbt_PageupClick();
    void bbt_PagednClick();
    void bbt_codeClick();
    void bbt_converClick();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void status(const QString& text);
    bool groupEntry(QString* code, QString* name);
    void openCodeDialog(const QString& mode, const QString& code);
    void setCurrentCodeRow(int row);

    std::unique_ptr<Ui::TIMA010F1> ui;
    QButtonGroup* seltyp_ = nullptr;
};
