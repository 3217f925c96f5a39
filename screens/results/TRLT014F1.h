#pragma once
// Cancer-screening result entry: the received and judged visits of a period
// (kind "04" at start) with their marks and counts, a visit's number-and-word and
// text results with key entry and pick lists, its questionnaire and organ tabs,
// the laboratory panel, and the list as a workbook. A judged visit is read-only.
#include <QSignalBlocker>
#include <QWidget>
#include <memory>
#include "screens/results/TRLT014F1Rules.h"

namespace Ui {
class TRLT014F1;
}
class QButtonGroup;
class QFrame;
class QLabel;
class StringGrid;
namespace kit {
class RowChooser;
}
namespace canq {
class CancerQuestionnaire;
}
namespace cantab {
class OrganTab;
}

class TRLT014F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT014F1(QWidget* parent = nullptr);
    ~TRLT014F1() override;

    // Columns of the visit list; 0-11 shown, from 18 on carried unseen.
    enum VisitColumn {
        VlNumber, VlOrddat, VlPatnum, VlPatnme, VlRequested, VlSbk, VlTyp, VlKinds, VlSeq, VlPkgnme, VlCustnm,
        VlJugdat, ShownColumns, VlMissing = 18, VlOpen, VlExmdat, VlExmsbk, VlExmtyp, VlExmknd, VlExmseq,
        VlKeyOrddat, VlStatus, VlResno, VlJugtyp, VlContyp, VlRsltyp, VlPkgcod, VlPkgKind2, VlPkgKind1, VlExamyy,
        VlPrndat, VlStoredJugdat, VlJugdot, VisitColumns
    };
    // Columns of the number-and-word grid.
    enum ResultColumn {
        RsNumber, RsName, RsUnit, RsRange, RsResult, RsWord, RsType, RsMark = 9, RsOrdnum, RsProtyp, RsExmcod,
        RsRsltyp, RsShown, RsAddtyp, RsReqcod, ResultColumns
    };
    // Columns of the text grid.
    enum TextColumn {
        TxNumber, TxName, TxOneLine, TxText = 8, TxRemark, TxOrdnum, TxProtyp, TxExmcod, TxRsltyp, TxAddtyp = 15,
        TxReqcod, TextColumns
    };

    // Columns of the laboratory grid of the floating panel.
    enum LabColumn { LbNumber, LbName, LbResult, LbRange, LbUnit, LbWord, LbMark = 9, LabColumns };
    // Tabs of PageControl1.
    enum Page { PgResults1, PgResults2, PgQuestionnaire, PgStomach, PgBreast, PgColorectal, PgLiver, PgCervix };

    const VisitDay& visit() const { return visit_; }

public slots:
    virtual void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    virtual void Panel20Click();
    virtual void AdvStringGrid1Click();
    virtual void PageControl1Change();
    void bbt_excel3Click();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_insertClick();
    void bbt_quesavClick();
    void bbt_jugallClick();
    void bbt_jugtpyClick();
    void bbt_jugtpnClick();
    void bbt_converClick();
    void Panel6DblClick();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1DblClick();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void AdvStringGrid5DblClick(int row);
    void AdvStringGrid6DblClick(int row);
    void Panel19Click();
    void pn_cantypClick();
    void pn_titnmeDblClick();

protected:
    // The doctor's build of the screen (TJUG050F1): no requests, result check,
    // import or questionnaire copy; the organ tabs in their judging build.
    TRLT014F1(QWidget* parent, bool judging);
    // Run once at the first show, before the first search.
    virtual void prepare() {}
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

    void loadResults();
    void loadLab(int organ);
    void enterResult();
    void moveResult(int step);
    void colourResults();
    void colourList();
    void showValuePicks();
    bool chosen() const;
    cantab::OrganTab* organTab(int page) const;
    QString listCell(int col) const;
    // Clears the visit header, the tabs and the result grids, and hides the organ tabs.
    void clearVisit();
    // A visit list's steps. The start: both counts at 0, the list headed by
    // `heading` (its last rows kept to be written over) and silent while the
    // blocker lives.
    [[nodiscard]] QSignalBlocker startList(const QStringList& heading, int cols);
    // The list `read` makes; when it throws, the grid is emptied first.
    template <class List, class Read>
    List listOrEmpty(const Read& read)
    {
        try {
            return read();
        } catch (...) {
            emptyList();
            throw;
        }
    }
    void emptyList();
    // `n` listed visits: none empties the list, says "등록된 자료가 없습니다." and
    // leaves no visit chosen (false); else the list sized for them, its last rows
    // kept to be written over.
    bool sizeList(int n);
    // The end: the count in the heading of `dateCol`, both counts, the first row chosen.
    void endList(int dateCol, int n, int first, int second);

    std::unique_ptr<Ui::TRLT014F1> ui;
    const bool judging_ = false;
    QButtonGroup* status_ = nullptr;
    VisitDay visit_;
    QString STATUS_, EXAMYY_;
    rlt011::Interpretations extra_;
    canq::CancerQuestionnaire* questionnaire_ = nullptr;
    std::vector<cantab::OrganTab*> organs_;
    QFrame* lab_ = nullptr;
    int labHeight_ = 300;  // 400 when enlarged
    QLabel* labTitle_ = nullptr;
    QLabel* labFold_ = nullptr;
    StringGrid* labGrid_ = nullptr;
    class QPlainTextEdit* labMemo_ = nullptr;
    QFrame* progress_ = nullptr;
    class QProgressBar* progressBar_ = nullptr;
    bool loaded_ = false;
    kit::RowChooser* chooser_ = nullptr;
};
