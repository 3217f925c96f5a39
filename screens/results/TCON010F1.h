#pragma once
// The doctor's consultation screen: the received and judged visits of a period,
// the chosen visit's results, first-round results, text results and earlier
// consultation texts; its text findings, disease answers, default texts, the
// consultation and follow-up flags with the follow-up memo, and the visit's
// consultation text. Every write is one call of TCON010F1Rules.h.
//
// It opens the history "IMD040F1" and the questionnaire viewer "RLT040F1" as
// screens (ed_patnum, pn_patnme, pn_resno, pn_sex, pn_age; the viewer also the
// property "VisitKey") and the added-items dialog "IMD016F1" (dtp_seldat, the
// properties PatNum .. ExmSeq, VisitStatus, CustCd, PkgCod, ExamYear and its
// header panels). A form not built leaves its button doing nothing.
#include "app/kit/ScreenHost.h"
#include "screens/results/TCON010F1Rules.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TCON010F1;
}
class QButtonGroup;
class StringGrid;

class TCON010F1 : public QWidget {
    Q_OBJECT
public:
    // The visit list (AdvStringGrid1): shown columns up to the judgement date, then hidden values.
    enum VisitColumn : int {
        kC1Number = 0, kC1Date, kC1Time, kC1Patnum, kC1Name, kC1Done, kC1Sbk, kC1Typ, kC1Knd, kC1Seq, kC1Package,
        kC1Workplace, kC1Jugdat,
        kC1Key = 20,  // EXMDAT .. ORDDAT
        kC1Orddat = kC1Key + 5,
        kC1Status = 26,
        kC1Resno = 27,
        kC1Jugtyp = 28,
        kC1Contyp = 29,
        kC1Reqdat = 30,
        kC1Custcd = 31,
        kC1Pkgcod = 32,
        kC1Examyy = 33,
        kC1Contp2 = 36,
        kC1Cols = 37,
    };

    // The result grid (AdvStringGrid2) and the first round's (AdvStringGrid8, up to
    // its mark): shown columns, then each row's hidden values.
    enum ResultColumn {
        ResNumber = 0, ResItem, ResResult, ResJudgement, ResRange, ResMark = 9, ResOrdnum, ResProtyp, ResExmcod,
        ResRsltyp, ResStored, ResAddtyp, ResReqcod, ResRstunt, ResColumns, FirstRoundColumns = ResMark + 1
    };
    // The text results (AdvStringGrid3): shown columns, then each row's hidden values.
    enum TextColumn {
        TextNumber = 0, TextItem, TextResult, TextStored = 8, TextMark, TextOrdnum, TextProtyp, TextExmcod,
        TextRsltyp, TextAddtyp = 15, TextReqcod, TextColumns
    };
    // The consultations of earlier visits (AdvStringGrid4): shown columns, then the visit.
    enum ConsultColumn { ConsultNumber = 0, ConsultDate, ConsultPackage, ConsultKey = 5, ConsultColumns = 12 };
    // The finding picker (AdvStringGrid5).
    enum PickColumn { PickType = 0, PickName, PickMark = 4, PickCode, PickStored, PickColumns };
    static constexpr int kMarkCol = ResMark;  // result, first-round and text grids
    static_assert(int(ResMark) == int(TextMark));

    explicit TCON010F1(QWidget* parent = nullptr);
    ~TCON010F1() override;

    // The visit on screen, empty until the first load.
    struct Visit : ::VisitDay {
        QString STATUS;
    };
    const Visit& VisitKey() const { return visit_; }

    // "ASG02" results, "ASG03" text results, "ASG04" earlier consultations.
    void LoadResultGrid(const QString& selector);
    void LoadFindingCodes(const QString& group, const QString& EXMCOD);
    void ResetDiseaseAnswers();

public slots:
    void bbt_SelectClick();
    void bbt_ExitClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1Click();
    void AdvStringGrid1RightClick();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void AdvStringGrid3DblClick();
    void AdvStringGrid3RightClick();
    void AdvStringGrid4Click();
    void AdvStringGrid5DblClick();
    void AdvStringGrid8Click();
    void SaveDiseaseAnswers();
    void bbt_jugtpyClick();
    void bbt_jugtpnClick();
    void rg_contp2Click();
    void bbt_updateClick();
    void bbt_historyClick();
    void bbt_answerClick();
    void bbt_exmaddClick();

protected:
    void FormShow();
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    kit::ChildExaminee examinee() const;  // the shown visit's, for the screens it opens
    void FillFilterCombos();
    void ClearHeader();
    bool FormKeyDown(QKeyEvent* e);
    void HideEntryPanels();
    void PaintMarks(StringGrid* g);
    void ReselectTextRow(int row);
    int currentRow() const;
    ::VisitDay rowVisit(int row) const;
    void status(const QString& text);

    std::unique_ptr<Ui::TCON010F1> ui;
    QButtonGroup* status_ = nullptr;
    QButtonGroup* contp2_ = nullptr;
    QButtonGroup* diagnosed_[7] = {};
    QButtonGroup* treated_[7] = {};
    Visit visit_;
    QString examyy_;
};
