#pragma once
// The doctor's manual judgement screen: the list of visits whose judgement was
// requested, the chosen visit's results, finding lines, earlier rounds and memos,
// their editing, and confirmation and withdrawal, singly and for the marked rows.
//
// Entry from other screens (the work list): create it, set dtp_FromDate,
// dtp_ToDate, ed_cst, pn_cst and rg_status item 2, call bbt_SelectClick, show it.
// A list queried before the first show is kept: the show neither resets the dates
// nor queries again.
//
// The judgement-line dialog "JUG014F1" is opened by name and given, before it is
// shown modally: dtp_seldat (the examination date), pn_patnum, pn_patnme, pn_resno,
// pn_sex, pn_age, pn_exmsbk, pn_exmtyp, pn_exmknd, pn_exmseq, ed_jugcod and
// pn_jugcod (the line's code when changing) by object name, and the properties
// "VisitKey" (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT), "STATUS",
// "CUSTCD", "EXAMYY", "JUGTYP" (the line's class, empty when adding) and "Mode"
// ("I" add, "U" change).
#include "app/kit/ScreenHost.h"
#include "screens/results/TJUG011F1Rules.h"
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class TJUG011F1;
}
class QButtonGroup;
class StringGrid;

class TJUG011F1 : public QWidget {
    Q_OBJECT
public:
    // The visit list (AdvStringGrid1): shown columns, the visit's names, then hidden values.
    enum VisitColumn : int {
        kJ1Number = 0,
        kJ1Date,
        kJ1Patnum,
        kJ1Name,
        kJ1Confirmed,
        kJ1Added,
        kJ1Later,
        kJ1Package,
        kJ1Workplace,
        kJ1Jugdat,
        kJ1Sbk = 11,
        kJ1Typ,
        kJ1Kinds,
        kJ1Seq,
        kJ1Dept,
        kJ1Mark = 19,
        kJ1Key = 20,  // EXMDAT .. ORDDAT, then STATUS at 26
        kJ1Status = 26,
        kJ1Resno = 27,
        kJ1Custcd = 29,
        kJ1Pkgcod = 31,
        kJ1Jugcnt = 32,
        kJ1Examyy = 33,
        kJ1Jugdot = 34,
        kJ1Crqnum = 38,
        kJ1Urqnum = 39,
        kJ1Trqnum = 40,  // the oral claim
        kJ1Cols = 41,
    };
    // The judgement lines (AdvStringGrid4): shown columns, the mark, then each line's codes.
    enum LineColumn {
        LineNumber = 0, LineJugtyp, LineName, LineText, LineAgents, LineFitness, LineFollowUp, LineDisease,
        LineRelated, LineTarget, LineMark, LineJugcod = 15, LineWokcod, LineDiscod = 18, LineRelcod, LineTagcod,
        LineColumns
    };
    static constexpr int kJ4Mark = LineMark;
    static constexpr int kNumberCol = 0;  // every grid with row marks numbers its rows here
    // The text results (AdvStringGrid3): shown columns, then each row's hidden values.
    enum TextColumn {
        TextNumber = 0, TextItem, TextResult, TextStored = 8, TextMark, TextOrdnum, TextProtyp, TextExmcod,
        TextRsltyp, TextAddtyp = 15, TextReqcod, TextColumns
    };
    // The consultations of earlier visits (AdvStringGrid11): shown columns, then the visit.
    enum ConsultColumn { ConsultNumber = 0, ConsultDate, ConsultPackage, ConsultKey = 5, ConsultColumns = 12 };
    // The previous rounds' judgements (AdvStringGrid10).
    enum PreviousColumn { PreviousColumns = 11 };
    // The rule picker (AdvStringGrid5) and the code picker (AdvStringGrid6).
    enum ChoiceColumn { ChoiceCode = 0, ChoiceName, ChoiceColumns };
    // The finding picker (AdvStringGrid7).
    enum PickColumn { PickType = 0, PickName, PickMark = 4, PickCode, PickStored, PickColumns };

    // The result grid (AdvStringGrid2) and the first round's (AdvStringGrid8, up to
    // its mark): shown columns, then each row's hidden values.
    enum ResultColumn {
        ResNumber = 0, ResItem, ResResult, ResGeneral, ResSpecial, ResRange, ResUnit, ResMark = 9, ResOrdnum,
        ResProtyp, ResExmcod, ResRsltyp, ResNormal, ResAddtyp, ResReqcod, ResRstunt, ResKndtyp, ResColumns
    };

    explicit TJUG011F1(QWidget* parent = nullptr);
    ~TJUG011F1() override;

    // The visit on screen and its status.
    struct Visit : ::VisitDay {
        QString STATUS;
    };
    const Visit& VisitKey() const { return visit_; }

    // "ASG02" results, "ASG03" text results, "ASG11" earlier consultations.
    void LoadResultGrid(const QString& examYear, const QString& selector);
    // "ASG04" the visit's finding lines, "ASG10" those of earlier rounds.
    void LoadJudgementGrid(const QString& selector);
    // Rows of the finding codes of a group for the text item.
    void LoadFindingCodes(const QString& group, const QString& EXMCOD);

public slots:
    void bbt_SelectClick();
    void bbt_ExitClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void rg_statusClick();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void AdvStringGrid4Click();
    void AdvStringGrid4DblClick();
    void AdvStringGrid5DblClick();
    void AdvStringGrid6DblClick();
    void AdvStringGrid7DblClick();
    void AdvStringGrid11Click();
    void bbt_resltyClick();
    void bbt_resltnClick();
    void bbt_jugallClick();
    void bbt_jugalcClick();
    void bbt_converClick();
    void bbt_historyClick();
    void bbt_answerClick();
    void bbt_modifyClick();
    void bbt_addsavClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_undosaClick();
    void bbt_insaveClick();
    void bbt_basviwClick();
    // The right button on "일괄확정": every row marked, or every mark removed.
    void bbt_jugallRightClick();
    // Ctrl + right button on the button panel: the run button and its choice shown.
    void Panel6MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    kit::ChildExaminee examinee() const;  // the shown visit's, for the screens it opens
    void FillFilterCombos();
    void ClearVisitGrids();
    void ClearPanels();
    void SetButtons(bool enabled);
    // The confirmed and waiting counts under the list, from its rows.
    void CountConfirmed();
    void MarkClick(StringGrid* grid, int markCol, int row, bool ctrl);
    void MarkRelease(StringGrid* grid, int markCol, int row, bool ctrl);
    void PaintMarks(StringGrid* grid, int markCol);
    void OpenLineDialog(bool change);
    bool ask(const QString& text);
    void status(const QString& text);
    int currentRow() const;
    ::VisitDay rowVisit(int row) const;
    // The row's visit as the list showed it, for a confirmation's or withdrawal's check.
    kit::ListedVisit rowAsListed(int row) const;
    // The visit of the row is on a claim: the workplace's, the insurer's or the oral one.
    bool rowClaimed(int row) const;
    // After a run: the rows passed over because they changed elsewhere.
    void tellChangedRows(const QStringList& rows, const QString& notDone);

    std::unique_ptr<Ui::TJUG011F1> ui;
    QButtonGroup* status_ = nullptr;
    QButtonGroup* jugtyp_ = nullptr;
    Visit visit_;
    QString resno_, pkgcod_, jugcnt_, examyy_;
    bool queried_ = false;
};
