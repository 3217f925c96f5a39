#pragma once
// Result check: the received or judged visits of a period with a doubtful number
// result ("-" or holding "*"), the number and word results of the visit under the
// cursor sorted by their text, Enter with the reduced checks and derivations and
// the write-back of the results ("수정", received visits only). Callers (the
// result entry screen) set the date pickers and call bbt_SelectClick.
#include "records/clinical/Findings.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TRLT012F1;
}
class QButtonGroup;

class TRLT012F1 : public QWidget {
    Q_OBJECT
public:
    // The result grid (AdvStringGrid2, no heading row): shown columns, then each
    // row's hidden values.
    // The visit list: shown columns, then each visit's hidden values.
    enum ListColumn {
        ListNumber = 0, ListDate, ListPatnum, ListName, ListRequested, ListSbk, ListTyp, ListKind, ListSeq,
        ListPackage, ListWorkplace, ListJugdat, ListExmdat = 20, ListExmsbk, ListExmtyp, ListExmknd, ListExmseq,
        ListOrddat, ListStatus, ListResno, ListColumns
    };
    enum ResultColumn {
        ResNumber = 0, ResItem, ResUnit, ResRange, ResResult, ResDoubt, ResType, ResOrdnum = 10, ResProtyp,
        ResExmcod, ResRsltyp, ResEntered, ResAddtyp, ResReqcod
    };

    explicit TRLT012F1(QWidget* parent = nullptr);
    ~TRLT012F1() override;

    void LoadResultGrid(const QString& selector);

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void bbt_updateClick();
    void bbt_cstClick();

protected:
    void FormShow();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ed_resultEnter();
    void findExaminee();
    QString listCell(int col) const;

    std::unique_ptr<Ui::TRLT012F1> ui;
    QButtonGroup* rsltyp_ = nullptr;
    VisitDay visit_;
    QString STATUS_;
};
