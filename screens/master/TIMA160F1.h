#pragma once
// The cancer finding-pattern screen: the recommendation patterns of each organ
// with their detail texts, and their import from a comma-separated file.
#include "screens/master/FindingPatterns.h"

#include <QWidget>

class QButtonGroup;

namespace Ui {
class TIMA160F1;
}

class TIMA160F1 : public QWidget {
    Q_OBJECT
public:
    // The cancer findings (AdvStringGrid1), which the cancer sheet also reads; the keys are not shown.
    enum CancerCol {
        CanNumber = 0, CanGroup = 1, CanType = 2, CanAdvice = 3, CanText = 4, CanGrpcod = 10, CanJugcod = 11,
        CanJugtyp = 12, CanUsetyp = 13, CanColumns = 14
    };
    // The import file's lines (AdvStringGrid2).
    enum ImportCol {
        ImpGrpcod = 0, ImpJugcod = 1, ImpJugtyp = 2, ImpName = 3, ImpAdvice = 4, ImpText = 5, ImpColumns = 6
    };

    explicit TIMA160F1(QWidget* parent = nullptr);
    ~TIMA160F1() override;

    // Reads an import file into the import grid; false, with the grid empty and
    // the reason shown, when the file cannot be read or a line is bad.
    bool LoadImportFile(const QString& fileName);

public slots:
    void FormShow();
    void bbt_SelectClick();
    void bbt_jugClick();
    void AdvStringGrid1Click();
    void bbt_newcd1Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void cbx_grpcodChange();
    void bbt_excelClick();
    void bbt_filopnClick();
    void bbt_searchClick();
    void bbt_exmsavClick();

protected:

private:
    void ClearEditFields();
    void LoadCodeCombos();
    void say(const QString& text);

    Ui::TIMA160F1* ui;
    QButtonGroup* usetyp_;
    QList<fpat::ImportLine> loaded_;  // the lines of the file last opened
};
