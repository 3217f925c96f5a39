#pragma once
// The judgement-correction dialog: an examinee's judgement lines of one kind and
// round in a period, the judgement type and package type of a line, and the
// harmful-factor and follow-up codes recorded for it. Writes need the right to
// open the judgement screen; other users see the lines only.
#include "reports/TPRN031F1Rules.h"
#include "reports/PrintListScreen.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TPRN031F1;
}
class StringGrid;

class TPRN031F1 : public printlist::ListScreen<QDialog> {
    Q_OBJECT
public:
    explicit TPRN031F1(QWidget* parent = nullptr);
    ~TPRN031F1() override;

    // Cells of the line grid: the ten shown, then the line's key.
    enum LineColumn {
        LcNumber = 0, LcKind = 1, LcJudge = 2, LcFinding = 3, LcAction = 4, LcHazards = 5, LcFitness = 6,
        LcFollowUps = 7, LcDisease = 8, LcRelated = 9, LcShown = 10, LcPatnum = 15, LcExmdat = 16, LcExmsbk = 17,
        LcExmtyp = 18, LcExmknd = 19, LcExmseq = 20, LcOrddat = 21, LcJugcod = 22, LcPkgcod = 23, LcExamyy = 24,
        LcColumns = 25
    };
    // Cells of a code grid: the name shown, the mark and the code hidden.
    enum CodeColumn { CcName = 0, CcMark = 4, CcCode = 5, CcColumns = 6 };

public slots:
    void bbt_patClick();
    void bbt_SelectClick();
    void bbt_updateClick();
    void AdvStringGrid1Click();
    void FillNoxGrid(const QString& selector);
    void bbt_Pagdn2Click();
    void bbt_Pagup2Click();
    void bbt_Pagdn3Click();
    void bbt_Pagup3Click();
    // Marks of a code grid (3 to 6) by mouse: Qt's button and modifier values, the row under the mouse.
    void CodeGridMouseDown(int grid, int button, int modifiers, int row, int col);
    void CodeGridMouseUp(int grid, int button, int modifiers, int row);
    void CodeGridDblClick(int grid);

protected:
    void FirstShown() override;

private:
    void FillCodeCombos();
    void ResetCodeGrids();
    void SetMoveButtons(bool on);
    bool MayEdit();
    void Move(int grid, const QString& noxtyp, bool remove);
    StringGrid* codeGrid(int grid) const;
    int MarkedCount(StringGrid* g) const;

    std::unique_ptr<Ui::TPRN031F1> ui;
    StringGrid* lines_ = nullptr;
    StringGrid* codes_[4] = {};
    judgementcorrection::LineKey line_;  // the selected line; JUGCOD read from the grid when used
    QString lookedUp_;                   // the examinee number the name panels belong to
    bool filling_ = false;
};
