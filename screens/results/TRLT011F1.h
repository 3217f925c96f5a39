#pragma once
// Result entry: the work list of received visits, the result grids with their
// flags, Enter and arrow keys checking and deriving, the save and the judgement
// request with its withdrawal. Rules and writes live in TRLT011F1Rules.h and
// ResultEntry.h; the questionnaire pages in TRLT011F1Questionnaires.h. Callers set the filter controls and call bbt_SelectClick.
#include "screens/results/ResultEntry.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TRLT011F1;
}
class QButtonGroup;
class StringGrid;
namespace rlt011 {
class QuestionnairePages;
}
namespace kit {
class RowChooser;
}

class TRLT011F1 : public QWidget {
    Q_OBJECT
public:
    // The result grid (AdvStringGrid2, no heading row): shown columns, then each
    // row's hidden values and the mark of an answered blood-pressure pair.
    // The visit list: shown columns, the missing-result mark, then each visit's hidden values.
    enum ListColumn {
        ListNumber = 0, ListDate, ListPatnum, ListName, ListRequested, ListSbk, ListTyp, ListKinds, ListSeq,
        ListPackage, ListWorkplace, ListJugdat, ListMissing = 18, ListExmdat = 20, ListExmsbk, ListExmtyp, ListExmknd,
        ListExmseq, ListOrddat, ListStatus, ListResno, ListJugtyp, ListContyp, ListRsltyp, ListPkgcod, ListKind1,
        ListKind2, ListExamyy, ListJugdot, ListColumns
    };
    // The text results: shown columns, then each row's whole text, remark and hidden values.
    enum TextColumn {
        TextNumber = 0, TextItem, TextLine, TextFull = 8, TextRemark, TextOrdnum, TextProtyp, TextExmcod, TextRsltyp,
        TextAddtyp = 15, TextReqcod
    };
    enum ResultColumn {
        ResNumber = 0, ResItem, ResUnit, ResRange, ResResult, ResFlag, ResType, ResMark = 9, ResOrdnum, ResProtyp,
        ResExmcod, ResRsltyp, ResShown, ResAddtyp, ResReqcod, ResPairAnswered = 20
    };

    explicit TRLT011F1(QWidget* parent = nullptr);
    ~TRLT011F1() override;

    void LoadResultGrid(const QString& selector);

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();
    void PageControl1Change();
    void bbt_updateClick();
    void bbt_jugtpyClick();
    void bbt_jugtpnClick();
    void bbt_jugallClick();
    void bbt_rltchkClick();
    void bbt_cstClick();
    void bbt_insertClick();
    void AdvStringGrid3DblClick();
    void bbt_excel3Click();
    void Panel20Click();
    void bbt_patClick();

protected:
    void FormShow();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Enter (step 1) or an arrow key (-1 up, +1 down) in the result edit.
    void commitResult(int step);
    void placeEditor();
    void colourResultRow(int row);
    void disableActions();
    // The request buttons of the loaded visit: its status, its request and the work list's missing mark.
    void enableRequests();
    // The request and waiting counts under the work list, from its rows.
    void countRequests();
    QString listCell(int col) const;
    // Connections of the bulk actions (TRLT011F1Bulk.cpp) and the look-ups (TRLT011F1Lookups.cpp).
    void wireBulkActions();
    void wireLookups();
    void findExaminee();

    std::unique_ptr<Ui::TRLT011F1> ui;
    StringGrid* list_ = nullptr;
    StringGrid* grid2_ = nullptr;
    StringGrid* grid3_ = nullptr;
    QButtonGroup* status_ = nullptr;
    QButtonGroup* slip_ = nullptr;
    ::VisitDay visit_;
    QString STATUS_, EXAMYY_;
    kit::RowChooser* chooser_ = nullptr;
    rlt011::Interpretations extra_;
    rlt011::QuestionnairePages* questionnaires_ = nullptr;
};
